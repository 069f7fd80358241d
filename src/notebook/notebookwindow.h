#pragma once

#include "notebook/recordfile.h"
#include "platform/services.h"
#include "common/fontentry.h"

#include <QDialog>
#include <QFont>
#include <QKeyCombination>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFontDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace pelvan {

class FindDialog;
class TraitListDialog;
struct Settings;

// A search waiting for the notebook's timer.
struct PendingSearch {
    char Kind = 0;                 // the kind's code letter
    std::string Text;              // the search text
    std::string Compared;          // the searched field of the record shown at the request
    int Start = 1;                 // the record shown at the request
    int Field = 0;                 // 0 Name/Title, 1 Group, 2 Rest of Text
    int ReturnTo = 1;              // the record shown again when nothing matches
    bool TurnToCharacters = false; // show the "Characters" page on a match
};

// The notebook: one record of each kind on its own page, plus the Stimulate
// page. The page controls are the only copy of the records shown; a record is
// written back when the user moves away from it, saves, or closes the window.
class NotebookWindow final : public QDialog {
    Q_OBJECT
public:
    // `settings`: the program's settings, read when the main window was made;
    // the notebook reads the start page, the loader and the character folder.
    NotebookWindow(const Services& services, const Settings& settings, QWidget* parent = nullptr);
    ~NotebookWindow() override;

    // Shows the first character whose name is `name` (the first character
    // when none is), on the Characters page; the record files are made first
    // when there are none yet.
    void openOnCharacter(const QString& name);
    // Stores the character shown, so its record file is up to date.
    void saveShownCharacter();
    // Jumps to each character record in turn; the last one stays shown.
    void jumpToCharacters(const std::vector<std::size_t>& records);
    // Puts a name made elsewhere (the Wordmaker's odd name) into Name.
    void setCharacterName(const std::string& name);

    // Record navigation on the page in front, as that page's buttons do it.
    static constexpr QKeyCombination kFirstRecordKey{Qt::ALT, Qt::Key_Home};
    static constexpr QKeyCombination kPreviousRecordKey{Qt::ALT, Qt::Key_Left};
    static constexpr QKeyCombination kNextRecordKey{Qt::ALT, Qt::Key_Right};
    static constexpr QKeyCombination kLastRecordKey{Qt::ALT, Qt::Key_End};

    QTabWidget* TabNote = nullptr;

    // "Characters"
    QPlainTextEdit* Notes = nullptr;
    QSpinBox* CharSpin = nullptr;
    QToolButton* charfirst = nullptr;
    QToolButton* Prev = nullptr;
    QToolButton* Next = nullptr;
    QToolButton* charlast = nullptr;
    QToolButton* Add = nullptr;
    QToolButton* CharJump = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* group = nullptr;
    QLineEdit* Height = nullptr;
    QLineEdit* Weight = nullptr;
    QLineEdit* HairColor = nullptr;
    QLineEdit* EyeColor = nullptr;
    QLineEdit* Face = nullptr;
    QComboBox* Skin = nullptr;
    QComboBox* Sex = nullptr;
    QToolButton* Randomb = nullptr;
    QToolButton* Execute = nullptr;
    QMenu* NamePopup = nullptr;
    QAction* NewName1 = nullptr;
    QAction* OddName1 = nullptr;

    // "Objects"
    QPlainTextEdit* ONote = nullptr;
    QLabel* Label14 = nullptr;
    QSpinBox* OSpin = nullptr;
    QToolButton* Ofirst = nullptr;
    QToolButton* OPrev = nullptr;
    QToolButton* ONext = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* Oadd = nullptr;
    QToolButton* OJump = nullptr;

    // "Plots"
    QPlainTextEdit* PlotNote = nullptr;
    QLabel* Label8 = nullptr;
    QSpinBox* PlotSpin = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* PlotPrev = nullptr;
    QToolButton* PlotNext = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* PlotAdd = nullptr;
    QToolButton* PlotJump = nullptr;

    // "Scenes"
    QPlainTextEdit* SceneNote = nullptr;
    QLabel* Label7 = nullptr;
    QSpinBox* SceneSpin = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* ScenePrev = nullptr;
    QToolButton* SceneNext = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SceneAdd = nullptr;
    QToolButton* SceneJump = nullptr;

    // "Lessons"
    QPlainTextEdit* Less = nullptr;
    QLabel* Label11 = nullptr;
    QSpinBox* LSpin = nullptr;
    QToolButton* LFirst = nullptr;
    QToolButton* LPrev = nullptr;
    QToolButton* LNext = nullptr;
    QToolButton* LLast = nullptr;
    QToolButton* LAdd = nullptr;
    QToolButton* LJump = nullptr;

