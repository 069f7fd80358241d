#include "install/installerwindow.h"

#include "common/messagelist.h"
#include "common/settings.h"
#include "install/installer.h"
#include "install/programgroupclient.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace pelvan {

InstallerWindow::InstallerWindow(const Services& services, QWidget* parent)
    : InstallerWindow(services, bytesOfText(QCoreApplication::applicationFilePath()), parent) {}

InstallerWindow::InstallerWindow(const Services& services, std::string programSource,
                                 QWidget* parent)
    : QDialog(parent), services_(services), programSource_(std::move(programSource)),
      plan_(planInstallation(programSource_)) {
    setObjectName(QStringLiteral("InstallerWindow"));
    setWindowTitle(QStringLiteral("Pelvan Install"));
    buildControls();
    connectSignals();
    loadInstallerFile();
    keepFieldsOnOneLine(this);
}

void InstallerWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    destinationLabel_ = new QLabel(QStringLiteral("&Destination Directory"), this);
    destinationLabel_->setObjectName(QStringLiteral("destinationLabel"));
    destinationEdit_ = new QLineEdit(QStringLiteral(" "), this);
    destinationEdit_->setObjectName(QStringLiteral("destinationEdit"));
    leaveRoomForPath(destinationEdit_);
    captionControl(destinationLabel_, destinationEdit_);
    groupNameLabel_ = new QLabel(QStringLiteral("Name For Program &Group"), this);
    groupNameLabel_->setObjectName(QStringLiteral("groupNameLabel"));
    groupNameEdit_ = new QLineEdit(QStringLiteral(" "), this);
    groupNameEdit_->setObjectName(QStringLiteral("groupNameEdit"));
    captionControl(groupNameLabel_, groupNameEdit_);
    column->addWidget(destinationLabel_);
    column->addWidget(destinationEdit_);
    column->addSpacing(6);
    column->addWidget(groupNameLabel_);
    column->addWidget(groupNameEdit_);
    column->addSpacing(12);

    installAction_ = new QAction(QStringLiteral("Install"), this);
    installAction_->setObjectName(QStringLiteral("installAction"));
    cancelAction_ = new QAction(QStringLiteral("Cancel"), this);
    cancelAction_->setObjectName(QStringLiteral("cancelAction"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    installButton_ = new QPushButton(QStringLiteral("&Install"), this);
    installButton_->setObjectName(QStringLiteral("installButton"));
    installButton_->setDefault(true);
    cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAutoDefault(false);
    buttons->addWidget(installButton_);
    buttons->addWidget(cancelButton_);
    column->addLayout(buttons);

    programGroupClient_ = new ProgramGroupClient(this);
    programGroupClient_->setObjectName(QStringLiteral("programGroupClient"));
    programGroupClient_->setShowMode(GroupShowMode::ActivateNormalSize);

    // Not resizable, and as large as the layout asks for whatever the font
    // and the scale.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void InstallerWindow::connectSignals() {
    connect(installButton_, &QPushButton::clicked, installAction_, &QAction::trigger);
    connect(cancelButton_, &QPushButton::clicked, cancelAction_, &QAction::trigger);
    connect(installAction_, &QAction::triggered, this,
            guarded(services_.messages, [this] { install(); }));
    connect(cancelAction_, &QAction::triggered, this, &QWidget::close);
    connect(programGroupClient_, &ProgramGroupClient::groupFailed, this,
            &InstallerWindow::noteGroupFailed);
    connect(programGroupClient_, &ProgramGroupClient::itemFailed, this,
            &InstallerWindow::noteGroupFailed);
}

void InstallerWindow::loadInstallerFile() {
    const std::string path = joinPath(plan_.sourceDir, kInstallerFileName);
    std::string programFile;
    // A folder without Pelvan's files is said once, not once more for the
    // installer file missing with them.
    if (checkSourceFolder() || fileExists(path)) {
        runGuarded(services_.messages, [&] {
            const InstallerFile file = readInstallerFile(path);
            installDir_ = file.installDir;
            groupName_ = file.groupName;
            programFile = file.programFile;
            destinationEdit_->setText(textOfBytes(installDir_));
            groupNameEdit_->setText(textOfBytes(groupName_));
        });
    }
    // Without a usable name the program would be copied to the directory's
    // own name and fail; the running program's name is what a user expects.
    programFile_ = programFileName(programFile, programSource_);
}

bool InstallerWindow::checkSourceFolder() {
    if (holdsProgramData(plan_.sourceDir))
        return true;
    services_.messages.show(
        this, QStringLiteral("Pelvan Install"),
        QStringLiteral("Pelvan cannot be installed from %1: that folder holds the program but "
                       "none of its data files (listlist.txt, the word lists and the rest).\n\n"
                       "The installer copies them from the program's own folder. Start the "
                       "program in the folder it was unpacked into, with all its files, or "
                       "press Cancel.")
            .arg(textOfBytes(plan_.sourceDir)),
        MessageKind::Warning, MessageButtons::Ok);
    return false;
}

void InstallerWindow::install() {
    // Checked again: the user may have put the files in place meanwhile.
    if (!checkSourceFolder())
        return;
    installDir_ = expandInstallDir(bytesOfText(destinationEdit_->text()));
    groupName_ = bytesOfText(groupNameEdit_->text());
    if (!makeInstallDirectory(installDir_)) {
        services_.messages.show(this, QStringLiteral("Pelvan"),
                                QStringLiteral("Cannot create directory"), MessageKind::Warning,
                                MessageButtons::Ok);
        return;
    }

    std::vector<std::string> notCopied;
    {
        WaitCursor hourglass;
        notCopied = plan_.copyProgram ? copyInstallationFiles(programSource_, plan_.sourceDir,
                                                              installDir_, programFile_)
                                      : copyDataFiles(plan_.sourceDir, installDir_);
        if (plan_.makeProgramGroup)
            makeProgramGroup();
    }
    reportInstallation(notCopied);

    // The window closes before the configuration is written, but the program
    // may end only once that is done and any error about it has been read.
    finishing_ = true;
    close();
    // Written even after a partial installation, so the next start runs the
    // installed program.
    runGuarded(services_.messages, [this] { writeConfiguration(); });
    finishing_ = false;
    if (closedPending_) {
        closedPending_ = false;
        emit closed();
    }
}

void InstallerWindow::makeProgramGroup() {
    groupFailed_ = false;
    const std::string program = installedProgram(plan_, programSource_, installDir_, programFile_);
    const std::string item = programItemLine(program);
    if (ProgramGroupClient::splitItem(item).commandLine != program) {
        // A "," in the program's path reads as the item's field separator:
        // the entry would start some other program, so none is made.
        groupFailed_ = true;
        return;
    }
    programGroupClient_->setProgramGroup(groupName_);
    programGroupClient_->setProgramItems({item});
    programGroupClient_->buildGroup();
}

void InstallerWindow::writeConfiguration() {
    ConfigFile ini(configFilePath());
    writeInstalledSettings(ini, installDir_, defaultMemoFont());
}

void InstallerWindow::reportInstallation(const std::vector<std::string>& notCopied) {
    if (notCopied.empty() && !groupFailed_) {
        // Where to find it next time: the installer ends, and a writer who
        // double-clicked the download would look for it there again.
        // A packaged copy is started from the package's own entry, not a group.
        const QString group =
            plan_.makeProgramGroup ? textOfBytes(groupName_).trimmed() : QString();
        const QString where =
            group.isEmpty() ? QStringLiteral("open your desktop's applications menu")
                            : QStringLiteral("open your desktop's applications menu, then its "
                                             "submenu \"%1\",")
                                  .arg(group);
        services_.messages.show(
            this, QStringLiteral("Success"),
            QStringLiteral("Application Installed.\n\nTo start Pelvan, %1 and choose Pelvan.")
                .arg(where),
            MessageKind::Information, MessageButtons::Ok);
        return;
    }
    QString text = QStringLiteral("Pelvan was installed in %1, but not completely.")
                       .arg(textOfBytes(installDir_));
    // A long list goes into the details, so the message stays on the screen.
    const MessageList failures = messageList(notCopied);
    if (failures.cut())
        text += QStringLiteral("\n\n%1 files were not copied, among them:").arg(notCopied.size());
    else if (!notCopied.empty())
        text += QStringLiteral("\n\nThese files were not copied:");
    text += textOfBytes(failures.named);
    if (groupFailed_) {
        text += QStringLiteral("\n\nThe program group \"%1\" could not be made in the "
                               "desktop's menu.")
                    .arg(textOfBytes(groupName_));
    }
    services_.messages.showDetailed(this, QStringLiteral("Pelvan Install"), text,
                                    textOfBytes(failures.details), MessageKind::Warning,
                                    MessageButtons::Ok);
}

void InstallerWindow::noteGroupFailed() {
    groupFailed_ = true;
}

void InstallerWindow::done(int result) {
    QDialog::done(result);
    if (finishing_)
        closedPending_ = true;
    else
        emit closed();
}

} // namespace pelvan
