#pragma once

#include "common/fontentry.h"
#include "notebook/finddialog.h"
#include "notebook/notebook.h"
#include "notebook/recordnavigation.h"
#include "notebook/recovery.h"
#include "platform/services.h"

#include <QDialog>
#include <QFont>
#include <QKeyCombination>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFontDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QTabWidget;
class QTimer;
class QWindow;

namespace pelvan {

class CastCheckWindow;
class CastIndex;
class ConfigFile;
class TextRecordPage;
class TraitListDialog;
struct Settings;

// Prints a record's sheet (HTML) on `printer`, laid out as a clean page.
void printRecordSheet(QPrinter& printer, const QString& sheet);

// The notebook: one record of each kind on its own page, plus the Stimulate
// page. The page controls are the only copy of the records shown; a record is
// written back when the user moves away from it, saves, or closes the window.
// Which record each page is at and when it is written is the Notebook's
// business; the window shows the records and hands back what its pages show.
class NotebookWindow final : public QDialog {
    Q_OBJECT
public:
    // `settings`: the program's settings, read when the main window was made;
    // the notebook reads the start page, the loader and the character folder.
    NotebookWindow(const Services& services, const Settings& settings, QWidget* parent = nullptr);
    ~NotebookWindow() override;

    // Shows the first character whose name is `name` (the first character
    // when none is), on the Characters page; the record files are made first
    // when there are none yet. False, after showing the error, when the files
    // cannot be read or made.
    bool openOnCharacter(const QString& name);
    // Stores the character shown, so its record file is up to date.
    void saveShownCharacter();
    // Stores what closing stores (an open trait list, the notes font and
    // every page) while the notebook stays open, as at the end of a session.
    // False, after reporting, when something could not be stored.
    bool storeShown();
    // Shows record `number` of `kind` on its page, in front. False, after
    // showing the error, when the record files cannot be read or made.
    bool showRecord(RecordKind kind, int number);
    // Jumps to each character record in turn; the last one stays shown.
    void jumpToCharacters(const std::vector<std::size_t>& records);
    // Puts a name made elsewhere (the Wordmaker's odd name) into Name.
    void setCharacterName(const std::string& name);
    // Offers, once a run, the text an earlier run typed and never saved (its
    // recovery copies): to restore it onto the pages, keep it for later or
    // discard it; a damaged copy is reported and set aside. True when the
    // writer chose to restore: the pages show the text as unsaved typing
    // once the notebook is open.
    bool offerRecovery();
    // Writes the recovery copies of the pages as they are now and waits until
    // they are on disk, as closing does (they are written on a thread of
    // their own, so the typing never waits for the disk).
    void finishRecoveryCopies();

    // Record navigation on the page in front, as that page's buttons do it.
    static constexpr QKeyCombination kFirstRecordKey = RecordNavigation::kFirstKey;
    static constexpr QKeyCombination kPreviousRecordKey = RecordNavigation::kPreviousKey;
    static constexpr QKeyCombination kNextRecordKey = RecordNavigation::kNextKey;
    static constexpr QKeyCombination kLastRecordKey = RecordNavigation::kLastKey;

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
    void showEvent(QShowEvent* event) override;
    // Opening takes the size stored by the last closing.
    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing saves every page; when that fails the window stays open unless
    // the user lets the changes go.
    void done(int result) override;

private:
    class KindDealPage; // a record page as the dealing commands see it
    using Command = RecordNavigation::Command;

    // A search waiting for the notebook's timer.
    struct PendingSearch {
        RecordKind kind = RecordKind::Characters;
        // The search texts, the most wanted first (RecordSearch).
        std::vector<std::string> texts;
        std::string compared; // the searched field of the record shown at the request
        SearchField field = SearchField::NameTitle;
        int returnTo = 1;              // the record shown again when nothing matches
        bool turnToCharacters = false; // show the "Characters" page on a match
        // Every record is compared as its file holds it, from the first one,
        // not the page's own record as it was shown at the request.
        bool wholeFile = false;
    };
    // How stepping through the records ended.
    enum class SearchEnd { Matched, NotFound, Stopped };

    // Building (notebookpages.cpp).
    void buildPages();
    QWidget* buildCharactersPage();
    QWidget* buildStimulatePage();
    void buildMenus();
    void connectCommands();
    void connectCommand(QAction* action, void (NotebookWindow::*command)());
    void connectRecordCommand(QAction* action, void (NotebookWindow::*command)(RecordKind),
                              RecordKind kind);

