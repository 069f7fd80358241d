#pragma once

#include "platform/services.h"

#include <QApplication>

namespace pelvan {

class TForm1;
class TNoteBookForm;
class TFindForm;
class TWeightScreen;
class TRForm;
class TEditRForm;
class TSetup;
class TDescForm;
class TFTrait;
class TFTree;
class TAboutBox;
class TInstallForm;

// True from the start of the entry point until the brainstormer window has
// been created in a first run; false at once in a normal run. While it is true
// the brainstormer window's creation reads nothing.
extern bool Installing;

// One reference per window, set when the window is created at start-up and
// valid for the whole run; null for a window that is not created.
struct AppWindows {
    TForm1* Form1 = nullptr;
    TNoteBookForm* NoteBookForm = nullptr;
    TFindForm* FindForm = nullptr;
    TWeightScreen* WeightScreen = nullptr;
    TRForm* RForm = nullptr;
    TEditRForm* EditRForm = nullptr;
    TSetup* Setup = nullptr;
    TDescForm* DescForm = nullptr;
    TFTrait* FTrait = nullptr;
    TFTree* FTree = nullptr;
    TAboutBox* AboutBox = nullptr;
    TInstallForm* InstallForm = nullptr; // first run only: the main window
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
int RunPelvan(int argc, char** argv);

} // namespace pelvan
