#include "brainstorm/backup.h"

#include "common/messagelist.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <ftw.h>
#include <map>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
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

std::function<QDateTime()>& clockInUse() {
    static std::function<QDateTime()> clock;
    return clock;
}

// "2026-12-16 0812", then the seconds, then a counter.
const QRegularExpression& datedPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2} \d{4})(\d{2})?(?:-(\d+))?$)"));
    return pattern;
}

// Dated folders in the order they were made: by minute, then the one named
// without seconds (the minute's first), then by seconds and counter.
std::tuple<std::string, int, int> madeOrder(const std::string& name) {
    const QRegularExpressionMatch match = datedPattern().match(QString::fromLatin1(name));
    return {match.captured(1).toStdString(), match.hasCaptured(2) ? match.captured(2).toInt() : -1,
            match.hasCaptured(3) ? match.captured(3).toInt() : 1};
}

bool isRealDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool entryExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Removes a folder with everything in it; links are removed, never followed.
void removeTree(const std::string& path) {
    ::nftw(
        path.c_str(),
        [](const char* entry, const struct stat*, int type, struct FTW*) {
            if (type == FTW_DP)
                ::rmdir(entry);
            else
                ::unlink(entry);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

// Keeps the newest kBackupsKept dated folders of `backupFolder`.
void removeOldBackups(const std::string& backupFolder) {
    std::vector<std::string> dated = datedBackups(backupFolder);
    if (dated.size() <= kBackupsKept)
        return;
    std::sort(dated.begin(), dated.end(), [](const std::string& a, const std::string& b) {
        return madeOrder(a) < madeOrder(b);
    });
    for (std::size_t i = 0; i + kBackupsKept < dated.size(); ++i)
        removeTree(joinPath(backupFolder, dated[i]));
}

// Every source reported as not copied because the folder cannot take them.
BackupReport unusableFolder(const std::string& folder, const std::string& traitFileName,
                            const std::string& reason) {
    BackupReport report = backupFiles("", traitFileName);
    report.directory = folder;
    report.directoryReason = reason;
    for (BackupFailure& failure : report.failed)
        failure.reason = reason;
    return report;
}

} // namespace

std::vector<std::string> datedBackups(const std::string& backupFolder) {
    std::vector<std::string> dated;
    for (const std::string& name : findFiles(backupFolder, "*-*-* *"))
        if (isDatedBackupName(name) && isRealDirectory(joinPath(backupFolder, name)))
            dated.push_back(name);
    return dated;
}

bool isDatedBackupName(const std::string& name) {
    return datedPattern().match(QString::fromLatin1(name)).hasMatch();
}

std::string datedBackupName(const std::string& backupFolder, const QDateTime& when) {
    const std::string minute = when.toString(QStringLiteral("yyyy-MM-dd HHmm")).toStdString();
    if (!entryExists(joinPath(backupFolder, minute)))
        return minute;
    const std::string second = minute + when.toString(QStringLiteral("ss")).toStdString();
    std::string name = second;
    for (int counter = 2; entryExists(joinPath(backupFolder, name)); ++counter)
        name = second + "-" + std::to_string(counter);
    return name;
}

QDateTime backupTime() {
    return clockInUse() ? clockInUse()() : QDateTime::currentDateTime();
}

void setBackupClock(std::function<QDateTime()> clock) {
    clockInUse() = std::move(clock);
}

BackupReport backUp(const std::string& backupFolder, const std::string& traitFileName,
                    const QDateTime& when, bool createFolder) {
    if (createFolder && !backupFolder.empty() && !entryExists(backupFolder)) {
        if (::mkdir(backupFolder.c_str(), 0777) != 0)
            return unusableFolder(backupFolder, traitFileName, reasonText(errno));
    }
    if (!unusableDirectoryReason(backupFolder).empty())
        return backupFiles(backupFolder, traitFileName);
    // Another backup may take the name between the look and the make.
    std::string dated;
    for (int attempt = 0; attempt < 3 && dated.empty(); ++attempt) {
        const std::string candidate = joinPath(backupFolder, datedBackupName(backupFolder, when));
        if (::mkdir(candidate.c_str(), 0777) == 0)
            dated = candidate;
        else if (errno != EEXIST)
            return unusableFolder(backupFolder, traitFileName, reasonText(errno));
    }
    if (dated.empty())
        return unusableFolder(backupFolder, traitFileName, reasonText(EEXIST));
    BackupReport report = backupFiles(dated, traitFileName);
    if (report.copied.empty())
        ::rmdir(dated.c_str());
    else if (report.complete())
        removeOldBackups(backupFolder);
    return report;
}

std::string backupSuccessText(const BackupReport& report) {
    if (report.copied.empty())
        return "There was nothing to back up: none of the notebook's record files, the trait "
               "file or a research group is in the working folder.";
    const std::string count = std::to_string(report.copied.size());
    const std::string files = report.copied.size() == 1 ? "1 file" : count + " files";
    return "Backed up " + files + " to \"" + report.directory +
           "\":" + messageList(report.copied).named;
}

std::string backupSuccessDetails(const BackupReport& report) {
    return messageList(report.copied).details;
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
