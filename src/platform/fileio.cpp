/*
 * POSIX file work: paths, listing, copying, and FileReplacement, which writes a file's new content
 * into a hidden file in the same folder and renames it over the old name only on commit. The
 * hidden name carries the host and process id, so removeStaleReplacements can delete ones left by
 * a process of this machine that no longer runs. A name missing as given is looked up ignoring
 * ASCII case by resolveName, which fileExists, copyFile and deleteFile go through. Failures throw
 * FileError naming the file and giving the system's reason.
 */
#include "platform/fileio.h"

#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

std::string reasonText(int errorNumber) {
    return std::strerror(errorNumber);
}

void requireReplaceable(const std::string& path) {
    // Renaming a new file over the name would replace whatever it is; as
    // root, a link to a device would replace the device node.
    struct stat st {};
    // A name that does not exist passes: stat fails and nothing is thrown.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileError("Cannot write " + path + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
}

namespace {

// The file a link leads to, through any number of links; the name itself when
// it is no link (or the links go round in a circle).
std::string linkedFile(std::string path) {
    // Forty hops bound the walk; a relative target is taken against the folder of the link that
    // holds it.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        // A target filling the whole buffer may have been cut short, so the walk stops at the
        // current name instead of following a partial one.
        if (length <= 0 || std::size_t(length) == sizeof target)
            return path;
        const std::string to(target, std::size_t(length));
        path = to.front() == '/' ? to : joinPath(directoryOf(path), to);
    }
    return path;
}

// The permissions a new file gets: 0666 less the process's umask, read
// without setting it (setting it, even back, races with any other thread).
mode_t newFileMode() {
    // The mask used when /proc cannot be read or has no Umask line.
    mode_t mask = 022;
    if (const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC); fd >= 0) {
        char status[4096];
        const ssize_t got = ::read(fd, status, sizeof status - 1);
        ::close(fd);
        // A failed read leaves got at -1, so the text is empty and strstr finds nothing.
        status[std::max<ssize_t>(got, 0)] = '\0';
        if (const char* line = std::strstr(status, "\nUmask:"))
            mask = mode_t(std::strtoul(line + 7, nullptr, 8));
    }
    return 0666 & ~mask;
}

bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// This machine's name as it goes into a file name: letters, digits, ".", "-"
// and "_" kept, anything else made "_".
std::string hostNameForFiles() {
    char name[256] = {};
    // One byte is held back and the buffer zeroed, so the name stays terminated even when
    // gethostname cuts it.
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    std::string host = name;
    for (char& c : host) {
        if (!isAsciiAlnum(c) && c != '.' && c != '-' && c != '_')
            c = '_';
    }
    return host;
}

// The random letters mkostemp puts in place of "XXXXXX".
constexpr std::size_t kRandomLength = 6;

// The mkostemp pattern of a new content for `target`:
// "<folder>/.<name>.<host>.<pid>.XXXXXX", the name cut short where the whole
// would not fit in a folder entry.
std::string replacementPattern(const std::string& target) {
    const std::string suffix = "." + hostNameForFiles() + "." + std::to_string(::getpid()) + "." +
                               std::string(kRandomLength, 'X');
    std::string name = fileNameOf(target);
    // Room for the name is NAME_MAX less the leading dot and the suffix: a suffix
    // ".host.1234.XXXXXX" of 17 characters leaves 255 - 1 - 17 = 237 with NAME_MAX at 255.
    const std::size_t room = NAME_MAX - 1 - suffix.size();
    if (name.size() > room)
        name.resize(room);
    return joinPath(directoryOf(target), "." + name + suffix);
}

