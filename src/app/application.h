#pragma once

#include "platform/services.h"

#include <QApplication>

namespace pelvan {

class BrainstormWindow;
class NotebookWindow;
class FindDialog;
class WordmakerWindow;
class ResearchWindow;
class GroupEditorDialog;
class SetupDialog;
class DescriptionDialog;
class TraitListDialog;
class CharacterTreeWindow;
class AboutBox;
class InstallerWindow;

// True from the start of the entry point until the brainstormer window has
// been created in a first run; false at once in a normal run. While it is true
// the brainstormer window's creation reads nothing.
extern bool Installing;

// One reference per window, set when the window is created at start-up and
// valid for the whole run; null for a window that is not created.
struct AppWindows {
    BrainstormWindow* Form1 = nullptr;
    NotebookWindow* NoteBookForm = nullptr;
    FindDialog* FindForm = nullptr;
    WordmakerWindow* WeightScreen = nullptr;
    ResearchWindow* RForm = nullptr;
    GroupEditorDialog* EditRForm = nullptr;
    SetupDialog* Setup = nullptr;
    DescriptionDialog* DescForm = nullptr;
    TraitListDialog* FTrait = nullptr;
    CharacterTreeWindow* FTree = nullptr;
    AboutBox* AboutBox = nullptr;
    InstallerWindow* InstallForm = nullptr; // first run only: the main window
};

// The application object: catches what an event handler throws, shows the
// message in a message box and goes on.
class PelvanApplication final : public QApplication {
    Q_OBJECT
public:
    PelvanApplication(int& argc, char** argv);

    // Where the general error handler shows its messages.
    void setMessageBoxes(MessageBoxes* messages) { messages_ = messages; }

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error the way the general handler does.
    static void showError(MessageBoxes& messages, const QString& text);

private:
    MessageBoxes* messages_ = nullptr;
};

// Creates the windows after the brainstormer window, in the program's order,
// hidden, and records them in `windows`.
void CreateWindows(const Services& services, AppWindows& windows);

// Deletes the windows CreateWindows made, in the reverse order, and clears
// their references.
void DestroyWindows(AppWindows& windows);

// The entry point's work: first-run test, window creation, event loop.
int runPelvan(int argc, char** argv);

} // namespace pelvan
