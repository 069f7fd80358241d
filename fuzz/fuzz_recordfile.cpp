// Notebook record files, read from any bytes: counting and reading a record of
// either shape never fails other than with a file error, and agrees with the
// file's lines as splitTextLines gives them: record n begins after the
// (n-1)-th line "#", ends at the next line "#" or "##", and exists only while
// the file counts at least n terminators.
//
// Reading through the notebook's record-file handle, which reads on from the
// record read last, gives the same in any order of reads.
//
// Input: the record file's bytes.

#include "fuzzsupport.h"

#include "notebook/recordfile.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>
#include <climits>
#include <optional>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

const std::string kFile = "char.obj";

// Record n by the format's rules, from the lines of the file: its lines from
// its first line on, up to its terminator, and whether it is the last one.
struct Expected {
    std::size_t start = 0;
    bool found = false;
};

Expected findRecord(const std::vector<std::string>& lines, int n) {
    Expected e;
    if (n < 1)
        return e;
    int passed = 0;
    std::size_t i = 0;
    for (; i < lines.size() && passed < n - 1; ++i) {
        if (lines[i] == "#")
            ++passed;
    }
    if (passed < n - 1 || i >= lines.size())
        return e;
    e.start = i;
    e.found = true;
    return e;
}

// Lines from `i` up to the next terminator; `last` as the reader tells it.
std::vector<std::string> bodyFrom(const std::vector<std::string>& lines, std::size_t& i,
                                  bool& last) {
    std::vector<std::string> body;
    for (; i < lines.size(); ++i) {
        if (isTerminator(lines[i])) {
            last = lines[i] == "##" || i + 1 == lines.size();
            ++i;
            return body;
        }
        body.push_back(lines[i]);
    }
    last = true; // the file ended inside the record
    return body;
}

void checkText(const std::vector<std::string>& lines, int count, int n, const std::string& file) {
    const std::string context = "text record " + std::to_string(n) + " of " + shown(file);
    const Expected e = findRecord(lines, n);
    const bool exists = e.found && n <= count;
    TextReader in;
    FUZZ_CHECK(in.open(kFile), context);
    bool last = false;
    std::optional<TextRecord> got;
    try {
        got = readTextRecord(in, n, last);
    } catch (const FileError&) {
    }
    FUZZ_CHECK(got.has_value() == exists, context + (exists ? ": not read" : ": read"));
    if (!got)
        return;
    TextRecord want;
    bool wantLast = false;
    std::size_t i = e.start;
    if (isTerminator(lines[i])) {
        wantLast = lines[i] == "##" || i + 1 == lines.size();
    } else {
        want.lines.push_back(lines[i].empty() ? "" : lines[i].substr(1));
        ++i;
        for (auto& line : bodyFrom(lines, i, wantLast))
            want.lines.push_back(line);
    }
    FUZZ_CHECK(got->lines == want.lines,
               context + "\nread " + shown(got->lines) + "\nwant " + shown(want.lines));
    FUZZ_CHECK(last == wantLast, context + ": last");
}

void checkCharacter(const std::vector<std::string>& lines, int count, int n,
                    const std::string& file) {
    const std::string context = "character record " + std::to_string(n) + " of " + shown(file);
    const Expected e = findRecord(lines, n);
    const bool exists = e.found && n <= count;
    TextReader in;
    FUZZ_CHECK(in.open(kFile), context);
    bool last = false;
    std::optional<CharacterRecord> got;
    try {
        got = readCharacterRecord(in, n, last);
    } catch (const FileError&) {
    }
    FUZZ_CHECK(got.has_value() == exists, context + (exists ? ": not read" : ": read"));
    if (!got)
        return;
    // The name line, then eight field lines whatever they hold, then notes.
    std::size_t i = e.start;
    CharacterRecord want;
    want.name = lines[i].empty() ? "" : lines[i].substr(1);
    ++i;
    bool ended = false;
    for (std::string* field : {&want.group, &want.height, &want.weight, &want.eyeColor,
                               &want.hairColor, &want.face, &want.skin, &want.sex}) {
        if (i < lines.size())
            *field = lines[i++];
        else
            ended = true;
    }
    bool wantLast = true;
    if (!ended)
        want.notes = bodyFrom(lines, i, wantLast);
    FUZZ_CHECK(*got == want, context + "\nread notes " + shown(got->notes) + " name " +
                                 shown(got->name) + "\nwant notes " + shown(want.notes) + " name " +
                                 shown(want.name));
    FUZZ_CHECK(last == wantLast, context + ": last");
}

// The notebook reads through its record-file handles, which read on from the
// record read last: in any order of reads, each gives what reading from the
// first line gives (the record and `last`, or a file error).
template <typename Record>
void checkReadingOn(RecordFile& handle, const std::string& path, const std::vector<int>& order,
                    Record (RecordFile::*readOn)(int, bool&),
                    Record (*readFresh)(TextReader&, int, bool&), const std::string& file) {
    for (const int n : order) {
        const std::string context =
            "reading on to record " + std::to_string(n) + " of " + shown(file) + " as " + path;
        std::optional<Record> on;
        bool lastOn = false;
        handle.open(RecordFile::Mode::Read);
        try {
            on = (handle.*readOn)(n, lastOn);
        } catch (const FileError&) {
        }
        handle.close();
        std::optional<Record> fresh;
        bool lastFresh = false;
        TextReader in;
        FUZZ_CHECK(in.open(path), context);
        try {
            fresh = readFresh(in, n, lastFresh);
        } catch (const FileError&) {
        }
        FUZZ_CHECK(on == fresh, context + ": another record");
        FUZZ_CHECK(!on || lastOn == lastFresh, context + ": last");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("recordfile", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = bytesOf(data, size);
    putFile(kFile, file);
    const std::vector<std::string> lines = splitTextLines(file);
    const int count = int(std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return isTerminator(l); }));
    FUZZ_CHECK(countRecords(kFile) == count, "count of " + shown(file));

    std::vector<int> numbers = {INT_MIN, -1, 0, 1, 2, count - 1, count, count + 1, INT_MAX};
    for (std::size_t i = 0; i < size && i < 3; ++i)
        numbers.push_back(1 + data[i] % (count + 2));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const int n : numbers) {
        checkText(lines, count, n, file);
        checkCharacter(lines, count, n, file);
    }

    // Forward (reading on), back (from the start), forward again.
    std::vector<int> order = numbers;
    order.insert(order.end(), numbers.rbegin(), numbers.rend());
    order.insert(order.end(), numbers.begin(), numbers.end());
    RecordFile characters(RecordKind::Characters);
    checkReadingOn<CharacterRecord>(characters, kFile, order, &RecordFile::readCharacter,
                                    &readCharacterRecord, file);
    putFile(kindInfo(RecordKind::Objects).file, file);
    RecordFile objects(RecordKind::Objects);
    checkReadingOn<TextRecord>(objects, kindInfo(RecordKind::Objects).file, order,
                               &RecordFile::readText, &readTextRecord, file);
    return 0;
}