    // Activation and closing (notebookwindow.cpp).
    void activate();
    // Activates, and reports what failed once the window is on screen.
    void activateAndReport();
    void storeFontAndPages();
    // The size the writer gave the notebook, in the configuration file.
    void restoreSize();
    void storeSize(ConfigFile& ini) const;
    void closeNotebook();
    void letGo();
    void leavePages();
    void pageChanged(int index);
    void focusChanged(QWidget* old, QWidget* now);
    void focusWindowChanged(QWindow* window);
    void notesChanged();
    // The title marks changes not yet stored ("Notebook *"), once the
    // events at hand have been handled.
    void markUnsaved();
    void showSavedInTitle();
    void updateLoadDocument();
    void loadDocument();
    // The page in front; none for Stimulate.
    std::optional<RecordKind> activeKind() const;
    void showPage(const QString& caption); // exact caption
    bool showPageIgnoringCase(const QString& caption);

    // Records between the pages and the notebook (notebookrecords.cpp).
    RecordNavigation& navigation(RecordKind kind) const;
    QPlainTextEdit& memoOf(RecordKind kind) const;
    TextRecordPage& textPage(RecordKind kind) const;
    // The line edits of the Characters page, name first.
    std::array<QLineEdit*, 7> characterFields() const;
    CharacterRecord shownCharacter() const;
    void showCharacter(const CharacterRecord& record);
    void showCharacterFields(const CharacterRecord& record); // all but the notes
    NotebookRecord shownRecord(RecordKind kind) const;
    void showRecord(RecordKind kind, const NotebookRecord& record);
    // Reads the page's record and shows it; a record that cannot be read
    // leaves the page unreadable (and the error goes on).
    void loadRecord(RecordKind kind);
    // The page is empty and read-only, saying why, until it shows a record.
    void showUnreadable(RecordKind kind, const QString& why);
    bool isUnreadable(RecordKind kind) const;
    void showCharacterReadable();
    void saveRecord(RecordKind kind);
    void saveEveryPage(const std::array<RecordKind, kRecordKindCount>& order);
    void clearPage(RecordKind kind);
    void clearCharacter();
    void showAddedRecord(RecordKind kind, const std::vector<std::string>& lines);

    // Navigation (notebooknavigation.cpp).
    void firstRecord(RecordKind kind);
    void previousRecord(RecordKind kind);
    void nextRecord(RecordKind kind);
    void lastRecord(RecordKind kind);
    void addRecord(RecordKind kind);
    void jumpToRecord(RecordKind kind);
    void jumpToNumber(RecordKind kind, int number);
    void enable(RecordKind kind, Command command, bool enabled);
    bool isEnabled(RecordKind kind, Command command) const;

    // Search (notebooksearch.cpp).
    // A text and the field it is looked for in, as the find dialog took it.
    struct LastSearch {
        QString text;
        SearchField field = SearchField::NameTitle;
    };
    void search();
    void searchAgain();
    void searchOnPage(const LastSearch& last);
    void requestSearch(RecordKind kind, const QString& text, SearchField field);
    void runPendingSearch();
    // Compares the records from `from`, reading their file, past the last
    // one on from the first up to `until` (RecordSearch), until one matches
    // (its number), the last was compared, or the user stopped the search.
    // The page stays as it is.
    std::optional<int> stepThroughRecords(const PendingSearch& request, int from, int until,
                                          SearchEnd& end);
    void jumpToCharacter();
    std::string comparedText(RecordKind kind, SearchField field) const;

    // The popup menu (notebookpopup.cpp).
    void updateMenu();
    void saveAll();
    void copy();
    void paste();
    void blankRecord();
    void howMany();
    void showHelp();
    void chooseFont();

    // Recovery copies of the pages whose text differs from their stored
    // records (notebookrecovery.cpp).
    struct WaitingRestore {
        RecordKind kind = RecordKind::Characters;
        RecoveryCopy copy;
        RecoveryTarget target;
    };
    // After a change: the copies are written once the timer runs, and a page
    // back to its stored record loses its copy at once.
    void followChangesForRecovery();
    // Asks for the copies of the pages as they are now; the reporting one
    // also shows what earlier writes could not do (once a run).
    void writeRecoveryCopies();
    void writeRecoveryCopiesReporting();
    void reportRecoveryFailures();
    void restoreWaitingCopies();

    // The generators (notebookgenerators.cpp).
    void randomCharacter();
    // Adds a roll's lines to the notes in place of the lines the roll before
    // added, when nothing was typed into them since; `before` is the card as
    // it was before this roll, which Undo brings back with the notes.
    void showRoll(const CharacterRecord& before, const std::vector<std::string>& lines);
    void newName();
    void editTraitList();
    void deal();
    void randomCard();
    // Aids to writing (notebookaids.cpp).
    void checkCast();
    void showCastMember(int record);
    void checkNameClash();
    void nameTyped();
    void nameLeft();
    void exportWholeNotebook();
    void printShownRecord();

