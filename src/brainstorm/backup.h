#pragma once

#include <QDateTime>

#include <functional>
#include <string>
#include <vector>

namespace pelvan {

// The record files that a backup copies first, in their order.
inline constexpr const char* kBackupRecordFiles[] = {"plot.obj", "scene.obj", "char.obj",
                                                     "object.obj", "less.obj"};

// One file that a backup did not copy, and why.
struct BackupFailure {
    std::string file;
    std::string reason;

    bool operator==(const BackupFailure&) const = default;
};

// What a backup did.
struct BackupReport {
    std::string directory;             // the backup directory
    bool directoryMissing = false;     // it does not exist (or is no directory)
    std::string directoryReason;       // why it cannot be used, when missing
    std::vector<std::string> copied;   // the sources copied, in order
    std::vector<BackupFailure> failed; // existing sources not copied, in order

    bool complete() const { return !directoryMissing && failed.empty(); }
};

// Copies the user's own data into backupDir: the five record files, the trait
// file (under its own file name, whatever directory the setting names) and
// every "*.pxt" research group file of the working directory, each replacing
// an older copy. No directory is created. A source that does not exist is not
// a failure; every existing source that could not be copied is reported.
BackupReport backupFiles(const std::string& backupDir, const std::string& traitFileName);

// How many dated backups a backup folder keeps: the newest ones.
inline constexpr std::size_t kBackupsKept = 10;

// One backup as the Backup command makes it: a new folder inside
// `backupFolder`, named for `when` ("2026-12-16 0812"; with the seconds, and
// then a "-2", "-3" ..., when that name is taken), takes the copies
// (backupFiles()), so a backup never replaces the one before it. A backup that
// copied nothing leaves no folder behind; after a complete one only the newest
// kBackupsKept dated folders stay (nothing else in the backup folder is ever
// removed). `createFolder` makes a missing backup folder first (the default
// one, made on first use); otherwise a missing one is reported as by
// backupFiles(). The report's directory is the dated folder once it is made.
BackupReport backUp(const std::string& backupFolder, const std::string& traitFileName,
                    const QDateTime& when, bool createFolder);

// The name of a dated backup folder made at `when`, free in `backupFolder`;
// whether a name is one of those.
std::string datedBackupName(const std::string& backupFolder, const QDateTime& when);
bool isDatedBackupName(const std::string& name);
// The names of the dated backup folders in `backupFolder`, in no order.
std::vector<std::string> datedBackups(const std::string& backupFolder);

// The time the Backup command dates its backups by; tests fix it (an empty
// function restores the real clock).
QDateTime backupTime();
void setBackupClock(std::function<QDateTime()> clock);

// The text shown after a complete backup: how many files were copied, where,
// and which (a long list goes into backupSuccessDetails()).
std::string backupSuccessText(const BackupReport& report);
std::string backupSuccessDetails(const BackupReport& report);

// The text shown when a backup was not complete: what was not copied, where
// and why. It names a few files; when more were not copied it says how many
// and backupFailureDetails() lists them all. Empty for a complete backup.
std::string backupFailureText(const BackupReport& report);

// Every file not copied, one a line (with the reason, unless the backup
// directory itself could not be used); empty when backupFailureText() names
// them all.
std::string backupFailureDetails(const BackupReport& report);

} // namespace pelvan