// True when `name` is a new content that replacementPattern() gave a process
// of this machine (`host`) which no longer runs.
bool isStaleReplacement(const std::string& name, const std::string& host) {
    if (name.size() < kRandomLength + 2 || name.front() != '.')
        return false;
    const std::size_t randomAt = name.size() - kRandomLength;
    if (name[randomAt - 1] != '.')
        return false;
    for (std::size_t i = randomAt; i < name.size(); ++i) {
        if (!isAsciiAlnum(name[i]))
            return false;
    }
    // ".notes.ini.box.4321.a1B2c3" gives owner ".notes.ini.box.4321", pid text "4321" and made
    // ".notes.ini.box", which ends with ".box" for host "box".
    const std::string owner = name.substr(0, randomAt - 1); // ".<name>.<host>.<pid>"
    const std::size_t dot = owner.rfind('.');
    const std::string pidText = owner.substr(dot + 1);
    // At most nine digits, so std::stol cannot overflow.
    if (pidText.empty() || pidText.size() > 9 ||
        !std::all_of(pidText.begin(), pidText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // ".<name>.<host>" with a name of at least one character.
    const std::string made = owner.substr(0, dot);
    const std::string hostPart = "." + host;
    // The extra two characters require the leading dot and at least one character of the file's
    // name before the host.
    if (made.size() < hostPart.size() + 2 || !made.ends_with(hostPart))
        return false;
    const pid_t pid = pid_t(std::stol(pidText));
    if (pid <= 0 || pid == ::getpid())
        return false;
    // Signal 0 sends nothing and only probes; ESRCH means no such process, while EPERM, a process
    // of another user, counts as still running.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

// path_ is kept for messages; target_ is where any links end, so the rename replaces the linked
// file and leaves the links themselves in place.
FileReplacement::FileReplacement(const std::string& path) : path_(path), target_(linkedFile(path)) {
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw FileError("Cannot write " + path_ + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
    // An existing file's permission bits, set-id and sticky bits included, carry over; a new file
    // gets 0666 less the umask.
    const mode_t mode = exists ? st.st_mode & 07777 : newFileMode();
    std::string pattern = replacementPattern(target_);
    // mkostemp writes its random letters into pattern in place, which is why temp_ is taken from
    // pattern only afterwards.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    // temp_ is still empty here, so fail has no file name to unlink.
    if (fd_ < 0)
        fail(errno);
    temp_ = pattern;
    if (::fchmod(fd_, mode) != 0)
        fail(errno);
}

// Without commit the hidden file is closed and removed, and the old content stays as it was.
FileReplacement::~FileReplacement() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void FileReplacement::write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd_, data, size);
        // An interrupted write is retried; a write of zero bytes counts as EIO so the loop cannot
        // spin.
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            fail(put < 0 ? errno : EIO);
        data += put;
        size -= std::size_t(put);
    }
}

// The data is synced before the rename, so the name never points at unwritten content. fd_ goes to
// -1 before close so fail does not close it twice, temp_ is cleared after the rename so the
// destructor leaves the new file alone, and the folder is synced last so the rename itself is
// kept.
void FileReplacement::commit() {
    if (::fsync(fd_) != 0)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temp_.clear();
    syncDirectory(directoryOf(target_), path_);
}

void syncDirectory(const std::string& directory, const std::string& shownName) {
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; they keep nothing to force.
    if (synced != 0 && error != EINVAL && error != EROFS && error != ENOTSUP)
        throw FileError("Cannot write " + shownName + ": " + reasonText(error));
}

// Names are gathered before any is removed, so the listing is not changed while being read; each
// is checked again with lstat and removed only when it is a regular file, not a link. Answers the
// names removed.
std::vector<std::string> removeStaleReplacements(const std::string& directory) {
    std::vector<std::string> removed;
    DIR* d = ::opendir(directory.empty() ? "." : directory.c_str());
    if (d == nullptr)
        return removed;
    const std::string host = hostNameForFiles();
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(d)) {
        if (isStaleReplacement(entry->d_name, host))
            stale.push_back(entry->d_name);
    }
    ::closedir(d);
    for (const std::string& name : stale) {
        const std::string path = joinPath(directory, name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            removed.push_back(name);
    }
    return removed;
}

// Every failure in FileReplacement ends here: the hidden file is closed and removed before the
// throw, so the object has nothing left to clean up.
void FileReplacement::fail(int error) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    throw FileError("Cannot write " + path_ + ": " + reasonText(error));
}

