#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelvan {

inline char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
inline char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// `text` with its ASCII capitals made small.
inline std::string asciiLowered(std::string text) {
    for (char& c : text)
        c = asciiLower(c);
    return text;
}

// `text` without the blanks and tabs at either end.
inline std::string trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// True when a and b are equal once ASCII letter case is ignored.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The byte that ends a text before the file's physical end. Data files end at
// byte 26 (Ctrl-Z); the list of lists ends at a zero byte instead, and there a
// byte 26 is an ordinary character. Files the program keeps for itself (the
// configuration, the saved tree) end only at their physical end, so every
// byte of them is kept.
enum class TextEnd { CtrlZ, Nul, None };

// Streaming reader of 8-bit text lines. CR, LF and CR LF each end a line; the
// last line needs no line end; an empty file has no lines and a file holding
// only a line end has one empty line. Nothing is held beyond a fixed buffer and
// the line being read, so files of any size stream through.
class TextReader final {
public:
    // Which file is open and in what state: a file replaced by another (a save
    // renames a new copy into place) has another inode; one edited in place has
    // another size or modification time.
    struct FileStamp {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        std::int64_t mtimeSec = 0;
        std::int64_t mtimeNsec = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // A point between two lines to come back to: the byte offset of the next
    // line in the file, and whether the line before ended with a CR whose LF
    // (when one follows at `offset`) still belongs to that line end and is to
    // be skipped. Valid only for the file it was taken in, unchanged.
    struct Position {
        std::int64_t offset = 0;
        bool pendingLf = false;
        bool operator==(const Position&) const = default;
    };

    explicit TextReader(TextEnd end = TextEnd::CtrlZ);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Opens a file (name resolved by resolveName). False when it cannot be
    // opened for reading; only a regular file can be opened (a directory, a
    // device or a pipe cannot).
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // The open file as it was when opened.
    const FileStamp& stamp() const { return stamp_; }

    // Goes back to the first line. Throws FileError when the file cannot be
    // read again.
    void rewind();

    // Where the next line begins; seek() returns there, so that the lines read
    // after it are those read after position() was taken. Throws FileError
    // when the file cannot be read.
    Position position() const { return {bufferOffset_ + std::int64_t(pos_), pendingLf_}; }
    void seek(const Position& at);

    // Reads the next line without its line end. False at the end of the text.
    // Throws FileError on a read error.
    bool readLine(std::string& line);

    // Reads the first character of the next line; false when there is no next
    // line. The line is not consumed: readLine or skipLines(1) follow.
    bool peekLineStart(char& first);

    // Skips up to n lines; returns how many were skipped.
    std::size_t skipLines(std::size_t n);

    // Counts the lines from here to the end of the text, consuming them.
    std::size_t countLines();

private:
    bool fill();
    bool atEnd();
    void consumePendingLineFeed();

    int fd_ = -1;
    std::string path_;
    TextEnd end_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::int64_t bufferOffset_ = 0; // the file offset of buffer_[0]
    std::int64_t readOffset_ = 0;   // the file offset the next read starts at
    FileStamp stamp_;
    bool textEnded_ = false; // the end byte or the physical end was reached
    bool pendingLf_ = false; // a CR ended the last line; a LF right after it belongs to it
};

// All lines of a text file. Throws FileError naming the file when it cannot be
// opened or read.
std::vector<std::string> readTextLines(const std::string& path, TextEnd end = TextEnd::CtrlZ);

// Splits text held in memory by the same rule.
std::vector<std::string> splitTextLines(const std::string& text, TextEnd end = TextEnd::CtrlZ);

// A line for a file read up to its byte 26, written other than through
// writeTextLines(): that byte would end the text there when the file is read
// back, losing every line after it, so it is written as a blank. Every other
// byte stays as it is.
std::string withoutTextEnd(std::string line);

// Replaces a whole file atomically with the given lines, each ending CR LF,
// for a file read back up to `end`: the byte that would end the text there
// (26, or a zero byte) is written as a blank, so no line after it is lost.
// Throws FileError naming the file and the reason; the old file then stays.
void writeTextLines(const std::string& path, const std::vector<std::string>& lines,
                    TextEnd end = TextEnd::CtrlZ);

// Replaces a whole file atomically with the given bytes. Throws FileError.
void writeFileBytes(const std::string& path, const std::string& bytes);

// The whole content of a file as bytes. Throws FileError.
std::string readFileBytes(const std::string& path);

} // namespace pelvan
