#pragma once

#include "install/installer.h"
#include "platform/services.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelvan {

class ProgramGroupClient;

// The installer, "Pelvan Install": the main window of a first run. It copies
// the program and its data files into a new directory (a packaged program
// only its data files), makes the program group (unless the package's menu
// entry shows already) and writes the first configuration file. Closing it
// ends the program.
class InstallerWindow final : public QDialog {
    Q_OBJECT
public:
    // Installs the running program with the data files of its folder; the
    // destination and the group name are proposed by that folder's installer
    // file.
    explicit InstallerWindow(const Services& services, QWidget* parent = nullptr);
    // Installs `programSource` and the files of its folder instead (a test
    // installs a small stand-in rather than itself).
    InstallerWindow(const Services& services, std::string programSource, QWidget* parent = nullptr);

signals:
    // The window was closed, whichever way: the program ends. After Install it
    // comes once the configuration has been written.
    void closed();

protected:
    void done(int result) override;

private:
    void buildControls();
    void connectSignals();
    // Reads the installer file into the values and the edit boxes; reports a
    // file that cannot be read and goes on.
    void loadInstallerFile();
    // False, after saying so, when the program's folder lacks the data files.
    bool checkSourceFolder();
    void install();
    // The group with the installed program as its item; groupFailed_ when it
    // cannot be made.
    void makeProgramGroup();
    void writeConfiguration();
    void reportInstallation(const std::vector<std::string>& notCopied);
    void noteGroupFailed();

    Services services_;
    // The program file being installed, and how: from which folder its data
    // files come, whether it is copied and gets a program group.
    std::string programSource_;
    InstallationPlan plan_;
    std::string installDir_;
    std::string groupName_;
    // The name the program is stored under in installDir_.
    std::string programFile_;

    QLabel* destinationLabel_ = nullptr;
    QLineEdit* destinationEdit_ = nullptr;
    QLabel* groupNameLabel_ = nullptr;
    QLineEdit* groupNameEdit_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QAction* installAction_ = nullptr;
    QAction* cancelAction_ = nullptr;
    ProgramGroupClient* programGroupClient_ = nullptr;

    bool groupFailed_ = false;
    bool finishing_ = false;     // between the close and the configuration written
    bool closedPending_ = false; // closed while finishing: announced afterwards
};

} // namespace pelvan
