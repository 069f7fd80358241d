/*
 * Reads and writes INI-style settings files line by line. A value is found by scanning the lines
 * for the first section of the given name, then the first key in it, with ASCII letter case
 * ignored. A write reads every line, edits or adds only the entries given and writes the whole
 * list back, so comments and lines it cannot parse survive. Reads fall back to the default value
 * when the file or the key cannot be read; writes turn every failure into one "Unable to write to"
 * message. Integers are decimal or hexadecimal ("0x" or "$") and checked against the 32-bit range.
 */
#include "platform/profilefile.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <QDir>
#include <QString>

#include <cstdint>
#include <limits>

namespace pelvan {

namespace {

// The section name of a "[name]" line, or false.
bool sectionHeader(const std::string& line, std::string& name) {
    // A header must begin with "[" after blanks; text after the "]" is ignored, so "[Main] ; note"
    // names "Main", and "[]" names the empty section.
    const std::string t = trimmedBlanks(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    const auto close = t.find(']');
    if (close == std::string::npos)
        return false;
    name = trimmedBlanks(t.substr(1, close - 1));
    return true;
}

// Splits a "key=value" line; false for lines without "=".
bool keyLine(const std::string& line, std::string& key, std::string& value) {
    // The split is at the first "=", so "a=b=c" gives the key "a" and the value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = trimmedBlanks(line.substr(0, eq));
    value = trimmedBlanks(line.substr(eq + 1));
    return true;
}

// Indexes into the line list, signed so that -1 can mean not found.
struct Location {
    std::ptrdiff_t sectionLine = -1; // the "[section]" line
    std::ptrdiff_t keyLine = -1;     // the key's line within it
    std::ptrdiff_t lastContent = -1; // the section's last non-blank line
};

Location locate(const std::vector<std::string>& lines, const std::string& section,
                const std::string& ident) {
    Location where;
    bool inside = false;
    // The scan stops at the first header after the matching section, so a key in a later section
    // of the same name is never read or written.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name, key, value;
        if (sectionHeader(lines[i], name)) {
            if (inside)
                break; // only the first section of that name counts
            if (equalsIgnoringAsciiCase(name, section)) {
                inside = true;
                where.sectionLine = where.lastContent = std::ptrdiff_t(i);
            }
            continue;
        }
        if (!inside)
            continue;
        if (!trimmedBlanks(lines[i]).empty())
            where.lastContent = std::ptrdiff_t(i);
        // Only the first matching key in the section counts; later duplicates stay in the file
        // untouched.
        if (where.keyLine < 0 && keyLine(lines[i], key, value) &&
            equalsIgnoringAsciiCase(key, ident))
            where.keyLine = std::ptrdiff_t(i);
    }
    return where;
}

// Puts `entry` into the file's lines: over the key's line, else after the
// section's last line, else in a section of its own at the end.
void setEntry(std::vector<std::string>& lines, const ProfileFile::Entry& entry) {
    std::string line = entry.ident + "=" + entry.value;
    const Location where = locate(lines, entry.section, entry.ident);
    if (where.keyLine >= 0) {
        lines[std::size_t(where.keyLine)] = std::move(line);
    } else if (where.sectionLine >= 0) {
        // Inserting after the last non-blank line keeps blank separator lines below the new key:
        // with "[A]", "x=1", "", "[B]", a new "y=2" lands at index 2, before the blank line.
        lines.insert(lines.begin() + where.lastContent + 1, std::move(line));
    } else {
        // A new section is set off by one blank line, unless the file is empty or already ends in
        // a blank line.
        if (!lines.empty() && !trimmedBlanks(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + entry.section + "]");
        lines.push_back(std::move(line));
    }
}

// Returns 0 to 15, or -1 for a non-digit. Decimal parsing reuses it and rejects digits at or above
// the base, so "1a" fails in base 10.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = asciiLower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

std::vector<std::string> ProfileFile::readLines() const {
    // Every byte counts: a write keeps the lines it does not understand, so an
    // end-of-file mark must not hide (and a write drop) what follows it.
    TextReader reader(TextEnd::None);
    std::vector<std::string> lines;
    if (!reader.open(path_))
        return lines;
    std::string line;
    while (reader.readLine(line))
        lines.push_back(line);
    return lines;
}

std::string ProfileFile::readString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue) const {
    std::vector<std::string> lines;
    try {
        lines = readLines();
    } catch (const FileError&) {
        // The default is capped at kMaxValueLength too, like a value read from the file.
        return defaultValue.substr(0, kMaxValueLength);
    }
    const Location where = locate(lines, section, ident);
    if (where.keyLine < 0)
        return defaultValue.substr(0, kMaxValueLength);
    std::string key, value;
    keyLine(lines[std::size_t(where.keyLine)], key, value);
    return value.substr(0, kMaxValueLength);
}

// Accepts "0x1F", "$1F", "-$10", "+12" and "-7". "0x" alone falls to the decimal branch and fails
// on the "x", and "-0x10" fails because a sign only goes with "$" or decimal digits.
bool ProfileFile::parseInteger(const std::string& text, int& value) {
    std::size_t i = 0;
    int base = 10;
    bool negative = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    } else {
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        if (i < text.size() && text[i] == '$') {
            base = 16;
            ++i;
        }
    }
    // No digits at all ("", "-", "$", "+$") is not a number.
    if (i == text.size())
        return false;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
        // Stopping as soon as the value passes 32 bits keeps the 64-bit sum from overflowing on
        // long inputs.
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    if (base == 16) {
        // Hexadecimal covers the whole 32-bit pattern ("$FFFFFFFF" is -1). A
        // minus sign negates the pattern in 32 bits, so "-$80000000" is the
        // smallest integer instead of an overflow.
        const auto bits = std::uint32_t(magnitude);
        value = int(negative ? 0u - bits : bits);
        return true;
    }
    // A minus sign allows a magnitude one larger: "-2147483648" parses, while "2147483648" fails.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::int64_t(std::numeric_limits<int>::max());
    if (std::int64_t(magnitude) > limit)
        return false;
    // The negation is done in 64 bits before narrowing, so the smallest int does not overflow.
    value = negative ? int(-std::int64_t(magnitude)) : int(magnitude);
    return true;
}

int ProfileFile::readInteger(const std::string& section, const std::string& ident,
                             int defaultValue) const {
    int value = 0;
    // With "" as the default, a missing key yields text that parseInteger rejects, so both an
    // absent and an unparsable value return defaultValue.
    return parseInteger(readString(section, ident, ""), value) ? value : defaultValue;
}

bool ProfileFile::readBool(const std::string& section, const std::string& ident,
                           bool defaultValue) const {
    // Any nonzero integer reads as true; text that is not a number such as "yes" gives the
    // default.
    return readInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void ProfileFile::writeString(const std::string& section, const std::string& ident,
                              const std::string& value) {
    writeStrings({{section, ident, value}});
}

// All entries are applied to one read of the lines and written in one go, so a batch costs a
// single file replacement.
void ProfileFile::writeStrings(const std::vector<Entry>& entries) {
    const std::string failure = "Unable to write to " + path_;
    std::vector<std::string> lines;
    try {
        lines = readLines();
    } catch (const FileError&) {
        throw FileError(failure);
    }
    const std::vector<std::string> before = lines;
    for (const Entry& entry : entries)
        setEntry(lines, entry);
    // The file holds these values already: a write would only cost a sync.
    if (lines == before && fileExists(path_))
        return;
    const std::string dir = directoryOf(path_);
    // mkpath creates every missing folder level of the path, not just the last one.
    if (!dir.empty() && !directoryExists(dir) && !QDir().mkpath(QString::fromLocal8Bit(dir)))
        throw FileError(failure);
    try {
        // Written with the same TextEnd::None that readLines reads with, so no end mark is added
        // that a later read would stop at.
        writeTextLines(path_, lines, TextEnd::None);
    } catch (const FileError&) {
        throw FileError(failure);
    }
}

void ProfileFile::writeInteger(const std::string& section, const std::string& ident, int value) {
    // std::to_string gives plain decimal ("-5"), which parseInteger reads back unchanged.
    writeString(section, ident, std::to_string(value));
}

void ProfileFile::writeBool(const std::string& section, const std::string& ident, bool value) {
    writeString(section, ident, boolValue(value));
}

} // namespace pelvan
