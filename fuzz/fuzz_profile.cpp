// The profile file (pelvan.ini): any file reads without harm; a value written
// reads back as written while every other value of the file stays as it read
// before; integers and switches round-trip; the settings record written back
// reads back the same.
//
// Input: the file's bytes, optionally followed by 0xFF and a recipe that picks
// the section, key and value written.

#include "fuzzsupport.h"

#include "platform/fileio.h"
#include "platform/profilefile.h"
#include "platform/textfile.h"
#include "common/settings.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

const std::string kFile = "config/pelvan.ini";

std::string trimmedBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Drops the bytes a name or value cannot hold in this format, then the blanks
// around it (a profile file does not keep them).
std::string holdable(std::string s, std::string_view forbidden) {
    std::erase_if(s, [&](char c) {
        return c == '\r' || c == '\n' || c == '\x1a' || forbidden.find(c) != std::string_view::npos;
    });
    return trimmedBlanks(s);
}

void addUnique(std::vector<std::string>& list, std::string s, std::size_t limit) {
    if (list.size() < limit && std::find(list.begin(), list.end(), s) == list.end())
        list.push_back(std::move(s));
}

using Snapshot = std::map<std::pair<std::string, std::string>, std::string>;

Snapshot readAll(const ProfileFile& ini, const std::vector<std::string>& sections,
                 const std::vector<std::string>& keys) {
    Snapshot values;
    for (const auto& s : sections) {
        for (const auto& k : keys) {
            const std::string v = ini.readString(s, k,
                                                 "\x01"
                                                 "default");
            FUZZ_CHECK(v.size() <= ProfileFile::kMaxValueLength, "value longer than the limit");
            FUZZ_CHECK(v.find_first_of("\r\n") == std::string::npos, "a value holds a line end");
            values[{s, k}] = v;
        }
    }
    return values;
}

void checkWrite(ProfileFile& ini, const std::vector<std::string>& sections,
                const std::vector<std::string>& keys, const std::string& section,
                const std::string& key, const std::string& value) {
    const Snapshot before = readAll(ini, sections, keys);
    const std::string fileBefore = getFile(kFile);
    ini.writeString(section, key, value);
    const std::string context = "file " + shown(fileBefore) + "\nwrote [" + shown(section) + "] " +
                                shown(key) + "=" + shown(value) + "\nfile now " +
                                shown(getFile(kFile));
    const std::string back = ini.readString(section, key,
                                            "\x01"
                                            "default");
    FUZZ_CHECK(back == value.substr(0, ProfileFile::kMaxValueLength),
               context + "\nread back " + shown(back));
    const Snapshot after = readAll(ini, sections, keys);
    for (const auto& [where, was] : before) {
        if (equalsIgnoringAsciiCase(where.first, section) &&
            equalsIgnoringAsciiCase(where.second, key))
            continue;
        FUZZ_CHECK(after.at(where) == was, context + "\n[" + shown(where.first) + "] " +
                                               shown(where.second) + " was " + shown(was) +
                                               ", now " + shown(after.at(where)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("profile", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = bytesOf(data, size);
    const std::string recipeBytes = takeRecipe(input);
    putFile(kFile, input);
    ConfigFile ini(kFile);

    // The names the file holds, and the program's own.
    std::vector<std::string> sections, keys;
    for (const std::string& line : splitTextLines(input)) {
        const std::string t = trimmedBlanks(line);
        if (!t.empty() && t[0] == '[' && t.find(']') != std::string::npos)
            addUnique(sections, trimmedBlanks(t.substr(1, t.find(']') - 1)), 4);
        else if (const auto eq = line.find('='); eq != std::string::npos)
            addUnique(keys, trimmedBlanks(line.substr(0, eq)), 4);
    }
    for (const char* s : {"Paths", "Options"})
        addUnique(sections, s, 6);
    for (const char* k : {"Main Path", "Traits"})
        addUnique(keys, k, 6);

    // Integers, switches and font entries read by the program's rules (every
    // read reads the file afresh, so a few names suffice).
    for (std::size_t si = 0; si < sections.size() && si < 3; ++si) {
        for (std::size_t ki = 0; ki < keys.size() && ki < 3; ++ki) {
            const std::string& s = sections[si];
            const std::string& k = keys[ki];
            int parsed = 0;
            const bool isNumber = ProfileFile::parseInteger(ini.readString(s, k, ""), parsed);
            FUZZ_CHECK(ini.readInteger(s, k, -77) == (isNumber ? parsed : -77), "ReadInteger");
            FUZZ_CHECK(ini.readBool(s, k, true) == (isNumber ? parsed != 0 : true), "ReadBool");
            FontSetting font;
            const FontSetting unchanged = font;
            ini.readFont(s, k, font);
            if (!decodeFontEntry(ini.readString(s, k, "")))
                FUZZ_CHECK(font == unchanged, "an invalid entry changed the font");
        }
    }

    // The settings record, written back, reads back the same.
    Settings first;
    readMainPath(ini, first);
    readSettings(ini, first);
    writeSettings(ini, first);
    Settings second;
    readMainPath(ini, second);
    readSettings(ini, second);
    FUZZ_CHECK(first == second, "settings changed by writing them back; file " + shown(input));

    // A value written reads back; nothing else changes.
    putFile(kFile, input);
    Recipe recipe(reinterpret_cast<const std::uint8_t*>(recipeBytes.data()), recipeBytes.size());
    const std::size_t si = recipe.byte();
    const std::size_t ki = recipe.byte();
    std::string section = si % 4 == 3 ? recipe.text(24) : sections[si % sections.size()];
    std::string key = ki % 4 == 3 ? recipe.text(24) : keys[ki % keys.size()];
    std::string value = recipe.empty() ? "written value" : recipe.text(1100);
    section = holdable(section, "]");
    key = holdable(key, "=");
    while (!key.empty() && key[0] == '[') // a "[" line is a section header
        key = trimmedBlanks(key.substr(1));
    value = holdable(value, "");
    checkWrite(ini, sections, keys, section, key, value);

    // Integers and switches round-trip.
    const int number = int(std::uint32_t(recipe.byte()) << 24 | std::uint32_t(recipe.byte()) << 16 |
                           std::uint32_t(recipe.byte()) << 8 | recipe.byte());
    ini.writeInteger(section, key, number);
    FUZZ_CHECK(ini.readInteger(section, key, number ^ 1) == number, std::to_string(number));
    ini.writeBool(section, key, number & 1);
    FUZZ_CHECK(ini.readBool(section, key, !(number & 1)) == bool(number & 1), "ReadBool");
    int parsed = 0;
    FUZZ_CHECK(ProfileFile::parseInteger(std::to_string(number), parsed) && parsed == number,
               std::to_string(number));
    return 0;
}
