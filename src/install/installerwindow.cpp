#include "install/installerwindow.h"

#include "install/programgroupclient.h"
#include "install/installer.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/bytetext.h"
#include "platform/messages.h"
#include "common/settings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace pelvan {

namespace {

std::string textOf(const QLineEdit* edit) {
    return edit->text().toUtf8().toStdString();
}

} // namespace

InstallerWindow::InstallerWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("InstallForm"));
    setWindowTitle(QStringLiteral("Pelvan Install"));
    ProgramSource = QCoreApplication::applicationFilePath().toLocal8Bit().toStdString();

    auto* column = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("&Destination Directory"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    NewDir = new QLineEdit(QStringLiteral(" "), this);
    NewDir->setObjectName(QStringLiteral("NewDir"));
    NewDir->setMinimumWidth(320);
    captionControl(Label1, NewDir);
    Label2 = new QLabel(QStringLiteral("Name For Program &Group"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ProgramG = new QLineEdit(QStringLiteral(" "), this);
    ProgramG->setObjectName(QStringLiteral("ProgramG"));
    captionControl(Label2, ProgramG);
    column->addWidget(Label1);
    column->addWidget(NewDir);
    column->addSpacing(6);
    column->addWidget(Label2);
    column->addWidget(ProgramG);
    column->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Install = new QPushButton(QStringLiteral("&Install"), this);
    Install->setObjectName(QStringLiteral("Install"));
    Install->setDefault(true);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancel"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    buttons->addWidget(Install);
    buttons->addWidget(BitBtn1);
    column->addLayout(buttons);

    ProgMan1 = new ProgramGroupClient(this);
    ProgMan1->setObjectName(QStringLiteral("ProgMan1"));
    ProgMan1->ShowGroup = activateNormalSize;
    ProgMan1->onGroupError = std::bind_front(&InstallerWindow::ProgMan1Error, this);
    ProgMan1->onItemError = std::bind_front(&InstallerWindow::ProgMan1Error, this);

    connect(Install, &QPushButton::clicked, this, &InstallerWindow::InstallClick);
    connect(BitBtn1, &QPushButton::clicked, this, &InstallerWindow::BitBtn1Click);

    layout()->activate();
    setFixedSize(sizeHint());
    FormCreate();
}

void InstallerWindow::FormCreate() {
    LoadConfig();
}

void InstallerWindow::LoadConfig() {
    std::string programFile;
    try {
        const InstallerFile file = readInstallerFile(kInstallerFileName);
        InstallDir = file.InstallDir;
        GroupName = file.GroupName;
        programFile = file.ProgramFile;
        NewDir->setText(QString::fromUtf8(InstallDir));
        ProgramG->setText(QString::fromUtf8(GroupName));
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
    // Without a usable name the program would be copied to the directory's
    // own name and fail; the running program's name is what a user expects.
    ProgramFile = programFileName(programFile, ProgramSource);
}

void InstallerWindow::InstallClick() {
    InstallDir = expandInstallDir(textOf(NewDir));
    GroupName = textOf(ProgramG);
    try {
        makeDirectory(InstallDir);
    } catch (const FileError&) {
        services_.messages.show(this, QStringLiteral("Pelvan"),
                                QStringLiteral("Cannot create directory"), MessageKind::Warning,
                                MessageButtons::Ok);
        return;
    }

    std::vector<std::string> notCopied;
    {
        WaitCursor hourglass;
        ProgMan1->programGroup = GroupName;
        notCopied = DeCompressAndCopy();
        const std::string item = programItemLine(InstallDir, ProgramFile);
        groupFailed_ = false;
        if (ProgramGroupClient::splitItem(item).commandLine == joinPath(InstallDir, ProgramFile)) {
            ProgMan1->programItems = {item};
            ProgMan1->buildGroup();
        } else {
            // A "," in the destination reads as the item's field separator:
            // the entry would start some other program, so none is made.
            groupFailed_ = true;
        }
    }
    ReportInstallation(notCopied);

    // The window closes before the configuration is written, but the program
    // may end only once that is done and any error about it has been read.
    finishing_ = true;
    close();
    // Written even after a partial installation, so the next start runs the
    // installed program.
    try {
        ConfigFile ini(configFilePath());
        writeInstalledSettings(ini, InstallDir, defaultMemoFont());
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
    finishing_ = false;
    if (closedPending_) {
        closedPending_ = false;
        emit closed();
    }
}

void InstallerWindow::ReportInstallation(const std::vector<std::string>& notCopied) {
    if (notCopied.empty() && !groupFailed_) {
        services_.messages.show(this, QStringLiteral("Success"),
                                QStringLiteral("Application Installed."), MessageKind::Information,
                                MessageButtons::Ok);
        return;
    }
    QString text = QStringLiteral("Pelvan was installed in %1, but not completely.")
                       .arg(QString::fromUtf8(InstallDir));
    if (!notCopied.empty()) {
        text += QStringLiteral("\n\nThese files were not copied:");
        for (const std::string& failure : notCopied)
            text += QStringLiteral("\n") + QString::fromLocal8Bit(failure);
    }
    if (groupFailed_) {
        text += QStringLiteral("\n\nThe program group \"%1\" could not be made in the "
                               "desktop's menu.")
                    .arg(QString::fromUtf8(GroupName));
    }
    services_.messages.show(this, QStringLiteral("Pelvan Install"), text, MessageKind::Warning,
                            MessageButtons::Ok);
}

void InstallerWindow::BitBtn1Click() {
    close();
}

std::vector<std::string> InstallerWindow::DeCompressAndCopy() {
    return copyInstallationFiles(ProgramSource, "", InstallDir, ProgramFile);
}

void InstallerWindow::ProgMan1Error(ProgramGroupClient&) {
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
