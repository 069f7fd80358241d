#include "research/groupfiles.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

// Alphabetical: ASCII letter case ignored, ties in byte order so the order is
// total and does not depend on the directory search.
bool alphabeticallyBefore(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return asciiLower(c); };
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) == lower(y); });
    if (ia == a.end() || ib == b.end()) {
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    }
    return static_cast<unsigned char>(lower(*ia)) < static_cast<unsigned char>(lower(*ib));
}

// The name of a group's file, refused when it would leave the working
// directory.
const std::string& checkedGroupName(const std::string& name) {
    const std::string problem = groupNameProblem(name);
    if (!problem.empty())
        throw FileError(problem);
    return name;
}

// Where the path part of the entry at `start` ends: at its first "#"
// (`hash`) unless that names no document and the text before a later " #" of
// its line (which ends at `lineEnd`) does.
std::size_t pathEnd(std::string_view text, std::size_t start, std::size_t hash, std::size_t lineEnd,
                    const std::function<bool(std::string_view)>& isDocument) {
    std::size_t later = text.find(" #", hash + 1);
    if (later >= lineEnd || isDocument(text.substr(start, hash - start)))
        return hash;
    for (; later < lineEnd; later = text.find(" #", later + 1)) {
        if (isDocument(text.substr(start, later + 1 - start)))
            return later + 1;
    }
    return hash;
}

} // namespace

std::vector<std::string> listGroups(const std::string& directory) {
    std::vector<std::string> names = findFiles(directory, kGroupPattern);
    std::erase_if(names, [&](const std::string& name) {
        return directoryExists(directory.empty() ? name : joinPath(directory, name));
    });
    std::sort(names.begin(), names.end(), alphabeticallyBefore);
    return names;
}

