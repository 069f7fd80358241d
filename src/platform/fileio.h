#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelvan {

// A file operation that failed. The message names the file and the reason and
// is meant to be shown to the user as it stands.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of an errno value ("No such file or directory").
std::string reasonText(int errorNumber);

// Throws FileError when path (links followed) is something other than a
// regular file: a directory, a device, a pipe. Writers that replace a whole
// file call it first, so they only ever replace a file.
void requireReplaceable(const std::string& path);

// A new content for a file, written beside it and put in its place only by
// commit(), so the file is the old one or the new one, never a part of
// either; the folder is synced after the rename, so the new one lasts. A link
// is followed: the link stays and the file it leads to is replaced. A
// replaced file keeps its permissions; a new one gets those the user's umask
// gives. Names are bytes, whatever their encoding. Throws FileError naming
// the file and the reason; a content not committed is removed.
//
// Until commit() the content is a hidden file ".<name>.<host>.<pid>.XXXXXX"
// beside the file (the name shortened when the whole would be too long), so
// no other process, on this machine or another one sharing the folder, ever
// writes or renames it.
class FileReplacement final {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(const char* data, std::size_t size);
    void commit();

private:
    [[noreturn]] void fail(int error);

    std::string path_;   // the name as given, for messages
    std::string target_; // the file replaced
    std::string temp_;   // the new content until commit()
    int fd_ = -1;
};

// Forces a folder's entries to disk, so a file just renamed into it keeps its
// new content after a power cut. Folders whose file system cannot be synced,
// or that may not be opened for reading, are left as they are. Throws
// FileError naming `shownName` when the sync fails.
void syncDirectory(const std::string& directory, const std::string& shownName);

// Removes the new contents that FileReplacement left in `directory` when the
// process writing them ended before putting them in place (a killed save):
// the names it gives on this machine, of a process that no longer runs.
// Nothing else is touched: not a name of another machine, not a process that
// still runs, not a file of another pattern, not a link or a folder. Returns
// the names removed; never throws.
std::vector<std::string> removeStaleReplacements(const std::string& directory);

// Resolves a file name for opening. A name without a directory part resolves in
// the working directory. When no entry of the exact name exists, an entry whose
// name differs only in ASCII letter case is used instead ("Female.use" finds
// "female.use"); when there is none either, the name is returned as written, so
// a new file takes the name as written.
std::string resolveName(const std::string& path);

// Joins a directory and a file name with exactly one "/".
std::string joinPath(const std::string& directory, const std::string& name);

// The directory part of a path ("" for a bare name) and the name part.
std::string directoryOf(const std::string& path);
std::string fileNameOf(const std::string& path);

// The process's working directory, as bytes ("." when it cannot be told).
std::string currentDirectory();
// Makes `path` the working directory. Throws FileError.
void enterDirectory(const std::string& path);

bool fileExists(const std::string& path);      // a regular file (after resolveName)
bool directoryExists(const std::string& path); // a directory

// How a copy names its target: as bare names are resolved (an entry of the
// name in another letter case is the target when none of the exact name
// exists), or exactly as written.
enum class TargetName { Resolved, Exact };

// Copies source onto target. With replace false an existing target is left
// alone and the copy fails. Both must be regular files (or the target absent).
// The target is written atomically. Throws FileError.
void copyFile(const std::string& source, const std::string& target, bool replace,
              TargetName naming = TargetName::Resolved);

// Names (not paths) of the entries of a directory that match a wildcard pattern
// with "*" and "?", letter case ignored, sorted by name.
std::vector<std::string> findFiles(const std::string& directory, const std::string& pattern);

// Creates one directory level. Throws FileError when it cannot be created or
// already exists.
void makeDirectory(const std::string& path);

// Deletes a file. Throws FileError when it cannot be deleted.
void deleteFile(const std::string& path);

// True when name matches the wildcard pattern ("*" any run, "?" one character),
// ASCII letter case ignored.
bool wildcardMatch(const std::string& pattern, const std::string& name);

} // namespace pelvan
