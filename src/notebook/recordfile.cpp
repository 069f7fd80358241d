#include "notebook/recordfile.h"

#include "platform/fileio.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

constexpr std::array<RecordKindInfo, kRecordKindCount> kKinds{{
    {RecordKind::Characters, 'C', "char.obj", "char.tem", "Characters", "Character"},
    {RecordKind::Objects, 'O', "object.obj", nullptr, "Objects", "Object"},
    {RecordKind::Plots, 'P', "plot.obj", "plot.tem", "Plots", "Plot"},
    {RecordKind::Scenes, 'S', "scene.obj", nullptr, "Scenes", "Scene"},
    {RecordKind::Lessons, 'L', "less.obj", nullptr, "Lessons", "Lesson"},
}};

// A line as stored: one blank appended when it would read as a terminator,
// and no byte 26, which would end the file when read.
std::string escaped(std::string line) {
    line = withoutTextEnd(std::move(line));
    if (isTerminator(line))
        line += ' ';
    return line;
}

void openForReading(TextReader& in, const std::string& path) {
    if (!in.open(path))
        throw FileError("Cannot open " + resolveName(path) + ": " + reasonText(errno));
}

[[noreturn]] void noSuchRecord(TextReader& in, int n) {
    const std::string file = in.path();
    std::string count;
    try {
        count = std::to_string(countRecords(file));
    } catch (const FileError&) {
        count = "fewer";
    }
    throw FileError("Cannot read record " + std::to_string(n) + " of " + file +
                    ": the file holds " + count + " records");
}

// Reads the lines of one record file, counting its terminators on the way.
// It starts at the file's first line, or where an earlier read left a mark.
class RecordReader final {
public:
    explicit RecordReader(TextReader& in) : in_(in) {}
    RecordReader(TextReader& in, const RecordMark& from)
        : in_(in), record_(from.record), terminators_(from.terminatorsBefore) {
        in_.seek(from.at);
    }

    bool line(std::string& text) {
        if (!in_.readLine(text))
            return false;
        if (isTerminator(text))
            ++terminators_;
        return true;
    }

    // Reads up to the first line of record n, which is not before the record
    // the reader starts at: the lines "#" between are passed first. Fails when
    // the file ends before the record begins; the error gives the file's own
    // record count, wherever the reader started. `reached` is where record n
    // begins.
    void toRecord(int n, std::string& first, RecordMark& reached) {
        if (n < record_)
            noSuchRecord(in_, n);
        for (int passed = 0; passed < n - record_;) {
            if (!line(first))
                noSuchRecord(in_, n);
            if (first == "#")
                ++passed;
        }
        reached = RecordMark{n, terminators_, in_.position()};
        if (!line(first))
            noSuchRecord(in_, n);
    }

    // Appends lines to `into` up to the next terminator; tells whether the
    // record was the last one: its terminator is "##", or nothing follows.
    bool body(std::vector<std::string>& into) {
        std::string text;
        while (line(text)) {
            if (isTerminator(text))
                return endsFile(text);
            into.push_back(text);
        }
        return true; // the file ended inside the record
    }

    bool endsFile(const std::string& terminator) {
        char first;
        return terminator == "##" || !in_.peekLineStart(first);
    }

    // A record the file's count does not hold (fewer than n terminators in
    // all) is not a record: its lines are not handed out.
    void requireCounted(int n) {
        std::string text;
        while (terminators_ < n && line(text)) {
        }
        if (terminators_ < n)
            noSuchRecord(in_, n);
    }

private:
    TextReader& in_;
    int record_ = 1;      // the record the reader starts at
    int terminators_ = 0; // lines "#" or "##" from the file's start
};

CharacterRecord readCharacterFrom(RecordReader& reader, int n, bool& last, RecordMark& reached) {
    std::string line;
    reader.toRecord(n, line, reached);
    CharacterRecord record;
    record.name = line.empty() ? line : line.substr(1);
    // The eight fields follow the name line whatever they hold.
    bool ended = false;
    for (std::string* field : {&record.group, &record.height, &record.weight, &record.eyeColor,
                               &record.hairColor, &record.face, &record.skin, &record.sex}) {
        if (!ended && !reader.line(*field))
            ended = true;
    }
    last = ended || reader.body(record.notes);
    reader.requireCounted(n);
    return record;
}