bool namesDocument(std::string_view pathPart) {
    while (!pathPart.empty() && pathPart.back() == ' ')
        pathPart.remove_suffix(1);
    if (pathPart.empty() || pathPart.find('\0') != std::string_view::npos)
        return false;
    struct stat st {};
    return ::stat(std::string(pathPart).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<GroupEntry> parseGroupEntries(std::string_view text,
                                          const std::function<bool(std::string_view)>& isDocument) {
    if (const auto eof = text.find('\x1a'); eof != std::string_view::npos)
        text = text.substr(0, eof);
    std::vector<GroupEntry> entries;
    std::size_t pos = 0;
    while (pos < text.size()) {
        GroupEntry entry;
        const std::size_t hash = text.find('#', pos);
        if (hash == std::string_view::npos) {
            entry.path.assign(text.substr(pos));
            entries.push_back(std::move(entry));
            break;
        }
        std::size_t end = text.find_first_of("\r\n", hash + 1);
        if (end == std::string_view::npos)
            end = text.size();
        const std::size_t split = isDocument ? pathEnd(text, pos, hash, end, isDocument) : hash;
        entry.path.assign(text.substr(pos, split - pos));
        entry.description.assign(text.substr(split + 1, end - split - 1));
        pos = end;
        if (pos < text.size()) // step over CR LF, CR or LF
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<GroupEntry> readGroupEntries(const std::string& groupName) {
    return parseGroupEntries(readFileBytes(checkedGroupName(groupName)), namesDocument);
}

std::string groupEntryLine(const std::string& path, const std::string& description) {
    std::string line;
    line.reserve(path.size() + description.size() + 4);
    line += path;
    line += " #";
    line += description;
    line += "\r\n";
    return withoutTextEnd(std::move(line));
}

GroupAppender::GroupAppender(const std::string& groupName)
    : name_(resolveName(checkedGroupName(groupName))) {
    fd_ = ::open(name_.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw FileError("Cannot open " + name_ + " for appending: " + reasonText(errno));
    // A group is a text file: an entry written to a device or pipe would be
    // gone (or wait for ever).
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw FileError("Cannot open " + name_ + " for appending: not a regular file");
    }
}

GroupAppender::~GroupAppender() {
    if (fd_ >= 0)
        ::close(fd_);
}

void GroupAppender::append(const std::string& path, const std::string& description) {
    off_t size = ::lseek(fd_, 0, SEEK_END);
    if (size < 0)
        throw FileError("Cannot write " + name_ + ": " + reasonText(errno));

    // Appending to a text file writes over its end-of-file mark (byte 26):
    // the text ends at the first one wherever it stands, so an entry behind
    // it would never be read. The bytes from the mark on are kept aside and
    // put back when the entry cannot be written.
    std::string cut;
    char chunk[16 * 1024];
    for (off_t at = 0; at < size;) {
        const ssize_t got = ::pread(fd_, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError("Cannot read " + name_ + ": " + reasonText(errno));
        if (got == 0)
            break;
        if (const void* mark = std::memchr(chunk, '\x1a', std::size_t(got))) {
            const off_t markAt = at + (static_cast<const char*>(mark) - chunk);
            cut.resize(std::size_t(size - markAt));
            if (::pread(fd_, cut.data(), cut.size(), markAt) != ssize_t(cut.size()))
                throw FileError("Cannot read " + name_ + ": " + reasonText(errno));
            size = markAt;
            if (::ftruncate(fd_, size) != 0)
                throw FileError("Cannot write " + name_ + ": " + reasonText(errno));
            break;
        }
        at += got;
    }
    // A last line without a line end (a file made in another editor) is ended
    // first, so the new entry starts a line of its own.
    std::string bytes;
    char last = '\n';
    if (size > 0 && ::pread(fd_, &last, 1, size - 1) == 1 && last != '\r' && last != '\n')
        bytes = "\r\n";
    bytes += groupEntryLine(path, description);

    // Bytes that cannot be written whole (or synced) are taken back, and an
    // end mark written over comes back, so the group is left as it was.
    const auto failed = [&](int err) {
        [[maybe_unused]] const int undone = ::ftruncate(fd_, size);
        if (!cut.empty()) {
            [[maybe_unused]] const ssize_t back = ::write(fd_, cut.data(), cut.size());
        }
        return FileError("Cannot write " + name_ + ": " + reasonText(err));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            throw failed(wrote < 0 ? errno : EIO);
        done += std::size_t(wrote);
    }
    // A filed entry is on the disk before the filing is done, so a power cut
    // right after it cannot lose it.
    while (::fsync(fd_) != 0) {
        if (errno != EINTR)
            throw failed(errno);
    }
}

std::vector<std::string> loadGroupText(const std::string& groupName) {
    return readTextLines(checkedGroupName(groupName));
}

void saveGroupText(const std::string& fileName, const std::vector<std::string>& lines) {
    writeTextLines(checkedGroupName(fileName), lines);
}

std::optional<std::string> groupReplacedBy(const std::string& fileName,
                                           const std::string& editedGroup) {
    if (!groupNameProblem(fileName).empty())
        return std::nullopt;
    const std::string target = resolveName(fileName);
    struct stat replaced {};
    if (::stat(target.c_str(), &replaced) != 0 || !S_ISREG(replaced.st_mode))
        return std::nullopt;
    // The edited group saved under its own name (in any letters, or through
    // a link) replaces nothing else.
    struct stat edited {};
    if (!editedGroup.empty() && ::stat(resolveName(editedGroup).c_str(), &edited) == 0 &&
        edited.st_dev == replaced.st_dev && edited.st_ino == replaced.st_ino)
        return std::nullopt;
    return target;
}

std::string newGroupFileName(const std::string& typedName) {
    return typedName + ".pxt";
}

namespace {

bool hasGroupExtension(const std::string& name) {
    return name.size() > 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".pxt");
}

} // namespace

std::string groupDisplayName(const std::string& fileName) {
    return hasGroupExtension(fileName) ? fileName.substr(0, fileName.size() - 4) : fileName;
}

std::string editedGroupFileName(const std::string& typedName, const std::string& editedGroup) {
    if (typedName == groupDisplayName(editedGroup))
        return editedGroup;
    if (hasGroupExtension(typedName) || !groupNameProblem(typedName).empty())
        return typedName;
    return newGroupFileName(typedName);
}

std::string groupNameProblem(const std::string& fileName) {
    if (fileName.empty())
        return "Please type a name for the group.";
    if (fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return "\"" + fileName +
               "\" cannot be the name of a group: a group is a file in the working directory, "
               "so its name may not hold \"/\" or be \".\" or \"..\".";
    return {};
}

bool deleteGroup(const std::string& groupName) {
    if (!groupNameProblem(groupName).empty())
        return false;
    try {
        deleteFile(groupName);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

} // namespace pelvan