    Services services_;
    const Settings& settings_;
    Notebook notebook_;
    FindDialog* findDialog_ = nullptr;
    TraitListDialog* traitList_ = nullptr;

    QTabWidget* pageTabs_ = nullptr;
    // "Characters"
    RecordNavigation* characterNavigation_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLineEdit* groupEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLineEdit* weightEdit_ = nullptr;
    QLineEdit* hairColorEdit_ = nullptr;
    QLineEdit* eyeColorEdit_ = nullptr;
    QLineEdit* faceEdit_ = nullptr;
    QComboBox* raceBox_ = nullptr;
    QComboBox* sexBox_ = nullptr;
    QPlainTextEdit* notesMemo_ = nullptr;
    QLabel* characterUnreadableLine_ = nullptr;
    QAction* loadDocumentAction_ = nullptr;
    QAction* randomCharacterAction_ = nullptr;
    QMenu* nameMenu_ = nullptr;
    QAction* newNameAction_ = nullptr;
    QAction* oddNameAction_ = nullptr;
    // "Objects", "Plots", "Scenes", "Lessons" (none for Characters)
    std::array<TextRecordPage*, kRecordKindCount> textPages_{};
    // "Stimulate"
    QAction* dealAction_ = nullptr;
    QCheckBox* dealCharacterBox_ = nullptr;
    QCheckBox* dealSceneBox_ = nullptr;
    QCheckBox* dealObjectBox_ = nullptr;
    QCheckBox* dealPlotBox_ = nullptr;
    QPlainTextEdit* dealtCharacterMemo_ = nullptr;
    QPlainTextEdit* dealtSceneMemo_ = nullptr;
    QPlainTextEdit* dealtObjectMemo_ = nullptr;
    QPlainTextEdit* dealtPlotMemo_ = nullptr;
    // The popup menu of the tabbed notebook.
    QMenu* notebookMenu_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* blankRecordAction_ = nullptr;
    QAction* howManyAction_ = nullptr;
    QAction* jumpToCharacterAction_ = nullptr;
    QAction* searchAction_ = nullptr;
    QAction* editTraitListAction_ = nullptr;
    QAction* randomCardAction_ = nullptr;
    QAction* sortCharactersAction_ = nullptr;
    QAction* wordmakerAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* setupAction_ = nullptr;
    QAction* fontsAction_ = nullptr;
    QAction* checkCastAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* printAction_ = nullptr;
    CastCheckWindow* castCheckWindow_ = nullptr;
    QFileDialog* exportDialog_ = nullptr;
    // Under Name: whom a name just drawn or typed clashes with.
    QLabel* castClashLine_ = nullptr;
    std::unique_ptr<CastIndex> castIndex_; // made at the first check
    bool nameTyped_ = false;               // Name was typed into since it was entered
    // F3: the last search again, without the dialog.
    QAction* searchAgainAction_ = nullptr;
    QTimer* searchTimer_ = nullptr;
    QTimer* titleTimer_ = nullptr;    // runs showSavedInTitle()
    QTimer* recoveryTimer_ = nullptr; // runs writeRecoveryCopiesReporting()
    QFontDialog* fontDialog_ = nullptr;

    // True while a character is put on its page by a command: Execute follows
    // the user's edits of the notes only.
    bool loadingCharacter_ = false;
    // The lines the last random character added at the end of the notes;
    // none once the notes changed otherwise. True while a roll adds them.
    std::size_t rollLines_ = 0;
    bool rolling_ = false;
    // The field the find dialog answered last (none when it was cancelled),
    // which it offers next; the last search made, which F3 repeats; the
    // request the timer runs.
    std::optional<SearchField> dialogField_ = SearchField::NameTitle;
    std::optional<LastSearch> lastSearch_;
    PendingSearch pendingSearch_;
    bool searching_ = false;     // a search steps through the records
    bool searchStopped_ = false; // ... and the user has stopped it
    // The font of the notes as the configuration file stores it.
    FontSetting notesFont_;
    QFont chosenFont_;           // the font dialog's font
    QPointer<QWidget> cameFrom_; // the program window active before this one
    // The copies each kind's recovery file holds for this run's page, and
    // the copies of earlier runs the writer kept for later, written with it.
    std::array<std::optional<RecoveryCopy>, kRecordKindCount> liveCopies_;
    std::array<std::vector<RecoveryCopy>, kRecordKindCount> keptCopies_;
    std::vector<WaitingRestore> waitingRestores_;
    RecoveryWriter recoveryWriter_;
    // No copy is written before the copies of an earlier run were offered.
    bool recoveryOffered_ = false;
    bool recoveryFailureShown_ = false;
};

} // namespace pelvan
