#pragma once

#include "platform/services.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelvan {

class ProgramGroupClient;

// The installer, "Pelvan Install": the main window of a first run. It copies
// the program and its data files into a new directory, makes the program group
// and writes the first configuration file. Closing it ends the program.
class InstallerWindow final : public QDialog {
    Q_OBJECT
public:
    explicit InstallerWindow(const Services& services, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // "Destination Directory"
    QLineEdit* NewDir = nullptr;
    QLabel* Label2 = nullptr; // "Name For Program Group"
    QLineEdit* ProgramG = nullptr;
    QPushButton* Install = nullptr;
    QPushButton* BitBtn1 = nullptr;
    ProgramGroupClient* ProgMan1 = nullptr;

    std::string InstallDir;
    std::string GroupName;
    std::string ProgramFile;
    // The program file being installed: the running executable.
    std::string ProgramSource;

    void FormCreate();
    // Reads "installb.cfg" of the working directory into the three values and
    // the edit boxes; reports a file that cannot be read and goes on.
    void LoadConfig();
    void InstallClick();
    void BitBtn1Click();
    // Copies the program and the data files of the working directory into
    // InstallDir; returns a line naming each file that was not copied.
    std::vector<std::string> DeCompressAndCopy();

signals:
    // The window was closed, whichever way: the program ends. After Install it
    // comes once the configuration has been written.
    void closed();

protected:
    void done(int result) override;

private:
    void ProgMan1Error(ProgramGroupClient& sender);
    void ReportInstallation(const std::vector<std::string>& notCopied);

    Services services_;
    bool groupFailed_ = false;
    bool finishing_ = false;     // between the close and the configuration written
    bool closedPending_ = false; // closed while finishing: announced afterwards
};

} // namespace pelvan