    // "Stimulate"
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* cCharacter = nullptr;
    QCheckBox* cScene = nullptr;
    QCheckBox* cObject = nullptr;
    QCheckBox* cPlots = nullptr;
    QPlainTextEdit* c = nullptr;
    QPlainTextEdit* s = nullptr;
    QPlainTextEdit* p = nullptr;
    QPlainTextEdit* ObjM = nullptr;

    // The popup menu of the tabbed notebook.
    QMenu* GlobalPopup = nullptr;
    QAction* Save1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* BlankRecord1 = nullptr;
    QAction* N2 = nullptr;
    QAction* GotoEnd1 = nullptr;
    QAction* JumptoCharacter1 = nullptr;
    QAction* Search1 = nullptr;
    QAction* N3 = nullptr;
    QAction* EditTraitList1 = nullptr;
    QAction* RandomCard1 = nullptr;
    QAction* SortCharacter1 = nullptr;
    QAction* Wordmaker1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Help1 = nullptr;
    QAction* Setup1 = nullptr;
    QAction* Fonts1 = nullptr;

    QTimer* Timer1 = nullptr;
    QFontDialog* FD = nullptr;

    // The current record number of each kind (index: kindIndex).
    std::array<int, kRecordKindCount> RecordNo{1, 1, 1, 1, 1};
    int& RecordNoOf(RecordKind kind) { return RecordNo[kindIndex(kind)]; }
    // True while a character is being loaded by navigation.
    bool LoadingCharacter = false;

    // Search state: the find dialog's outcome (0 Name/Title, 1 Group, 2 Rest
    // of Text, 3 cancelled), F3 repeating without the dialog, the pending
    // request, and whether a search has ever ended without a match.
    int SearchField = 0;
    bool RepeatSearch = false;
    bool SearchFailed = false;
    PendingSearch SearchRequest;

    // The font of Notes as the configuration file stores it.
    FontSetting NotesFont;

    // Record files.
    int HowMany(char code);
    void checkForFiles();
    void OpenTemp(char mode);
    void OpenTempO(char mode);
    void OpenTempPlot(char mode);
    void OpenTempScene(char mode);
    void OpenTempL(char mode);
    void CloseTemp();
    RecordFile& FileOf(RecordKind kind) { return files_[kindIndex(kind)]; }
    // Read record RecordNo of the kind onto its page; disable the page's next
    // button when it is the last record.
    void TempOpen();
    void TempOpenO();
    void TempOpenPlot();
    void TempOpenScene();
    void TempOpenL();
    void OpenRecord(RecordKind kind);
    // Write the page as record RecordNo of the kind. A page that holds no
    // record (never loaded, or its load failed) is not written, and a record
    // whose page is exactly as loaded is not rewritten.
    void TempSave();
    void TempSaveO();
    void TempSavePlot();
    void TempSaveScene();
    void TempSaveL();
    void SaveRecord(RecordKind kind);
    // True while the kind's page holds an added record not yet in its file.
    bool IsNewRecord(RecordKind kind) const { return state_[kindIndex(kind)].isNew; }

    // The pages' records.
    CharacterRecord CharacterPage() const;
    void ShowCharacter(const CharacterRecord& record);
    TextRecord TextPage(RecordKind kind) const;
    void ShowText(RecordKind kind, const TextRecord& record);

    // Creation, activation, closing.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormResize();
    void FormKeyUp(int key);
    void TabNoteChange(int index);
    void TabNoteExit();
    void AllClear();
    void NotesChange();
    void LIghtAble();
    void ExecuteClick();

    // Navigation.
    void charfirstClick();
    void PrevClick();
    void NextClick();
    void charlastClick();
    void AddClick();
    void CharJumpClick();
    void OfirstClick();
    void OPrevClick();
    void ONextClick();
    void SpeedButton3Click();
    void OAddClick();
    void OJumpClick();
    void SpeedButton2Click();
    void PlotPrevClick();
    void PlotNextClick();
    void SpeedButton4Click();
    void PlotAddClick();
    void PlotJumpClick();
    void SpeedButton5Click();
    void ScenePrevClick();
    void SceneNextClick();
    void SpeedButton6Click();
    void SceneAddClick();
    void SceneJumpClick();
    void LFirstClick();
    void lPrevClick();
    void lNextClick();
    void LLAstClick();
    void lAddClick();
    void lJumpClick();
    // The same commands by kind.
    void FirstRecord(RecordKind kind);
    void PreviousRecord(RecordKind kind);
    void NextRecord(RecordKind kind);
    void LastRecord(RecordKind kind);
    void AddRecord(RecordKind kind);
    void JumpRecord(RecordKind kind);

