#include "platform/fileio.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

std::string reasonText(int errorNumber) { return std::strerror(errorNumber); }

void requireReplaceable(const std::string& path) {
    // QSaveFile follows a link to its target and renames a new file over it,
    // whatever the target is; as root that would replace a device node.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileError("Cannot write " + path + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
}

bool flushedWhole(QSaveFile& file) {
    // QSaveFile::commit() takes a buffer that reached the disk only in part
    // (a full disk, a file-size limit) for written, and would put the cut
    // copy in place of the old file; a flush reports the short write.
    errno = 0;
    return file.flush();
}

std::string writeFailure(const QSaveFile& file) {
    if (errno != 0)
        return reasonText(errno);
    return file.errorString().toStdString();
}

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
    return dir.empty() ? found : joinPath(dir, found);
}

std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty())
        return name;
    if (directory.back() == '/')
        return directory + name;
    return directory + '/' + name;
}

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

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(resolveName(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void copyFile(const std::string& source, const std::string& target, bool replace) {
    const std::string from = resolveName(source);
    const std::string to = resolveName(target);
    if (!replace && ::access(to.c_str(), F_OK) == 0)
        throw FileError("Cannot copy " + from + " to " + to + ": the target already exists");
    struct stat st {};
    if (::stat(from.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileError("Cannot read " + from + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
    requireReplaceable(to);

    QFile in(QString::fromLocal8Bit(from));
    if (!in.open(QIODevice::ReadOnly))
        throw FileError("Cannot read " + from + ": " + in.errorString().toStdString());
    QSaveFile out(QString::fromLocal8Bit(to));
    if (!out.open(QIODevice::WriteOnly))
        throw FileError("Cannot write " + to + ": " + out.errorString().toStdString());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            throw FileError("Cannot read " + from + ": " + in.errorString().toStdString());
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            const std::string why = writeFailure(out);
            out.cancelWriting();
            throw FileError("Cannot write " + to + ": " + why);
        }
    }
    if (!flushedWhole(out)) {
        const std::string why = writeFailure(out);
        out.cancelWriting();
        throw FileError("Cannot write " + to + ": " + why);
    }
    if (!out.commit())
        throw FileError("Cannot write " + to + ": " + out.errorString().toStdString());
}

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    // Iterative glob with one backtrack point: linear for patterns of one "*".
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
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
    std::sort(names.begin(), names.end());
    return names;
}

void makeDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0)
        throw FileError("Cannot create directory " + path + ": " + reasonText(errno));
}

void deleteFile(const std::string& path) {
    const std::string name = resolveName(path);
    if (::unlink(name.c_str()) != 0)
        throw FileError("Cannot delete " + name + ": " + reasonText(errno));
}

} // namespace pelvan
