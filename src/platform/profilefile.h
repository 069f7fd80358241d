#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelvan {

// A sectioned key=value file ("[Section]" lines, then "Key=Value" lines).
// Section and key names match ignoring ASCII letter case; lines the class does
// not understand are kept as they are. Every write reads the file afresh and
// replaces it atomically, so nothing is cached between operations.
class ProfileFile {
public:
    explicit ProfileFile(std::string path);
    virtual ~ProfileFile() = default;

    const std::string& FileName() const { return path_; }

    // At most this many characters of a value are returned.
    static constexpr std::size_t kMaxValueLength = 1023;

    std::string readString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue) const;
    // "0x..."/"0X..." (longer than two characters) is hexadecimal; otherwise a
    // decimal number, a leading "$" marking hexadecimal. Anything else, and an
    // absent key, gives the default.
    int readInteger(const std::string& section, const std::string& ident, int defaultValue) const;
    bool readBool(const std::string& section, const std::string& ident, bool defaultValue) const;

    // One value to write: `ident` in `section`.
    struct Entry {
        std::string section;
        std::string ident;
        std::string value;
    };

    // Throws FileError("Unable to write to <file>") when the file cannot be
    // written; the file on disk is then unchanged.
    void writeString(const std::string& section, const std::string& ident,
                     const std::string& value);
    // Writes the entries in order as writeString would, in one replacement of
    // the file: every entry reaches the disk or none does. A file that holds
    // them all already is left as it is.
    void writeStrings(const std::vector<Entry>& entries);
    void writeInteger(const std::string& section, const std::string& ident, int value);
    void writeBool(const std::string& section, const std::string& ident, bool value);

    // A boolean as writeBool stores it: "1" or "0".
    static std::string boolValue(bool value) { return value ? "1" : "0"; }

    // Parses an integer by the rules of readInteger; false when it is not one.
    static bool parseInteger(const std::string& text, int& value);

private:
    std::vector<std::string> readLines() const;

    std::string path_;
};

} // namespace pelvan