    // Search.
    void Search1Click();
    // Stores a search request and starts the timer; returns at once. The
    // search runs on the kind's page from `start`, comparing `field`.
    void NameSearch(char kind, const QString& text, const QString& compared, int start,
                    int field = 0);
    void Timer1Timer();
    void JumptoCharacter1Click();
    // The searched field of the record shown on the kind's page.
    QString ComparedText(RecordKind kind, int field) const;

    // The popup menu.
    void GlobalPopupPopup();
    void Save1Click();
    void Copy1Click();
    void Paste1Click();
    void BlankRecord1Click();
    void GotoEnd1Click();
    void Help1Click();
    void SortCharacter1Click(); // shows the character tree beside the notebook
    void Setup1Click();
    void Fonts1Click();

    // The generators on the pages: the random character, name suggestions,
    // the trait list, the Wordmaker, the Stimulate deal and random cards.
    void RandombClick();
    void NamePopupPopup();
    void NewName1Click();
    void OddName1Click();
    void EditTraitList1Click();
    void Wordmaker1Click();
    void SpeedButton1Click();
    void RandomCard1Click();

    // Pages by caption.
    QString ActivePageCaption() const;
    std::optional<RecordKind> ActiveKind() const;
    void ShowPage(const QString& caption); // exact caption
    bool ShowPageIgnoringCase(const QString& caption);

    // The controls of a kind.
    QPlainTextEdit* MemoOf(RecordKind kind) const;
    QLabel* HeadingOf(RecordKind kind) const; // nullptr for Characters
    QSpinBox* SpinOf(RecordKind kind) const;
    QToolButton* PrevButtonOf(RecordKind kind) const;
    QToolButton* NextButtonOf(RecordKind kind) const;

    // A memo's lines: its paragraphs; an empty memo has none.
    static std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
    static void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

signals:
    // The notebook has closed: whoever opened it comes back.
    void closed();
    // Commands of the popup menu that open windows of their own.
    void wordmakerRequested();
    void characterTreeRequested();
    void setupRequested();
    // "Odd Name": the Wordmaker makes the name (setCharacterName).
    void oddNameRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    // Closing runs FormClose; when it fails the window stays open.
    void done(int result) override;

private:
    class KindDealPage; // a record page as the dealing commands see it

    struct KindControls {
        QPlainTextEdit* memo = nullptr;
        QLabel* heading = nullptr;
        QSpinBox* spin = nullptr;
        QToolButton* first = nullptr;
        QToolButton* prev = nullptr;
        QToolButton* next = nullptr;
        QToolButton* last = nullptr;
        QToolButton* add = nullptr;
        QToolButton* jump = nullptr;
    };
    // What a page holds: whether it was loaded, whether it is an added record
    // not yet written, and the record as last read or written.
    struct KindState {
        bool loaded = false;
        bool isNew = false;
        int storedNo = 0;
        std::optional<CharacterRecord> storedCharacter;
        std::optional<TextRecord> storedText;
    };

    void buildPages();
    QWidget* buildCharactersPage();
    QWidget* buildTextPage(RecordKind kind, const char* memo, const char* heading, int headingPx,
                           const char* spin, const std::array<const char*, 6>& buttons);
    QWidget* buildStimulatePage();
    void buildPopup();
    void connectHandlers();
    void buildRecordKeys();
    void showGlobalPopup();
    void showNamePopup(const QPoint& at);
    void focusChanged(QWidget* old, QWidget* now);

    void clearPage(RecordKind kind);
    void setSpin(RecordKind kind, int value);
    void setSpinMaximum(RecordKind kind, int maximum);
    int spinNumber(RecordKind kind) const;
    std::vector<std::string> readTemplate(RecordKind kind) const;
    void markNew(RecordKind kind); // the page holds an added record

    const KindControls& controls(RecordKind kind) const { return controls_[kindIndex(kind)]; }
    KindState& state(RecordKind kind) { return state_[kindIndex(kind)]; }

    Services services_;
    const Settings& settings_;
    FindDialog* find_ = nullptr;
    TraitListDialog* traits_ = nullptr;
    std::array<KindControls, kRecordKindCount> controls_{};
    std::array<KindState, kRecordKindCount> state_{};
    std::array<RecordFile, kRecordKindCount> files_{
        RecordFile(RecordKind::Characters), RecordFile(RecordKind::Objects),
        RecordFile(RecordKind::Plots), RecordFile(RecordKind::Scenes),
        RecordFile(RecordKind::Lessons)};
    QFont fdFont_;               // the font dialog's font
    QPointer<QWidget> cameFrom_; // the program window active before this one
};

} // namespace pelvan
