#include "platform/textfile.h"

#include "platform/fileio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelvan {

namespace {

constexpr std::size_t kBufferSize = 128 * 1024;

inline bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The first CR or LF in [p, stop), or stop. Sixteen bytes at a time where the
// processor allows, since reading lines is most of the work of every reader.
inline const char* findLineEnd(const char* p, const char* stop) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (stop - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (ends != 0)
            return p + __builtin_ctz(unsigned(ends));
        p += 16;
    }
#endif
    while (p != stop && !isLineEnd(*p))
        ++p;
    return p;
}

// Line ends in p[0..n): every CR, and every LF not directly after a CR. The
// byte before p[0] is given as `before`. Written as one branch-free pass so the
// compiler vectorises it.
std::size_t countLineEnds(const char* p, std::size_t n, char before) {
    if (n == 0)
        return 0;
    std::size_t ends = (p[0] == '\r') | ((p[0] == '\n') & (before != '\r'));
    for (std::size_t i = 1; i < n; ++i)
        ends += (p[i] == '\r') | ((p[i] == '\n') & (p[i - 1] != '\r'));
    return ends;
}

} // namespace

TextReader::TextReader(TextEnd end) : end_(end), buffer_(new char[kBufferSize]) {}

TextReader::~TextReader() {
    close();
}

bool TextReader::open(const std::string& path) {
    close();
    path_ = resolveName(path);
    // Without waiting: a pipe in a file's place must not block the opening.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Text comes from regular files only: a device or pipe in a file's place
    // (a link to /dev/zero) could be read for ever.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return false;
    }
    fd_ = fd;
    stamp_ = {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::int64_t(st.st_size),
              std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
    pos_ = len_ = 0;
    bufferOffset_ = readOffset_ = 0;
    textEnded_ = pendingLf_ = false;
    return true;
}

void TextReader::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void TextReader::rewind() {
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        throw FileError("Cannot read " + path_ + ": " + reasonText(fd_ < 0 ? EBADF : errno));
    pos_ = len_ = 0;
    bufferOffset_ = readOffset_ = 0;
    textEnded_ = pendingLf_ = false;
}

void TextReader::seek(const Position& at) {
    // A point within the bytes already read is taken from the buffer: stepping
    // back to the record just read must not read the file again.
    if (fd_ >= 0 && at.offset >= bufferOffset_ && at.offset <= bufferOffset_ + std::int64_t(len_)) {
        pos_ = std::size_t(at.offset - bufferOffset_);
        pendingLf_ = at.pendingLf;
        return;
    }
    if (fd_ < 0 || at.offset < 0 || ::lseek(fd_, off_t(at.offset), SEEK_SET) != off_t(at.offset))
        throw FileError("Cannot read " + path_ + ": " + reasonText(fd_ < 0 ? EBADF : errno));
    // The buffer is refilled from the offset: an end byte at or after it is
    // found again there.
    pos_ = len_ = 0;
    bufferOffset_ = readOffset_ = at.offset;
    textEnded_ = false;
    pendingLf_ = at.pendingLf;
}

bool TextReader::fill() {
    if (textEnded_ || fd_ < 0)
        return false;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.get(), kBufferSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw FileError("Cannot read " + path_ + ": " + reasonText(errno));
    pos_ = 0;
    len_ = std::size_t(got);
    bufferOffset_ = readOffset_;
    readOffset_ += got;
    if (got == 0) {
        textEnded_ = true;
        return false;
    }
    if (end_ == TextEnd::None)
        return true;
    const char endByte = end_ == TextEnd::CtrlZ ? '\x1a' : '\0';
    if (const void* stop = std::memchr(buffer_.get(), endByte, len_)) {
        len_ = std::size_t(static_cast<const char*>(stop) - buffer_.get());
        textEnded_ = true;
        return len_ > 0;
    }
    return true;
}

void TextReader::consumePendingLineFeed() {
    if (!pendingLf_)
        return;
    if (pos_ == len_ && !fill())
        return;
    pendingLf_ = false;
    if (buffer_[pos_] == '\n')
        ++pos_;
}

bool TextReader::atEnd() {
    consumePendingLineFeed();
    return pos_ == len_ && !fill();
}

