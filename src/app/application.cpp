#include "app/application.h"

#include "generators/wordmakerwindow.h"
#include "generators/traitlistdialog.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "notebook/finddialog.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "platform/programmanagerservice.h"
#include "research/researchwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/aboutbox.h"
#include "common/settings.h"
#include "brainstorm/setupdialog.h"
#include "common/wordlists.h"
#include "sorting/charactertreewindow.h"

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
    messages.show(activeWindow(), QStringLiteral("Pelvan"), text, MessageKind::Error,
                  MessageButtons::Ok);
}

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
    windows.NoteBookForm = new NotebookWindow(services, windows);
    windows.FindForm = new FindDialog(services, windows);
    windows.WeightScreen = new WordmakerWindow(services);
    windows.RForm = new ResearchWindow(services, windows);
    windows.EditRForm = new GroupEditorDialog(services);
    windows.Setup = new SetupDialog(services);
    windows.DescForm = new DescriptionDialog();
    windows.FTrait = new TraitListDialog(services);
    // A child of the notebook, so it can be used while the notebook is open modally.
    windows.FTree = new CharacterTreeWindow(services, windows, windows.NoteBookForm);
    windows.AboutBox = new AboutBox();
}

void DestroyWindows(AppWindows& windows) {
    // In the reverse order of creation: a window may use those made before it
    // while it goes.
    auto destroy = [](auto*& window) {
        delete window;
        window = nullptr;
    };
    destroy(windows.AboutBox);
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
    ConfigFile ini(configFilePath());
    Settings settings;
    readMainPath(ini, settings);
    if (directoryExists(settings.mainPath))
        QDir::setCurrent(QString::fromLocal8Bit(settings.mainPath));
}

} // namespace

int runPelvan(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Installing = true;

    DesktopMessageBoxes messages;
    ProcessLauncher launcher;
    HelpWindow help(applicationHelpFilePath());
    const Services services{launcher, help, messages};
    app.setMessageBoxes(&messages);

    // The desktop's program manager, which the installer talks to.
    QFile icon(QStringLiteral(":/pelvan/pelvan.png"));
    ProgramManagerService progman(icon.open(QIODevice::ReadOnly) ? icon.readAll().toStdString()
                                                          : std::string());
    const DdeServiceRegistration progmanRegistration("progman", progman);

    AppWindows windows;
    if (canOpenFile(configFilePath())) {
        Installing = false;
        enterInstallationDirectory();
    } else {
        // First run: the installer is created first and is the main window.
        windows.InstallForm = new InstallerWindow(services);
    }

    QStringList parameters = app.arguments();
    parameters.removeFirst();
    windows.Form1 = new BrainstormWindow(services, windows, parameters);
    Installing = false;
    CreateWindows(services, windows);

    if (windows.InstallForm != nullptr) {
        QObject::connect(windows.InstallForm, &InstallerWindow::closed, &app, &QCoreApplication::quit);
        windows.InstallForm->show();
    } else {
        QObject::connect(windows.Form1, &BrainstormWindow::closed, &app, &QCoreApplication::quit);
        windows.Form1->show();
    }
    const int result = app.exec();
    // In the reverse order of creation.
    DestroyWindows(windows);
    delete windows.Form1;
    delete windows.InstallForm;
    return result;
}

} // namespace pelvan
