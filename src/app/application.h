#pragma once

#include "brainstorm/brainstormwindow.h"
#include "common/settings.h"
#include "platform/services.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace pelvan {

class AboutBox;
class CharacterTreeWindow;
class InstallerWindow;
class NotebookWindow;
class ResearchWindow;
class SetupDialog;
class WordmakerWindow;

// The application object. Every command catches its own errors; what still
// escapes an event handler is a fault of the program, shown as a message so
// the writer's work is not lost with the process, and counted so the tests
// can insist it never happens.
class PelvanApplication final : public QApplication {
    Q_OBJECT
public:
    PelvanApplication(int& argc, char** argv);

    // Where an escaped error is shown.
    void setMessageBoxes(MessageBoxes* messages) { messages_ = messages; }
    // How many exceptions have reached the application object.
    int escapedErrors() const { return escapedErrors_; }

    // The last resort behind the commands' own guards.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    MessageBoxes* messages_ = nullptr;
    int escapedErrors_ = 0;
};

// The program's windows: made hidden in the program's order, wired to one
// another (a window asks by a signal, this object answers), and deleted in
// the reverse order. The windows that read files or report errors as they are
// made (the brainstorm window, the character tree) are made at the start; the
// others when first used.
class ProgramWindows final : public QObject {
    Q_OBJECT
public:
    // A first run makes the installer first; it is then the run's main window.
    ProgramWindows(const Services& services, Settings& settings, QStringList parameters,
                   BrainstormWindow::StartMode mode);
    ~ProgramWindows() override;

    // The window the run shows first; the program ends when it closes.
    QWidget* mainWindow() const;

    BrainstormWindow& brainstorm() const { return *brainstorm_; }
    // A window that reads nothing as it is made and shows nothing is made
    // when first asked for, so the start shows the first window sooner.
    NotebookWindow& notebook();
    WordmakerWindow& wordmaker();
    ResearchWindow& research();
    SetupDialog& setup();
    CharacterTreeWindow& characterTree() const { return *characterTree_; }
    AboutBox& about();
    InstallerWindow* installer() const { return installer_; }

    // Stores what closing the windows stores (with the notebook open: its
    // pages, its font and an open trait list; the settings) and leaves every
    // window as it is: the session is ending. A first run has nothing to
    // store yet. False when something could not be stored; the messages
    // were told.
    bool saveSession();

    // A later start on this working folder handed over its command line:
    // the windows come to the front and the command line is acted on as at
    // a start. A dialog waiting for an answer comes to the front instead,
    // and the command line waits until it has closed.
    void takeHandOver(const QStringList& parameters);

signals:
    // The main window has closed: the run is over.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectWindows();
    bool notebookShown() const;
    void takeWaitingHandOver();
    void openNotebook(const std::optional<QString>& character);
    // Offers the notebook text an earlier run left unsaved, and opens the
    // notebook on it when the writer restores it.
    void offerRecovery();
    // Opens the notebook on record `number` of `kind`.
    void openNotebookOnRecord(RecordKind kind, int number);
    void openCharacterTree();
    void openResearch();
    void restoreBrainstorm();
    void editSettings();
    void makeOddName();

    Services services_;
    Settings& settings_;
    InstallerWindow* installer_ = nullptr;
    BrainstormWindow* brainstorm_ = nullptr;
    NotebookWindow* notebook_ = nullptr;
    WordmakerWindow* wordmaker_ = nullptr;
    ResearchWindow* research_ = nullptr;
    SetupDialog* setup_ = nullptr;
    CharacterTreeWindow* characterTree_ = nullptr;
    AboutBox* about_ = nullptr;
    // A handed-over command line waiting for the dialog in front to close.
    std::optional<QStringList> waitingHandOver_;
    QPointer<QWidget> waitingFor_;
};

// Brings a window that stays open beside the others to the front.
void showInFront(QWidget* window);

// The entry point's work: first-run test, window creation, event loop.
int runPelvan(int argc, char** argv);

} // namespace pelvan
