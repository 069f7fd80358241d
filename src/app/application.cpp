#include "app/application.h"

#include "app/workingfolder.h"

#include "brainstorm/aboutbox.h"
#include "brainstorm/setupdialog.h"
#include "generators/wordmakerwindow.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "platform/programmanagerservice.h"
#include "research/researchwindow.h"
#include "sorting/charactertreewindow.h"
#include "common/wordlists.h"

#include <QDir>
#include <QFile>
#include <QIcon>

#include <exception>

namespace pelvan {

PelvanApplication::PelvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Pelvan"));
    setApplicationDisplayName(QStringLiteral("Pelvan"));
    setApplicationVersion(QStringLiteral("1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pelvan/pelvan.png")));
    installFontSubstitutions();
}

bool PelvanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++escapedErrors_;
        if (messages_ != nullptr)
            showError(*messages_, textOfBytes(error.what()));
    }
    return true;
}

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

ProgramWindows::ProgramWindows(const Services& services, Settings& settings, QStringList parameters,
                               BrainstormWindow::StartMode mode)
    : services_(services), settings_(settings) {
    // Some windows read files or report errors as they are made: the order is
    // the program's.
    if (mode == BrainstormWindow::StartMode::FirstRun)
        installer_ = new InstallerWindow(services);
    brainstorm_ = new BrainstormWindow(services, settings, std::move(parameters), mode);
    notebook_ = new NotebookWindow(services, settings);
    wordmaker_ = new WordmakerWindow(services);
    research_ = new ResearchWindow(services);
    setup_ = new SetupDialog(services);
    // A child of the notebook, so it can be used while the notebook is open modally.
    characterTree_ = new CharacterTreeWindow(services, notebook_);
    about_ = new AboutBox();
    connectWindows();
}

ProgramWindows::~ProgramWindows() {
    // In the reverse order of creation: a window may use those made before it
    // while it goes.
    delete about_;
    delete characterTree_;
    delete setup_;
    delete research_;
    delete wordmaker_;
    delete notebook_;
    delete brainstorm_;
    delete installer_;
}

QWidget* ProgramWindows::mainWindow() const {
    if (installer_ != nullptr)
        return installer_;
    return brainstorm_;
}

void ProgramWindows::connectWindows() {
    if (installer_ != nullptr)
        connect(installer_, &InstallerWindow::closed, this, &ProgramWindows::finished);
    else
        connect(brainstorm_, &BrainstormWindow::closed, this, &ProgramWindows::finished);

    connect(brainstorm_, &BrainstormWindow::notebookRequested, this, &ProgramWindows::openNotebook);
    connect(brainstorm_, &BrainstormWindow::researchRequested, this, &ProgramWindows::openResearch);
    connect(brainstorm_, &BrainstormWindow::wordmakerRequested, this,
            [this] { showInFront(wordmaker_); });
    connect(brainstorm_, &BrainstormWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(brainstorm_, &BrainstormWindow::aboutRequested, this, [this] { showInFront(about_); });

    connect(notebook_, &NotebookWindow::closed, this, &ProgramWindows::restoreBrainstorm);
    connect(notebook_, &NotebookWindow::wordmakerRequested, this,
            [this] { wordmaker_->execInFront(); });
    connect(notebook_, &NotebookWindow::characterTreeRequested, this,
            [this] { showInFront(characterTree_); });
    connect(notebook_, &NotebookWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(notebook_, &NotebookWindow::oddNameRequested, this, &ProgramWindows::makeOddName);

    connect(characterTree_, &CharacterTreeWindow::rebuildStarting, notebook_,
            &NotebookWindow::saveShownCharacter);
    connect(characterTree_, &CharacterTreeWindow::charactersChosen, notebook_,
            &NotebookWindow::jumpToCharacters);

    connect(research_, &ResearchWindow::closed, this, [this] { brainstorm_->showNormal(); });
}

void ProgramWindows::openNotebook(const std::optional<QString>& character) {
    if (character && !notebook_->openOnCharacter(*character))
        return;
    notebook_->exec();
}

void ProgramWindows::openResearch() {
    research_->exec();
}

void ProgramWindows::restoreBrainstorm() {
    brainstorm_->showNormal();
    brainstorm_->raise();
    brainstorm_->activateWindow();
}

void ProgramWindows::editSettings() {
    settings_ = setup_->edit(settings_);
}

void ProgramWindows::makeOddName() {
    if (const std::optional<std::string> name = wordmaker_->oddName(notebook_))
        notebook_->setCharacterName(*name);
}

int runPelvan(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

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

    const bool installed = canOpenFile(configFilePath());
    if (installed)
        enterWorkingFolder(messages, askInstallationFolder);

    QStringList parameters = app.arguments();
    parameters.removeFirst();
    Settings settings;
    ProgramWindows windows(services, settings, parameters,
                           installed ? BrainstormWindow::StartMode::Normal
                                     : BrainstormWindow::StartMode::FirstRun);
    QObject::connect(&windows, &ProgramWindows::finished, &app, &QCoreApplication::quit);
    windows.mainWindow()->show();
    return app.exec();
}

} // namespace pelvan
