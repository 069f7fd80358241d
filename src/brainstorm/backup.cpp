#include "brainstorm/backup.h"

#include "common/messagelist.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <utility>

namespace pelvan {

namespace {

// A file to back up: where it is read and the name its copy gets.
struct Source {
    std::string path;
    std::string name;
};

std::vector<Source> backupSources(const std::string& traitFileName) {
    std::vector<Source> sources;
    for (const char* name : kBackupRecordFiles)
        sources.push_back(Source{name, name});
    // The trait setting may name a file elsewhere; its copy keeps only the
    // file's own name, so it lands in the backup directory itself.
    if (!traitFileName.empty())
        sources.push_back(Source{traitFileName, fileNameOf(traitFileName)});
    for (const std::string& name : findFiles(".", "*.pxt"))
        sources.push_back(Source{name, name});
    return sources;
}

// Why a backup directory cannot take copies; empty when it can.
std::string unusableDirectoryReason(const std::string& directory) {
    if (directory.empty())
        return "no backup directory is set";
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0)
        return reasonText(errno);
    if (!S_ISDIR(st.st_mode))
        return reasonText(ENOTDIR);
    return {};
}

} // namespace

BackupReport backupFiles(const std::string& backupDir, const std::string& traitFileName) {
    BackupReport report;
    report.directory = backupDir;
    report.directoryReason = unusableDirectoryReason(backupDir);
    report.directoryMissing = !report.directoryReason.empty();

    // Copies made in this run by the name they were given, with the file they
    // came from: a second source of the same name (a trait file elsewhere
    // called "char.obj") must not replace the first one's copy. Names that
    // differ in letter case ("Ships.pxt", "ships.pxt") are different files,
    // each copied to exactly its own name.
    std::map<std::string, std::pair<dev_t, ino_t>> taken;
    for (const Source& source : backupSources(traitFileName)) {
        const std::string path = resolveName(source.path);
        struct stat st {};
        // Sources that do not exist (no lessons yet, no trait file) are not
        // failures, and a directory is not a file to back up.
        if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) || source.name.empty())
            continue;
        if (report.directoryMissing) {
            report.failed.push_back(BackupFailure{source.path, report.directoryReason});
            continue;
        }
        const auto [at, fresh] = taken.try_emplace(source.name, std::pair(st.st_dev, st.st_ino));
        if (!fresh) {
            if (at->second != std::pair(st.st_dev, st.st_ino)) {
                report.failed.push_back(BackupFailure{
                    source.path, "another file of the name " + source.name +
                                     " was copied to the backup directory in this backup"});
            }
            continue;
        }
        try {
            copyFile(path, joinPath(backupDir, source.name), true, TargetName::Exact);
            report.copied.push_back(source.path);
        } catch (const FileError& error) {
            report.failed.push_back(BackupFailure{source.path, error.what()});
        }
    }
    return report;
}

namespace {

// How one file not copied is listed. Where the directory cannot be used the
// reason is the same for every file and is said once.
MessageList failureList(const BackupReport& report) {
    std::vector<std::string> lines;
    lines.reserve(report.failed.size());
    for (const BackupFailure& failure : report.failed)
        lines.push_back(report.directoryMissing ? failure.file
                                                : failure.file + ": " + failure.reason);
    return messageList(lines);
}

} // namespace

std::string backupFailureText(const BackupReport& report) {
    if (report.complete())
        return {};
    const MessageList list = failureList(report);
    const std::string count = std::to_string(report.failed.size());
    if (report.directoryMissing) {
        std::string text =
            "Nothing was backed up: the backup directory \"" + report.directory +
            "\" cannot be used (" + report.directoryReason +
            "). Set \"Backup Files to Directory\" in Options, Setup, to an existing directory.";
        if (list.cut())
            text += "\n\n" + count + " files were not copied, among them:";
        else if (!report.failed.empty())
            text += "\n\nNot copied:";
        return text + list.named;
    }
    const std::string lead = list.cut() ? "The backup is not complete. " + count +
                                              " files were not copied to \"" + report.directory +
                                              "\", among them:\n"
                                        : "The backup is not complete. These files were not "
                                          "copied to \"" +
                                              report.directory + "\":\n";
    return lead + list.named;
}

std::string backupFailureDetails(const BackupReport& report) {
    return failureList(report).details;
}

} // namespace pelvan
