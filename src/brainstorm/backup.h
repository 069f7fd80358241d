#pragma once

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

// The text shown when a backup was not complete: what was not copied, where
// and why. It names a few files; when more were not copied it says how many
// and backupFailureDetails() lists them all. Empty for a complete backup.
std::string backupFailureText(const BackupReport& report);

// Every file not copied, one a line (with the reason, unless the backup
// directory itself could not be used); empty when backupFailureText() names
// them all.
std::string backupFailureDetails(const BackupReport& report);

} // namespace pelvan
