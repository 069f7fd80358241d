// The entry point's work: the first-run test, one running copy per working
// folder, clearing what a killed copy left behind, the windows and the event
// loop, and the end of the session.
#include "app/application.h"
#include "app/workingfolder.h"

#include "brainstorm/backup.h"
#include "common/settings.h"
#include "common/wordlists.h"
#include "generators/person.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "platform/programmanagerservice.h"
#include "platform/sessionend.h"
#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

void removeRegularFile(const char* name) {
    struct stat st {};
    if (::lstat(name, &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(name);
}

// Clears what saves killed half-way left behind. New contents never put in
// place go from the folders the program writes in (the working folder, the
// configuration folder, the backup folder and its dated backups, and the
// trait file's folder) when
// their process has ended: a copy working in another folder may be writing
// in all but the first. The tables' scratch file is made only by a copy
// working in this folder, which is this one.
void clearLeftovers() {
    std::vector<std::string> folders{".", configDirectory()};
    const ConfigFile ini(configFilePath());
    Settings settings;
    readMainPath(ini, settings);
    // The backup folder as the Backup command finds it, and the dated folders
    // in it that its copies go to.
    const std::string backup =
        backupFolderOf(ini.readString("Paths", "Backup", "ERROR"), settings.mainPath);
    if (directoryExists(backup)) {
        folders.push_back(backup);
        for (const std::string& dated : datedBackups(backup))
            folders.push_back(joinPath(backup, dated));
    }
    const std::string traits = directoryOf(ini.readString("Paths", "Traits", ""));
    if (directoryExists(traits))
        folders.push_back(traits);
    for (const std::string& folder : folders)
        removeStaleReplacements(folder);
    removeRegularFile(kScratchFile);
}

// The end of the session. When the session manager asks, the work is stored
// and the program goes on (the logout may yet be cancelled); on SIGTERM or
// SIGHUP it is stored and the program ends. Either way no message waits for
// an answer: nobody is there to give one.
class SessionEnd final {
public:
    SessionEnd(ProgramWindows& windows, SessionMessages& messages)
        : windows_(windows), messages_(messages) {}

    void save() {
        if (ending_)
            return;
        messages_.setEnding(true);
        windows_.saveSession();
        messages_.setEnding(false);
    }

    void end() {
        if (ending_)
            return;
        ending_ = true;
        // Quiet for the rest of the run: the windows go without asking.
        messages_.setEnding(true);
        const bool saved = windows_.saveSession() && messages_.logged() == 0;
        QCoreApplication::exit(saved ? 0 : 1);
    }

private:
    ProgramWindows& windows_;
    SessionMessages& messages_;
    bool ending_ = false;
};

} // namespace

int runPelvan(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    DesktopMessageBoxes boxes;
    SessionMessages messages(boxes);
    ProcessLauncher launcher;
    HelpWindow help(applicationHelpFilePath());
    const Services services{launcher, help, messages};
    app.setMessageBoxes(&messages);

    const bool installed = canOpenFile(configFilePath());
    if (installed)
        enterWorkingFolder(messages, askInstallationFolder);
    QStringList parameters = app.arguments();
    parameters.removeFirst();

    // One copy per working folder: a second start hands its command line to
    // the running copy and ends before it has written anything.
    const QString folder = QDir::currentPath();
    SingleInstance instance(folder);
    switch (instance.start(parameters)) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::NoAnswer:
        messages.show(nullptr, QStringLiteral("Pelvan"),
                      QStringLiteral("Pelvan is already running in the folder %1 (%2) and does "
                                     "not answer. Close it there, then start Pelvan again.")
                          .arg(folder, instance.holder()),
                      MessageKind::Warning, MessageButtons::Ok);
        return 1;
    case SingleInstance::Start::Unguarded:
        qWarning("Pelvan: the folder %s takes no lock file; a second copy started on it would "
                 "not be noticed",
                 qPrintable(folder));
        break;
    case SingleInstance::Start::First:
        // Before the installation the folder is whichever one the program
        // was started from, the user's own: nothing there is Pelvan's to clear.
        if (installed)
            clearLeftovers();
        break;
    }

    // The desktop's program manager, which the installer talks to.
    QFile icon(QStringLiteral(":/pelvan/pelvan.png"));
    ProgramManagerService progman(icon.open(QIODevice::ReadOnly) ? icon.readAll().toStdString()
                                                                 : std::string());
    const DdeServiceRegistration progmanRegistration("progman", progman);

    Settings settings;
    ProgramWindows windows(services, settings, parameters,
                           installed ? BrainstormWindow::StartMode::Normal
                                     : BrainstormWindow::StartMode::FirstRun);
    QObject::connect(&windows, &ProgramWindows::finished, &app, &QCoreApplication::quit);
    QObject::connect(&instance, &SingleInstance::handedOver, &windows,
                     &ProgramWindows::takeHandOver);
    instance.acceptHandOvers();

    SessionEnd sessionEnd(windows, messages);
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::endRequested, &windows,
                     [&sessionEnd] { sessionEnd.end(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &windows,
                     [&sessionEnd] { sessionEnd.save(); });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &windows,
                     [&sessionEnd] { sessionEnd.save(); });

    windows.mainWindow()->show();
    return app.exec();
}

} // namespace pelvan
