/*
 * Moves the process into the installation folder named in the configuration file; when that folder
 * cannot be entered, it says where the program would work instead and asks whether to choose
 * another, which is entered and then stored. Each step that can fail runs through runGuarded,
 * which reports to the given message boxes and returns false. Every path that enters no folder
 * leaves the process where it started. The question is passed in, so askInstallationFolder is only
 * one possible answerer.
 */
#include "app/workingfolder.h"

#include "common/settings.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/profilefile.h"

#include <QDir>
#include <QFileDialog>

namespace pelvan {

namespace {

const QString kCaption = QStringLiteral("Pelvan");

QString inQuotes(const std::string& path) {
    return QLatin1Char('"') + textOfBytes(path) + QLatin1Char('"');
}

} // namespace

void enterWorkingFolder(MessageBoxes& messages, const FolderQuestion& askFolder) {
    ConfigFile ini(configFilePath());
    Settings settings;
    readMainPath(ini, settings);
    // Entered only when the folder exists; if entering it still fails, the guard has reported that
    // and the question below follows.
    if (directoryExists(settings.mainPath) &&
        runGuarded(messages, [&settings] { enterDirectory(settings.mainPath); }))
        return;
    // Working on silently would make a blank notebook wherever the program
    // happened to be started, and the writer's new work would land there.
    const std::string here = currentDirectory();
    // Checked in this order: a file at the path, then a folder that exists but could not be
    // entered, else nothing there at all.
    const QString problem =
        fileExists(settings.mainPath)        ? QStringLiteral("is a file, not a folder")
        : directoryExists(settings.mainPath) ? QStringLiteral("cannot be opened")
                                             : QStringLiteral("does not exist");
    const MessageAnswer answer = messages.show(
        nullptr, kCaption,
        QStringLiteral("The installation folder %1 %2.\n\nPelvan would work in %3 instead: the "
                       "notebook, the research groups and the word lists would be read and "
                       "made there.\n\nChoose the installation folder now?")
            .arg(inQuotes(settings.mainPath), problem, inQuotes(here)),
        MessageKind::Warning, MessageButtons::YesNo);
    // Any answer but Yes keeps the start folder with no further message.
    if (answer != MessageAnswer::Yes)
        return;
    const std::optional<std::string> chosen = askFolder();
    // A cancelled chooser and a folder gone since it was chosen both count as no choice.
    if (!chosen || !directoryExists(*chosen)) {
        messages.show(nullptr, kCaption,
                      QStringLiteral("No installation folder was chosen. Pelvan works in %1.")
                          .arg(inQuotes(here)),
                      MessageKind::Information, MessageButtons::Ok);
        return;
    }
    // Stored only after it was entered, so a folder that cannot be entered never reaches the
    // settings.
    if (!runGuarded(messages, [&chosen] { enterDirectory(*chosen); }))
        return;
    // Stored, so the next start works there too; failing that, this run still does.
    runGuarded(messages, [&ini, &chosen] { ini.writeString("Paths", "Main Path", *chosen); });
}

std::optional<std::string> askInstallationFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QStringLiteral("Choose the installation folder"), QDir::homePath());
    // The chooser returns an empty string when it is cancelled.
    if (folder.isEmpty())
        return std::nullopt;
    // Converted to the file system's local 8-bit encoding, the form the std::string paths use.
    return QFile::encodeName(folder).toStdString();
}

} // namespace pelvan
