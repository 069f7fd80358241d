/*
 * Saves and restores the brainstormer's twelve chooser texts and its output in the configuration
 * file's [Brainstorm] section. Chooser texts go under List1 to List12, quoted so their outer
 * blanks survive. The output is escaped onto one line, cut into 1000-byte parts Output1 to
 * OutputN, and counted under "Output Parts". Reading rejoins, unquotes and unescapes those parts.
 * Any value the file lacks stays as the caller's shown state.
 */
#include "brainstorm/brainstormstate.h"

#include "common/settings.h"

namespace pelvan {

namespace {

constexpr const char* kSection = "Brainstorm";
constexpr const char* kOutputParts = "Output Parts";
// A value longer than the profile file reads back is cut into parts of this
// many bytes.
constexpr std::size_t kPartLength = 1000;

std::string listKey(std::size_t index) {
    return "List" + std::to_string(index + 1);
}

std::string outputKey(int part) {
    return "Output" + std::to_string(part);
}

// Profile values lose their outer blanks: a kept value is quoted.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string unquoted(const std::string& value) {
    // One pair of quotes is removed only when both ends have one; a lone quote or unquoted text is
    // kept as read.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The output's lines on one line: backslash, CR and LF escaped.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        // Any other escaped character yields itself, so "\\\\" gives one backslash.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

} // namespace

BrainstormState readBrainstormState(const ConfigFile& ini, BrainstormState shown) {
    // A key that is missing reads as this, which no quoted value is.
    const std::string missing = "\n";
    for (std::size_t i = 0; i < shown.lists.size(); ++i) {
        const std::string value = ini.readString(kSection, listKey(i), missing);
        if (value != missing)
            shown.lists[i] = unquoted(value);
    }
    // -1 means the count is missing, and the shown output then stays; 0 means an output that held
    // no line.
    const int parts = ini.readInteger(kSection, kOutputParts, -1);
    if (parts == 0) {
        shown.output.reset();
    } else if (parts > 0) {
        std::string text;
        for (int part = 1; part <= parts; ++part)
            text += unquoted(ini.readString(kSection, outputKey(part), ""));
        shown.output = unescaped(text);
    }
    return shown;
}

void writeBrainstormState(ConfigFile& ini, const BrainstormState& state) {
    std::vector<ProfileFile::Entry> entries;
    for (std::size_t i = 0; i < state.lists.size(); ++i)
        entries.push_back({kSection, listKey(i), quoted(state.lists[i])});
    std::vector<std::string> parts;
    if (state.output) {
        const std::string text = escaped(*state.output);
        // The at == 0 test writes one empty part for an empty text, so an output of one empty line
        // is saved as 1 part and is not read back as no output. A 2500-byte escaped text gives
        // parts of 1000, 1000 and 500 bytes.
        for (std::size_t at = 0; at == 0 || at < text.size(); at += kPartLength)
            parts.push_back(text.substr(at, kPartLength));
    }
    entries.push_back({kSection, kOutputParts, std::to_string(parts.size())});
    for (std::size_t part = 0; part < parts.size(); ++part)
        entries.push_back({kSection, outputKey(int(part) + 1), quoted(parts[part])});
    ini.writeStrings(entries);
}

} // namespace pelvan
