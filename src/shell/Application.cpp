#include "shell/Application.h"

#include "notebook/NoteBookUnit.h"
#include "notebook/findunit.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "shell/Listunit.h"
#include "shell/aboutun.h"
#include "shell/settings.h"
#include "shell/setupun.h"
#include "shell/wordlists.h"

#include <QDir>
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
    windows.Setup = new TSetup(services);
    windows.AboutBox = new TAboutBox();
}

namespace {

// A normal run works in the installation directory, so data files named
// without a directory resolve there however the program was started.
void enterInstallationDirectory() {
    TNewIniFile ini(configFilePath());
    TAppSettings settings;
    ReadMainPath(ini, settings);
    if (directoryExists(settings.MainPath))
        QDir::setCurrent(QString::fromLocal8Bit(settings.MainPath));
}

} // namespace

int RunPelvan(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Installing = true;

    DesktopMessageBoxes messages;
    ProcessLauncher launcher;
    HelpWindow help(applicationHelpFilePath());
    const Services services{launcher, help, messages};
    app.setMessageBoxes(&messages);

    if (!CanOpenFile(configFilePath())) {
        messages.Show(nullptr, QStringLiteral("Pelvan"),
                      QStringLiteral("Pelvan is not installed yet: there is no settings file %1.")
                          .arg(QString::fromLocal8Bit(configFilePath())),
                      MessageKind::Warning, MessageButtons::Ok);
        return 1;
    }
    Installing = false;
    enterInstallationDirectory();

    QStringList parameters = app.arguments();
    parameters.removeFirst();
    AppWindows windows;
    windows.Form1 = new TForm1(services, windows, parameters);
    Installing = false;
    CreateWindows(services, windows);

    QObject::connect(windows.Form1, &TForm1::closed, &app, &QCoreApplication::quit);
    windows.Form1->show();
    const int result = app.exec();
    delete windows.AboutBox;
    delete windows.Setup;
    delete windows.FindForm;
    delete windows.NoteBookForm;
    delete windows.Form1;
    return result;
}

} // namespace pelvan
