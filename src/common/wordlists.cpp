#include "common/wordlists.h"

#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"

namespace pelvan {

namespace {

// Draws that land on comment lines before the file is checked for holding any
// other line at all.
constexpr int kCommentDrawsBeforeCheck = 64;

bool holdsEntry(TextReader& reader) {
    reader.rewind();
    char first = 0;
    while (reader.peekLineStart(first)) {
        if (first != '#')
            return true;
        reader.skipLines(1);
    }
    return false;
}

} // namespace

std::string pickRandomLine(const std::string& path, bool reseedFirst) {
    TextReader reader;
    if (!reader.open(path))
        return " ";
    const std::size_t n = reader.countLines();
    if (n == 0)
        return "";
    reader.rewind();
    RandomSource& random = randomSource();
    if (reseedFirst)
        random.reseedFromClock();

    std::size_t current = 0; // index of the line the reader stands at
    int commentDraws = 0;
    for (;;) {
        const auto k = std::size_t(random.randomBelow(int(n)));
        // Going forward from where the reader stands reaches the same line as
        // reading again from the top, with less reading.
        if (k < current) {
            reader.rewind();
            current = 0;
        }
        current += reader.skipLines(k - current);
        char first = 0;
        if (current != k || !reader.peekLineStart(first))
            throw FileError("Cannot read " + reader.path() +
                            ": the file changed while it was read");
        if (first != '#') {
            std::string line;
            reader.readLine(line);
            return line;
        }
        if (++commentDraws == kCommentDrawsBeforeCheck) {
            if (!holdsEntry(reader))
                throw FileError(reader.path() +
                                " holds only comment lines, nothing to choose from");
            reader.rewind();
            current = 0;
        }
        random.reseedFromClock();
    }
}

std::string lettersOnly(const std::string& s) {
    std::string letters;
    letters.reserve(s.size());
    for (char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            letters += c;
    }
    return letters;
}

bool matchesSearch(const std::string& needle, const std::string& field) {
    if (equalsIgnoringAsciiCase(needle, field))
        return true;
    if (needle.empty())
        return false; // an empty needle matches only an empty field
    return asciiLowered(lettersOnly(field)).find(needle) != std::string::npos;
}

bool canOpenFile(const std::string& path) {
    TextReader reader;
    return reader.open(path);
}

} // namespace pelvan