// Only a name that does not exist as given is searched for; the first entry equal to it ignoring
// ASCII case wins, in readdir's order, so "Notes.INI" finds "notes.ini".
std::string resolveName(const std::string& path) {
    if (path.empty())
        return path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return path;
    const std::string dir = directoryOf(path);
    const std::string name = fileNameOf(path);
    if (name.empty())
        return path;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr)
        return path;
    std::string found;
    while (dirent* entry = ::readdir(d)) {
        if (equalsIgnoringAsciiCase(name, entry->d_name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(d);
    if (found.empty())
        return path;
    // With no folder in the path, the answer stays relative like the name given.
    return dir.empty() ? found : joinPath(dir, found);
}

// ("", "a") gives "a", ("/", "a") gives "/a", and ("x", "a") gives "x/a".
std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty())
        return name;
    if (directory.back() == '/')
        return directory + name;
    return directory + '/' + name;
}

// "/a" gives "/", "a" gives "" and "x/y/z" gives "x/y".
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string currentDirectory() {
    std::vector<char> buffer(PATH_MAX);
    // The buffer doubles while getcwd reports ERANGE; any other failure gives ".".
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

void enterDirectory(const std::string& path) {
    if (::chdir(path.c_str()) != 0)
        throw FileError("Cannot work in " + path + ": " + reasonText(errno));
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // Goes through resolveName, so a name differing in case still counts, and stat follows links
    // to a regular file.
    return ::stat(resolveName(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void copyFile(const std::string& source, const std::string& target, bool replace,
              TargetName naming) {
    const std::string from = resolveName(source);
    // TargetName::Exact takes the target as written; otherwise an existing file differing only in
    // letter case is the one replaced.
    const std::string to = naming == TargetName::Exact ? target : resolveName(target);
    // access follows links, so a link whose target is missing counts as no target.
    if (!replace && ::access(to.c_str(), F_OK) == 0)
        throw FileError("Cannot copy " + from + " to " + to + ": the target already exists");
    // O_NONBLOCK keeps the open from waiting on a FIFO; fstat then turns away anything but a
    // regular file.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        throw FileError("Cannot read " + from + ": " + reasonText(errno));
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        throw FileError("Cannot read " + from + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
    }
    try {
        // Writing through FileReplacement means a copy that fails leaves the target's old content
        // in place.
        FileReplacement out(to);
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw FileError("Cannot read " + from + ": " + reasonText(errno));
            if (got == 0)
                break;
            out.write(buffer, std::size_t(got));
        }
        out.commit();
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    // Iterative glob with one backtrack point: linear for patterns of one "*".
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        // "?" matches any one character; other characters compare ignoring ASCII case.
        if (p < pattern.size() &&
            (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end match nothing, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> findFiles(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> names;
    DIR* d = ::opendir(directory.empty() ? "." : directory.c_str());
    if (d == nullptr)
        return names;
    while (dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (wildcardMatch(pattern, name))
            names.push_back(name);
    }
    ::closedir(d);
    // Sorted bytewise, so the order does not depend on readdir.
    std::sort(names.begin(), names.end());
    return names;
}

void makeDirectory(const std::string& path) {
    // The new folder gets 0777 less the umask.
    if (::mkdir(path.c_str(), 0777) != 0)
        throw FileError("Cannot create directory " + path + ": " + reasonText(errno));
}

void deleteFile(const std::string& path) {
    const std::string name = resolveName(path);
    if (::unlink(name.c_str()) != 0)
        throw FileError("Cannot delete " + name + ": " + reasonText(errno));
}

} // namespace pelvan