TextRecord readTextFrom(RecordReader& reader, int n, bool& last, RecordMark& reached) {
    std::string line;
    reader.toRecord(n, line, reached);
    TextRecord record;
    if (isTerminator(line)) {
        last = reader.endsFile(line); // an empty text
    } else {
        // The opening "#" is dropped; a hand-edited file may open a record
        // with an empty line, which is then the text's empty first line.
        record.lines.push_back(line.empty() ? line : line.substr(1));
        last = reader.body(record.lines);
    }
    reader.requireCounted(n);
    return record;
}

} // namespace

const RecordKindInfo& kindInfo(RecordKind kind) {
    return kKinds[kindIndex(kind)];
}

std::optional<RecordKind> kindOfCode(char code) {
    for (const RecordKindInfo& info : kKinds) {
        if (info.code == code)
            return info.kind;
    }
    return std::nullopt;
}

std::optional<RecordKind> kindOfCaption(std::string_view caption) {
    for (const RecordKindInfo& info : kKinds) {
        if (caption == info.caption)
            return info.kind;
    }
    return std::nullopt;
}

std::vector<std::string> storedLines(const CharacterRecord& record) {
    std::vector<std::string> lines;
    lines.reserve(9 + record.notes.size());
    lines.push_back(escaped("#" + record.name));
    for (const std::string* field :
         {&record.group, &record.height, &record.weight, &record.eyeColor, &record.hairColor,
          &record.face, &record.skin, &record.sex})
        lines.push_back(escaped(*field));
    for (const std::string& note : record.notes)
        lines.push_back(escaped(note));
    return lines;
}

std::vector<std::string> storedLines(const TextRecord& record) {
    std::vector<std::string> lines;
    lines.reserve(record.lines.size());
    for (std::size_t i = 0; i < record.lines.size(); ++i)
        lines.push_back(escaped(i == 0 ? "#" + record.lines[0] : record.lines[i]));
    return lines;
}

CharacterRecord asStored(CharacterRecord record) {
    for (std::string* field :
         {&record.name, &record.group, &record.height, &record.weight, &record.eyeColor,
          &record.hairColor, &record.face, &record.skin, &record.sex})
        *field = withoutTextEnd(std::move(*field));
    for (std::string& note : record.notes)
        note = withoutTextEnd(std::move(note));
    return record;
}

TextRecord asStored(TextRecord record) {
    for (std::string& line : record.lines)
        line = withoutTextEnd(std::move(line));
    return record;
}

int countRecords(const std::string& path) {
    TextReader in;
    openForReading(in, path);
    int count = 0;
    std::string line;
    while (in.readLine(line)) {
        if (isTerminator(line))
            ++count;
    }
    return count;
}

CharacterRecord readCharacterRecord(TextReader& in, int n, bool& last) {
    RecordReader reader(in);
    RecordMark reached;
    return readCharacterFrom(reader, n, last, reached);
}

TextRecord readTextRecord(TextReader& in, int n, bool& last) {
    RecordReader reader(in);
    RecordMark reached;
    return readTextFrom(reader, n, last, reached);
}

