// Saving a notebook record: for any well-formed record file (records of one
// shape, each ended by "#", the last by "##", with CR LF, LF or CR line ends,
// the last line end possibly missing), saving record k changes record k only:
// the new file is exactly the old records with record k replaced (or, for
// k = N + 1, appended), every line ended by CR LF; every record reads back as
// stored; no new copy is left beside it. The saved record's text may hold the
// end-of-file byte (26), which no written line holds: it is stored as a blank.
// A number outside 1..N+1 is refused with a file error and leaves the file as
// it was.
//
// Input: a recipe for the file, the record number and the new record.

#include "fuzzsupport.h"

#include "notebook/recordfile.h"
#include "platform/fileio.h"

#include <dirent.h>
#include <optional>
#include <string_view>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

// Text in a record file: the end-of-file byte would end the file.
enum class Text { InFile, Typed };

// One line of free text: anything but a line end (and, in a file, the
// end-of-file byte).
std::string lineText(Recipe& r, Text text) {
    std::string s = r.text(24);
    std::erase_if(s, [text](char c) {
        return c == '\r' || c == '\n' || (c == '\x1a' && text == Text::InFile);
    });
    return s;
}

CharacterRecord makeCharacter(Recipe& r, Text text) {
    CharacterRecord c;
    for (std::string* field : {&c.name, &c.group, &c.height, &c.weight, &c.eyeColor, &c.hairColor,
                               &c.face, &c.skin, &c.sex})
        *field = lineText(r, text);
    for (int i = r.inRange(0, 3); i > 0; --i)
        c.notes.push_back(lineText(r, text));
    return c;
}

TextRecord makeText(Recipe& r, Text text) {
    TextRecord t;
    for (int i = r.inRange(0, 4); i > 0; --i)
        t.lines.push_back(lineText(r, text));
    return t;
}

std::vector<std::string> makeRecord(Recipe& r, bool characters, Text text) {
    return characters ? storedLines(makeCharacter(r, text)) : storedLines(makeText(r, text));
}

std::string fileOf(const std::vector<std::vector<std::string>>& records, const char* lineEnd,
                   bool endLastLine) {
    std::string bytes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const std::string& line : records[i])
            bytes.append(line) += lineEnd;
        bytes += i + 1 < records.size() ? "#" : "##";
        if (i + 1 < records.size() || endLastLine)
            bytes += lineEnd;
    }
    return bytes;
}

// A new copy not put in place is a hidden file beside the record file.
bool noNewCopyLeft() {
    DIR* folder = ::opendir(".");
    FUZZ_CHECK(folder != nullptr, "open the working folder");
    bool none = true;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with('.') && name != "." && name != "..")
            none = false;
    }
    ::closedir(folder);
    return none;
}

std::vector<std::string> readBack(RecordKind kind, int n, bool& last) {
    TextReader in;
    FUZZ_CHECK(in.open(kindInfo(kind).file), "reopen");
    if (kind == RecordKind::Characters)
        return storedLines(readCharacterRecord(in, n, last));
    return storedLines(readTextRecord(in, n, last));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("recordsave", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Recipe r(data, size);
    const RecordKind kind = kRecordKinds[r.byte() % kRecordKindCount];
    const bool characters = kind == RecordKind::Characters;
    const std::uint8_t style = r.byte();
    const char* lineEnd = style % 3 == 0 ? "\r\n" : style % 3 == 1 ? "\n" : "\r";
    const bool endLastLine = (style & 4) == 0;
    const int count = r.inRange(1, 8);
    const int k = r.inRange(0, count + 2);

    std::vector<std::vector<std::string>> records;
    for (int i = 0; i < count; ++i)
        records.push_back(makeRecord(r, characters, Text::InFile));
    const std::vector<std::string> stored = makeRecord(r, characters, Text::Typed);
    for (const std::string& line : stored)
        FUZZ_CHECK(line.find('\x1a') == std::string::npos,
                   "stored line holds byte 26: " + shown(line));

    const RecordKindInfo& info = kindInfo(kind);
    const std::string before = fileOf(records, lineEnd, endLastLine);
    putFile(info.file, before);
    FUZZ_CHECK(countRecords(info.file) == count, "count of " + shown(before));

    const std::string context =
        "file " + shown(before) + "\nsaving record " + std::to_string(k) + " as " + shown(stored);
    std::optional<std::string> error;
    try {
        writeRecord(info.file, k, stored);
    } catch (const FileError& e) {
        error = e.what();
    }
    if (k < 1 || k > count + 1) {
        FUZZ_CHECK(error.has_value(), context + ": not refused");
        FUZZ_CHECK(getFile(info.file) == before, context + ": refused save changed the file");
        FUZZ_CHECK(noNewCopyLeft(), context + ": new copy left");
        return 0;
    }
    FUZZ_CHECK(!error.has_value(), context + ": " + error.value_or(""));
    FUZZ_CHECK(noNewCopyLeft(), context + ": new copy left");

    if (k == count + 1)
        records.push_back(stored);
    else
        records[std::size_t(k - 1)] = stored;
    const std::string want = fileOf(records, "\r\n", true);
    const std::string now = getFile(info.file);
    FUZZ_CHECK(now.find('\x1a') == std::string::npos, context + ": byte 26 written");
    FUZZ_CHECK(now == want, context + "\nnow  " + shown(now, 600) + "\nwant " + shown(want, 600));

    for (std::size_t i = 0; i < records.size(); ++i) {
        bool last = false;
        const std::vector<std::string> back = readBack(kind, int(i + 1), last);
        FUZZ_CHECK(back == records[i],
                   context + "\nrecord " + std::to_string(i + 1) + " reads back as " + shown(back));
        FUZZ_CHECK(last == (i + 1 == records.size()), context + ": last flag");
    }
    return 0;
}
