/*
 * Starts and runs the program: RunPelvan builds the application object, the services and the
 * program-manager registration, tells a first run from a normal one by whether the configuration
 * file opens, creates the windows and runs the event loop. PelvanApplication::notify turns a
 * std::exception thrown while an event is delivered into an error box, so the loop goes on. The
 * windows are created in a fixed order after the brainstormer window and deleted in the reverse
 * order once the loop returns. The Installing flag stays true past the configuration test only in
 * a first run, until the brainstormer window exists.
 */
#include "shell/Application.h"

#include "generators/Wmain.h"
#include "generators/utrait.h"
#include "install/install.h"
#include "notebook/NoteBookUnit.h"
#include "notebook/findunit.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "platform/progmanservice.h"
#include "research/Remain.h"
#include "research/descunit.h"
#include "research/redit.h"
#include "shell/Listunit.h"
#include "shell/aboutun.h"
#include "shell/settings.h"
#include "shell/setupun.h"
#include "shell/wordlists.h"
#include "sorting/UnTree.h"

#include <QDir>
#include <QFile>
#include <QIcon>

#include <exception>

namespace pelvan {

bool Installing = false;

PelvanApplication::PelvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Pelvan"));
    setApplicationDisplayName(QStringLiteral("Pelvan"));
    setApplicationVersion(QStringLiteral("1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pelvan/pelvan.png")));
    installFontSubstitutions();
}

void PelvanApplication::showError(MessageBoxes& messages, const QString& text) {
    messages.Show(activeWindow(), QStringLiteral("Pelvan"), text, MessageKind::Error,
                  MessageButtons::Ok);
}

// Only std::exception is caught; anything else propagates. After a caught error the event counts
// as handled (true), and when no message boxes were set the message is dropped.
bool PelvanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (messages_ != nullptr)
            showError(*messages_, QString::fromLocal8Bit(error.what()));
    }
    return true;
}

void CreateWindows(const Services& services, AppWindows& windows) {
    windows.NoteBookForm = new TNoteBookForm(services, windows);
    windows.FindForm = new TFindForm(services, windows);
    windows.WeightScreen = new TWeightScreen(services);
    windows.RForm = new TRForm(services, windows);
    windows.EditRForm = new TEditRForm(services);
    windows.Setup = new TSetup(services);
    windows.DescForm = new TDescForm();
    windows.FTrait = new TFTrait(services);
    // A child of the notebook, so it can be used while the notebook is open modally.
    windows.FTree = new TFTree(services, windows, windows.NoteBookForm);
    windows.AboutBox = new TAboutBox();
}

void DestroyWindows(AppWindows& windows) {
    // In the reverse order of creation: a window may use those made before it
    // while it goes.
    auto destroy = [](auto*& window) {
        delete window;
        window = nullptr;
    };
    destroy(windows.AboutBox);
    // FTree goes before its parent NoteBookForm: deleting it first takes it out of the notebook's
    // children, so the notebook's own deletion does not reach it again.
    destroy(windows.FTree);
    destroy(windows.FTrait);
    destroy(windows.DescForm);
    destroy(windows.Setup);
    destroy(windows.EditRForm);
    destroy(windows.RForm);
    destroy(windows.WeightScreen);
    destroy(windows.FindForm);
    destroy(windows.NoteBookForm);
}

namespace {

// A normal run works in the installation directory, so data files named
// without a directory resolve there however the program was started.
void enterInstallationDirectory() {
    TNewIniFile ini(configFilePath());
    TAppSettings settings;
    ReadMainPath(ini, settings);
    // When the stored main path does not exist, the working directory is left as it was.
    if (directoryExists(settings.MainPath))
        QDir::setCurrent(QString::fromLocal8Bit(settings.MainPath));
}

} // namespace

int RunPelvan(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    // Hiding or closing windows never ends the loop by itself; only the closed signal of the main
    // window, connected below, quits.
    app.setQuitOnLastWindowClosed(false);
    Installing = true;

    DesktopMessageBoxes messages;
    ProcessLauncher launcher;
    HelpWindow help(applicationHelpFilePath());
    const Services services{launcher, help, messages};
    app.setMessageBoxes(&messages);

    // The desktop's program manager, which the installer talks to.
    QFile icon(QStringLiteral(":/pelvan/pelvan.png"));
    ProgManService progman(icon.open(QIODevice::ReadOnly) ? icon.readAll().toStdString()
                                                          : std::string());
    const DdeServiceRegistration progmanRegistration("progman", progman);

    AppWindows windows;
    if (CanOpenFile(configFilePath())) {
        Installing = false;
        // Installing is cleared first because the configuration exists and the brainstormer window
        // may read it while it is created.
        enterInstallationDirectory();
    } else {
        // First run: the installer is created first and is the main window.
        windows.InstallForm = new TInstallForm(services);
    }

    QStringList parameters = app.arguments();
    // Drops the program path, so for a command line of the program and one file name TForm1 gets
    // just that file name.
    parameters.removeFirst();
    windows.Form1 = new TForm1(services, windows, parameters);
    Installing = false;
    CreateWindows(services, windows);

    if (windows.InstallForm != nullptr) {
        QObject::connect(windows.InstallForm, &TInstallForm::closed, &app, &QCoreApplication::quit);
        windows.InstallForm->show();
    } else {
        QObject::connect(windows.Form1, &TForm1::closed, &app, &QCoreApplication::quit);
        windows.Form1->show();
    }
    const int result = app.exec();
    // In the reverse order of creation.
    DestroyWindows(windows);
    delete windows.Form1;
    // In a normal run InstallForm is still null and this delete does nothing.
    delete windows.InstallForm;
    return result;
}

} // namespace pelvan
