#pragma once

#include "platform/textfile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvan {

// The five kinds of notebook records. Each kind lives in one plain text file in
// the working directory; a record is addressed by its position, counted from 1.
enum class RecordKind { Characters, Objects, Plots, Scenes, Lessons };

constexpr std::size_t kRecordKindCount = 5;
constexpr std::array<RecordKind, kRecordKindCount> kRecordKinds{
    RecordKind::Characters, RecordKind::Objects, RecordKind::Plots, RecordKind::Scenes,
    RecordKind::Lessons};

constexpr std::size_t kindIndex(RecordKind kind) {
    return std::size_t(kind);
}

struct RecordKindInfo {
    RecordKind kind;
    char code;                // C, O, P, S, L
    const char* file;         // the record file
    const char* templateFile; // read when a record is added; nullptr when none
    const char* caption;      // the notebook page showing the kind
    const char* oneRecord;    // one record of the kind, as a writer names it ("Plot")
};

const RecordKindInfo& kindInfo(RecordKind kind);

// The kind of a code letter (exact letter) or of a page caption (exact text).
std::optional<RecordKind> kindOfCode(char code);
std::optional<RecordKind> kindOfCaption(std::string_view caption);

// A character: nine one-line fields and the notes.
struct CharacterRecord {
    std::string name;
    std::string group;
    std::string height;
    std::string weight;
    std::string eyeColor;
    std::string hairColor;
    std::string face;
    std::string skin;
    std::string sex;
    std::vector<std::string> notes;

    bool operator==(const CharacterRecord&) const = default;
};

// An object, plot, scene or lesson: lines of text, line 1 its title.
struct TextRecord {
    std::vector<std::string> lines;

    bool operator==(const TextRecord&) const = default;
};

// A line that ends a record: exactly "#" (another record follows) or "##"
// (the last record).
inline bool isTerminator(std::string_view line) {
    return line == "#" || line == "##";
}

// The lines a record is stored as, without its terminator: "#" and the first
// field, then the rest. A line that would read as a terminator ("#" or "##",
// including an opening line made of "#" and an empty or "#" first field) gets
// one blank appended, so the file stays well formed; it reads back with that
// blank. A byte 26 is stored as a blank (withoutTextEnd). An empty text has
// no lines.
std::vector<std::string> storedLines(const CharacterRecord& record);
std::vector<std::string> storedLines(const TextRecord& record);

// A record as it reads back once stored: each byte 26 a blank.
CharacterRecord asStored(CharacterRecord record);
TextRecord asStored(TextRecord record);

// The record count of a file: its lines that are exactly "#" or "##". Throws
// FileError when the file cannot be opened or read.
int countRecords(const std::string& path);

// Reads record n of a file opened at its first line. `last` tells whether the
// record is the last of the file: its terminator is "##", or no line follows
// it. Throws FileError when n is below 1 or above the file's record count,
// naming the file and the count.
CharacterRecord readCharacterRecord(TextReader& in, int n, bool& last);
TextRecord readTextRecord(TextReader& in, int n, bool& last);

// Where record `record` begins in a record file: the reader's position at its
// first line, and the terminator lines ("#" or "##") in front of it.
struct RecordMark {
    int record = 1;
    int terminatorsBefore = 0;
    TextReader::Position at;
};

// Writes `lines` (a record's stored lines) as record n of recordFile, where
// 1 <= n <= count + 1 and count + 1 appends a record. The new file replaces
// the record file whole (FileReplacement), so the record file is either the
// old or the new one. Throws FileError naming the file and the reason; the
// record file is then as it was.
void writeRecord(const std::string& recordFile, int n, const std::vector<std::string>& lines);

// The contents of a blank record file: one character named "blank", or one
// text "blank".
std::vector<std::string> blankRecordFile(RecordKind kind);

// Creates each missing record file with its blank contents (plots, characters,
// scenes, objects, lessons), then a missing "trait.obj": the traits of the
// shipped starter list "traits.use" (its lines that are neither blank nor
// "#" comments) when there is one, else an empty file. Existing files are not
// touched. Throws FileError.
void checkForFiles();

// The one file handle of a kind. Opened for reading, it reads the record file
// from its first line; opened for replacing, it starts a new content for it,
// which replaces the record file atomically when the handle is closed (the old
// file stays until then).
class RecordFile final {
public:
    enum class Mode { Read, Replace };

    explicit RecordFile(RecordKind kind) : kind_(kind) {}

    // Closes whatever is open first. Throws FileError.
    void open(Mode mode);
    // Commits a content started for replacing. Throws FileError; the record
    // file is then unchanged.
    void close();
    // Drops whatever is open without committing anything.
    void abandon();

    bool isOpen() const { return mode_.has_value(); }
    TextReader& reader() { return reader_; }

    // Reads record n of the file opened for reading, as readCharacterRecord
    // and readTextRecord do. Where record n is not before the record read last
    // from this very file, unchanged since (same device, inode, size and
    // modification time), reading goes on from where that record began
    // instead of from the first line, so that stepping through the records
    // one by one reads the file once. Throws FileError.
    CharacterRecord readCharacter(int n, bool& last);
    TextRecord readText(int n, bool& last);
    // The next read starts at the first line.
    void forgetMark() { mark_.reset(); }
    // Where the record read last begins; none after a failed read.
    const std::optional<RecordMark>& mark() const { return mark_; }

    // Appends a line (CR LF added) to the new content being replaced.
    void writeLine(const std::string& line);

    RecordKind kind() const { return kind_; }

private:
    RecordKind kind_;
    std::optional<Mode> mode_;
    TextReader reader_;
    std::string pending_; // the new content when replacing
    // Where the record read last begins, in the file as stamped.
    std::optional<RecordMark> mark_;
    TextReader::FileStamp markStamp_;

    template <typename Record, typename Read> Record readMarked(int n, bool& last, Read read);
};

} // namespace pelvan