bool TextReader::readLine(std::string& line) {
    line.clear();
    if (atEnd())
        return false;
    for (;;) {
        const char* start = buffer_.get() + pos_;
        const char* stop = buffer_.get() + len_;
        const char* p = findLineEnd(start, stop);
        line.append(start, p);
        if (p != stop) {
            pos_ = std::size_t(p - buffer_.get()) + 1;
            pendingLf_ = *p == '\r';
            return true;
        }
        pos_ = len_;
        if (!fill())
            return true; // last line without a line end
    }
}

bool TextReader::peekLineStart(char& first) {
    if (atEnd())
        return false;
    first = buffer_[pos_];
    return true;
}

std::size_t TextReader::skipLines(std::size_t n) {
    if (n == 0)
        return 0; // stays put: a LF still due after a CR keeps belonging to it
    std::size_t skipped = 0;
    // `prev` is the byte before the current position; a LF after a CR is part
    // of the CR's line end. '\n' stands for "at the start of a line".
    char prev = pendingLf_ ? '\r' : '\n';
    pendingLf_ = false;
    while (skipped < n && (pos_ < len_ || fill())) {
        const char* p = buffer_.get() + pos_;
        const std::size_t avail = len_ - pos_;
        const std::size_t ends = countLineEnds(p, avail, prev);
        if (skipped + ends < n) {
            // The wanted line lies beyond this buffer: skip it whole.
            skipped += ends;
            prev = buffer_[len_ - 1];
            pos_ = len_;
            continue;
        }
        for (std::size_t i = 0; i < avail; ++i) {
            const char c = p[i];
            const bool isEnd = c == '\r' || (c == '\n' && prev != '\r');
            prev = c;
            if (isEnd && ++skipped == n) {
                pos_ += i + 1;
                pendingLf_ = c == '\r';
                return n;
            }
        }
    }
    if (skipped < n && !isLineEnd(prev))
        ++skipped; // the last line had no line end
    return skipped;
}

std::size_t TextReader::countLines() {
    std::size_t ends = 0;
    char prev = pendingLf_ ? '\r' : '\n';
    pendingLf_ = false;
    while (pos_ < len_ || fill()) {
        ends += countLineEnds(buffer_.get() + pos_, len_ - pos_, prev);
        prev = buffer_[len_ - 1];
        pos_ = len_;
    }
    return ends + (isLineEnd(prev) ? 0 : 1);
}

std::vector<std::string> splitTextLines(const std::string& text, TextEnd end) {
    std::vector<std::string> lines;
    const char endByte = end == TextEnd::CtrlZ ? '\x1a' : '\0';
    std::size_t stop = end == TextEnd::None ? std::string::npos : text.find(endByte);
    if (stop == std::string::npos)
        stop = text.size();
    std::size_t i = 0;
    while (i < stop) {
        std::size_t j = i;
        while (j < stop && !isLineEnd(text[j]))
            ++j;
        lines.emplace_back(text, i, j - i);
        if (j < stop && text[j] == '\r' && j + 1 < stop && text[j + 1] == '\n')
            ++j;
        i = j + 1;
    }
    return lines;
}

std::vector<std::string> readTextLines(const std::string& path, TextEnd end) {
    TextReader reader(end);
    if (!reader.open(path))
        throw FileError("Cannot open " + resolveName(path) + ": " + reasonText(errno));
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line))
        lines.push_back(line);
    return lines;
}

std::string readFileBytes(const std::string& path) {
    const std::string name = resolveName(path);
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileError("Cannot open " + name + ": " + reasonText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError("Cannot open " + name + ": " +
                        (S_ISDIR(st.st_mode) ? reasonText(EISDIR) : "not a regular file"));
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            throw FileError("Cannot read " + name + ": " + reasonText(err));
        }
        if (got == 0)
            break;
        bytes.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return bytes;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    FileReplacement file(resolveName(path));
    file.write(bytes.data(), bytes.size());
    file.commit();
}

std::string withoutTextEnd(std::string line) {
    std::replace(line.begin(), line.end(), '\x1a', ' ');
    return line;
}

void writeTextLines(const std::string& path, const std::vector<std::string>& lines, TextEnd end) {
    std::string bytes;
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    if (end != TextEnd::None)
        std::replace(bytes.begin(), bytes.end(), end == TextEnd::CtrlZ ? '\x1a' : '\0', ' ');
    writeFileBytes(path, bytes);
}

} // namespace pelvan
