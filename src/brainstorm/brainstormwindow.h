#pragma once

#include "brainstorm/brainstorm.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace pelvan {

struct BrainstormState;
struct Settings;

// The brainstormer window, "Pelvan - Brainstormer": the main window of a
// normal run. Twelve choosers name word lists; its commands draw sentences
// and names from them into the output, and open the program's other windows
// by asking for them.
class BrainstormWindow final : public QMainWindow {
    Q_OBJECT
public:
    // A first run installs the program: the window is made but reads nothing.
    enum class StartMode { Normal, FirstRun };

    // settings: the program's settings, which the window reads when it is made
    // (a normal run), changes by its commands and writes when it closes.
    // parameters: the command-line parameters after the program name.
    BrainstormWindow(const Services& services, Settings& settings, QStringList parameters,
                     StartMode mode = StartMode::Normal, QWidget* parent = nullptr);

    // Writes the settings, as closing does, and stays open. False, after
    // reporting, when they could not be written.
    bool storeSettings();
    // The settings were edited elsewhere (Setup): the origin chooser shows
    // the origin they name.
    void showSettingsOrigin();
    // Acts on the command line of a later start, handed over to this copy,
    // as on the program's own at the first activation: "-c" and a name open
    // the notebook on that character.
    void takeCommandLine(const QStringList& parameters);

signals:
    // The window was closed: the program ends.
    void closed();
    // Commands that open other windows. The notebook opens on the named
    // character when the program was started with "-c" and a name.
    void notebookRequested(const std::optional<QString>& character);
    // Lines sent to the notebook became record `number` of `kind`: the
    // notebook opens on it.
    void notebookRecordRequested(RecordKind kind, int number);
    void researchRequested();
    void wordmakerRequested();
    void setupRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildActions();
    void buildControls();
    void buildMenus();
    void connectSignals();
    // A command; one with a hint is carried by a speed button as well.
    QAction* newAction(const char* name, const QString& text, const QString& buttonHint = {});
    void connectCommand(QAction* action, void (BrainstormWindow::*command)());
    QToolButton* addCommandButton(QAction* action, const char* name);

    void readListsAndSettings();
    BrainstormState shownState() const;
    void showState(const BrainstormState& state);
    // The output's popup menu: the editing commands and "Send to Notebook".
    void showOutputMenu(const QPoint& at);
    void openOnCommandLineCharacter(const QStringList& parameters);
    void writeSettingsFile();

    // The commands.
    void generateSentence();
    void scrambleChoosers();
    void suggestFemaleName();
    void suggestMaleName();
    void suggestPlaceName();
    // The origin chosen in the chooser becomes the settings' origin.
    void chooseOrigin();
    // Fills the origin chooser with "Any" and the installed origins.
    void listOrigins();
    // Fixes the window's size to what its controls need.
    void fitToControls();
    void showWordmaker();
    void clearOutput();
    void copyOutput();
    // Adds the chosen output lines (all of them when none is chosen) to the
    // notebook as a new record of `kind`, and opens the notebook on it.
    void sendToNotebook(RecordKind kind);
    std::vector<std::string> chosenOutputLines() const;
    void openNotebook();
    // Minimises this window and asks for the research window, which shows this
    // one again when it closes.
    void openResearchIndex();
    void backUp();
    void editSetup();
    void showHelpContents();
    void showAbout();
    void showWindowHelp();

    ChooserTexts chooserTexts() const;
    // The output is a list of lines, the newest sentence first and names
    // last; a cleared output holds none.
    void insertFirstOutputLine(const QString& line);
    void addLastOutputLine(const QString& line);
    void showFirstOutputLine(const QString& line);
    void setGauge(int position);

    Services services_;
    Settings& settings_;
    QStringList parameters_;
    bool commandLineHandled_ = false;

    QAction* generateAction_ = nullptr;
    QAction* scrambleAction_ = nullptr;
    QAction* femaleNameAction_ = nullptr;
    QAction* maleNameAction_ = nullptr;
    QAction* placeNameAction_ = nullptr;
    QAction* wordmakerAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QMenu* sendToNotebookMenu_ = nullptr; // one command for each kind of text record
    QAction* exitAction_ = nullptr;
    QAction* notebookAction_ = nullptr;
    QAction* researchIndexAction_ = nullptr;
    QAction* backupAction_ = nullptr;
    QAction* setupAction_ = nullptr;
    QAction* helpContentsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* helpAction_ = nullptr; // the popup menu's "Help" and F1

    QComboBox* originBox_ = nullptr;                   // whose names and places are drawn
    std::array<QComboBox*, kChooserCount> choosers_{}; // "chooser1" .. "chooser12"
    QProgressBar* gauge_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
    // Whether the output holds a line: an empty document holds one empty
    // line once one was put there, and none after Clear or typing it away.
    bool outputHasLines_ = true;
    QPushButton* exitButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
};

} // namespace pelvan