void writeRecord(const std::string& recordFile, int n, const std::vector<std::string>& lines) {
    // The replacement would put the new copy in place of whatever the name
    // leads to, a device node included.
    const std::string target = resolveName(recordFile);
    requireReplaceable(target);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A record file the user made read-only stays as it is.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        throw FileError("Cannot write " + target + ": " + reasonText(errno));

    if (n < 1)
        throw FileError("Cannot write record " + std::to_string(n) + " of " + target +
                        ": records are numbered from 1");
    // One pass over the old file builds the new one in memory. Whether the
    // new record ends with "#" or "##" depends on the records after it, so
    // those are collected apart and joined behind its terminator.
    TextReader in;
    openForReading(in, recordFile);
    std::string copy;
    copy.reserve(std::size_t(st.st_size) + 1024);
    const auto put = [](std::string& to, const std::string& line) { to.append(line) += "\r\n"; };
    std::string line;
    int before = 0; // terminators copied in front of record n
    while (before < n - 1 && in.readLine(line)) {
        if (isTerminator(line)) {
            put(copy, "#"); // the old end marker becomes an ordinary terminator
            ++before;
        } else {
            put(copy, line);
        }
    }
    if (before < n - 1)
        throw FileError("Cannot write record " + std::to_string(n) + " of " + target +
                        ": the file holds " + std::to_string(before) + " records");
    for (const std::string& stored : lines)
        put(copy, stored);
    // Skip the old record n: up to and including the next line "#".
    int after = 0; // terminators from record n on
    while (in.readLine(line)) {
        if (isTerminator(line))
            ++after;
        if (line == "#")
            break;
    }
    std::string rest;
    while (in.readLine(line)) {
        if (isTerminator(line))
            ++after;
        put(rest, line);
    }
    in.close();
    // n < count exactly when at least two terminators follow record n's start.
    put(copy, after >= 2 ? "#" : "##");
    copy += rest;

    FileReplacement out(target);
    out.write(copy.data(), copy.size());
    out.commit();
}

std::vector<std::string> blankRecordFile(RecordKind kind) {
    if (kind == RecordKind::Characters)
        return {"#blank", "-", "-", "-", "-", "-", "-", "-", "-", "nothing", "##"};
    return {"#blank", "##"};
}

void checkForFiles() {
    for (RecordKind kind : {RecordKind::Plots, RecordKind::Characters, RecordKind::Scenes,
                            RecordKind::Objects, RecordKind::Lessons}) {
        const char* file = kindInfo(kind).file;
        if (!fileExists(file))
            writeTextLines(file, blankRecordFile(kind));
    }
    if (!fileExists("trait.obj")) {
        // The trait window lists every line of the file, so the starter list's
        // "#" heading (source and licence) and blank lines stay behind.
        std::vector<std::string> traits;
        if (fileExists("traits.use")) {
            for (std::string& line : readTextLines("traits.use")) {
                if (!line.empty() && line.front() != '#')
                    traits.push_back(std::move(line));
            }
        }
        if (traits.empty())
            writeFileBytes("trait.obj", "");
        else
            writeTextLines("trait.obj", traits);
    }
}

void RecordFile::open(Mode mode) {
    abandon();
    if (mode == Mode::Read)
        openForReading(reader_, kindInfo(kind_).file);
    else
        pending_.clear();
    mode_ = mode;
}

void RecordFile::writeLine(const std::string& line) {
    if (mode_ != Mode::Replace)
        throw FileError(std::string("Cannot write ") + kindInfo(kind_).file +
                        ": the file is not open for writing");
    pending_ += line;
    pending_ += "\r\n";
}

void RecordFile::close() {
    const std::optional<Mode> mode = mode_;
    std::string content;
    content.swap(pending_);
    abandon();
    if (mode == Mode::Replace) {
        mark_.reset();
        writeFileBytes(kindInfo(kind_).file, content);
    }
}

template <typename Record, typename Read>
Record RecordFile::readMarked(int n, bool& last, Read read) {
    if (mode_ != Mode::Read)
        throw FileError(std::string("Cannot read ") + kindInfo(kind_).file +
                        ": the file is not open for reading");
    // Reading on from the mark gives what reading from the first line gives
    // only in the very file the mark was taken in, unchanged since.
    const bool resume = mark_ && markStamp_ == reader_.stamp() && n >= mark_->record;
    std::optional<RecordReader> reader;
    if (resume)
        reader.emplace(reader_, *mark_);
    else
        reader.emplace(reader_);
    mark_.reset();
    RecordMark reached;
    Record record = read(*reader, n, last, reached);
    mark_ = reached;
    markStamp_ = reader_.stamp();
    return record;
}

CharacterRecord RecordFile::readCharacter(int n, bool& last) {
    return readMarked<CharacterRecord>(n, last, readCharacterFrom);
}

TextRecord RecordFile::readText(int n, bool& last) {
    return readMarked<TextRecord>(n, last, readTextFrom);
}

void RecordFile::abandon() {
    reader_.close();
    pending_.clear();
    mode_.reset();
}

} // namespace pelvan
