/*
 * Turns each kind's recovery copies into a checked text format and reads them back, refusing any
 * file whose header, length or checksum disagrees with its content. encodeRecoveryCopies writes a
 * first line of magic text and kind code, then a line with the payload's length and hex checksum,
 * then the payload: for each copy a "copy" line of number, added flag, typedAt and two line
 * counts, followed by its stored and then its typed lines, each prefixed by its length.
 * decodeRecoveryCopies checks both header lines before parsing the payload with PayloadReader,
 * which throws RecoveryDamaged at the first unexpected byte. RecoveryWriter passes encoded bytes
 * to a background thread through one pending slot per kind, guarded by a single mutex and
 * condition variable. findRecoveryTarget reads the whole record file to decide where a copy goes
 * back.
 */
#include "notebook/recovery.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pelvan {

namespace {

// The kind's code and a newline follow this text on the first line, so a file of another kind
// fails the header check.
constexpr const char* kMagic = "PELVAN RECOVERY 1 ";
// The fixed fields before a character's notes; recoveryLines and recordOfRecoveryLines must list
// them in the same order.
constexpr std::size_t kCharacterFields = 9;

// FNV-1a, 64 bits: enough to tell a damaged copy from a whole one.
std::uint64_t checksum(const std::string& bytes) {
    // The 64-bit FNV offset basis; the multiplier below is the 64-bit FNV prime.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        // The cast keeps bytes of 0x80 and above from being sign-extended into the hash's high
        // bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex(std::uint64_t value) {
    char text[17];
    // Sixteen zero-padded lowercase digits plus the terminator fill the buffer exactly; the fixed
    // width lets the size line be checked as a plain string comparison.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

void putLines(std::string& out, const std::vector<std::string>& lines) {
    // Each line with its length first: a line may hold any byte.
    for (const std::string& line : lines) {
        // "ab" becomes "2:ab\n"; the newline after the content lets the reader confirm that the
        // length ended exactly on it.
        out += std::to_string(line.size());
        out += ':';
        out += line;
        out += '\n';
    }
}

// Reads the payload strictly; any surprise is damage.
class PayloadReader final {
public:
    PayloadReader(const std::string& bytes, std::string name)
        : bytes_(bytes), name_(std::move(name)) {}

    // True only once every byte has been consumed; the decode loop stops there and nowhere else.
    bool atEnd() const { return at_ == bytes_.size(); }

    std::string word(char end) {
        // Returns the text before `end` and steps past `end` itself; a missing terminator counts
        // as damage.
        const std::size_t stop = bytes_.find(end, at_);
        if (stop == std::string::npos)
            damaged();
        std::string text = bytes_.substr(at_, stop - at_);
        at_ = stop + 1;
        return text;
    }

    std::int64_t number(char end) {
        const std::string text = word(end);
        std::int64_t value = 0;
        const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Rejects an empty field, an overflow and trailing characters: in "12x", ptr stops at 'x'.
        if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
            damaged();
        return value;
    }

    std::vector<std::string> lines(std::int64_t count) {
        // Each line takes at least three bytes ("0:\n"), so a count above the byte count cannot be
        // whole; the bound also keeps reserve() from being handed a huge count.
        if (count < 0 || std::uint64_t(count) > bytes_.size())
            damaged();
        std::vector<std::string> out;
        out.reserve(std::size_t(count));
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t size = number(':');
            // After number() has consumed "3:" of "3:abc\n", four bytes remain; a size of 3 is
            // below 4 and the byte at offset 3 is '\n', so "abc" is taken.
            if (size < 0 || std::uint64_t(size) >= bytes_.size() - at_ ||
                bytes_[at_ + std::size_t(size)] != '\n')
                damaged();
            out.push_back(bytes_.substr(at_, std::size_t(size)));
            at_ += std::size_t(size) + 1;
        }
        return out;
    }

    [[noreturn]] void damaged() const {
        throw RecoveryDamaged(name_ + ": the recovery copy is damaged");
    }

private:
    // Held by reference: both readers in decodeRecoveryCopies refer to strings that outlive them.
    const std::string& bytes_;
    std::string name_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::string> recoveryLines(const NotebookRecord& record) {
    // A text's lines are its fields as they are; a character gives its nine fields in fixed order,
    // then its notes.
    if (const auto* text = std::get_if<TextRecord>(&record))
        return text->lines;
    const auto& c = std::get<CharacterRecord>(record);
    std::vector<std::string> lines{c.name,      c.group, c.height, c.weight, c.eyeColor,
                                   c.hairColor, c.face,  c.skin,   c.sex};
    lines.insert(lines.end(), c.notes.begin(), c.notes.end());
    return lines;
}

NotebookRecord recordOfRecoveryLines(RecordKind kind, const std::vector<std::string>& lines) {
    if (kind != RecordKind::Characters)
        return TextRecord{lines};
    // A short list is padded with empty fields: three lines set name, group and height and leave
    // the rest empty with no notes. Lines past the ninth become notes.
    std::vector<std::string> fields = lines;
    fields.resize(std::max(fields.size(), kCharacterFields));
    CharacterRecord c;
    std::string* const order[]{&c.name,      &c.group, &c.height, &c.weight, &c.eyeColor,
                               &c.hairColor, &c.face,  &c.skin,   &c.sex};
    for (std::size_t i = 0; i < kCharacterFields; ++i)
        *order[i] = fields[i];
    c.notes.assign(fields.begin() + kCharacterFields, fields.end());
    return c;
}

std::string recoveryFileName(RecordKind kind) {
    // A leading dot, the record file's name, then ".recovery".
    return std::string(".") + kindInfo(kind).file + ".recovery";
}

bool recoveryFilesExist() {
    for (RecordKind kind : kRecordKinds) {
        // Checks only that a file exists; nothing is read or validated.
        if (fileExists(recoveryFileName(kind)))
            return true;
    }
    return false;
}

std::string encodeRecoveryCopies(RecordKind kind, const std::vector<RecoveryCopy>& copies) {
    std::string payload;
    for (const RecoveryCopy& copy : copies) {
        // The two counts tell the reader how many length-prefixed lines follow for stored and for
        // typed.
        payload += "copy " + std::to_string(copy.number) + " " + (copy.added ? "1" : "0") + " " +
                   std::to_string(copy.typedAt) + " " + std::to_string(copy.stored.size()) + " " +
                   std::to_string(copy.typed.size()) + "\n";
        putLines(payload, copy.stored);
        putLines(payload, copy.typed);
    }
    // The length and checksum cover only the payload, not the header line.
    return std::string(kMagic) + kindInfo(kind).code + "\n" + std::to_string(payload.size()) + " " +
           hex(checksum(payload)) + "\n" + payload;
}

std::vector<RecoveryCopy> decodeRecoveryCopies(RecordKind kind, const std::string& bytes) {
    const std::string name = recoveryFileName(kind);
    const std::string header = std::string(kMagic) + kindInfo(kind).code + "\n";
    // Used only so that header damage is reported with the file's name.
    PayloadReader head(bytes, name);
    if (bytes.compare(0, header.size(), header) != 0)
        head.damaged();
    const std::size_t sizeEnd = bytes.find('\n', header.size());
    if (sizeEnd == std::string::npos)
        head.damaged();
    const std::string sizeLine = bytes.substr(header.size(), sizeEnd - header.size());
    const std::string payload = bytes.substr(sizeEnd + 1);
    // The size line is rebuilt and compared as text, so a cut file, a changed byte or any other
    // spelling of the numbers counts as damage.
    if (sizeLine != std::to_string(payload.size()) + " " + hex(checksum(payload)))
        head.damaged();

    std::vector<RecoveryCopy> copies;
    PayloadReader in(payload, name);
    // An empty payload, as encoded for no copies, decodes to none.
    while (!in.atEnd()) {
        if (in.word(' ') != "copy")
            in.damaged();
        RecoveryCopy copy;
        copy.number = int(in.number(' '));
        const std::int64_t added = in.number(' ');
        copy.typedAt = in.number(' ');
        const std::int64_t storedCount = in.number(' ');
        const std::int64_t typedCount = in.number('\n');
        // A copy's number must be 1 or more and its flag exactly 0 or 1.
        if (copy.number < 1 || (added != 0 && added != 1))
            in.damaged();
        copy.added = added == 1;
        // Stored before typed, the order the encoder wrote them.
        copy.stored = in.lines(storedCount);
        copy.typed = in.lines(typedCount);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void writeRecoveryCopies(RecordKind kind, const std::vector<RecoveryCopy>& copies) {
    const std::string name = recoveryFileName(kind);
    // No copies removes the file rather than writing an empty one; readRecoveryCopies then returns
    // none.
    if (copies.empty()) {
        if (fileExists(name))
            deleteFile(name);
        return;
    }
    writeFileBytes(name, encodeRecoveryCopies(kind, copies));
}

// The thread starts here, and thread_ is the last member declared, so the mutex, condition
// variable and slots that run() uses already exist.
RecoveryWriter::RecoveryWriter() : thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(mutex_);
        // run() returns only once every slot is empty, so writes already asked for finish before
        // join().
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecoveryWriter::write(RecordKind kind, const std::vector<RecoveryCopy>& copies) {
    // The path is resolved now, so a later change of working folder does not redirect this write.
    std::string path = joinPath(currentDirectory(), recoveryFileName(kind));
    // Empty bytes mean removal; an encoded file always begins with its header, so it is never
    // empty.
    std::string bytes = copies.empty() ? std::string() : encodeRecoveryCopies(kind, copies);
    {
        const std::lock_guard lock(mutex_);
        // Replaces any request for this kind that the thread has not yet taken, so only the latest
        // content is written.
        pending_[kindIndex(kind)] = std::make_pair(std::move(path), std::move(bytes));
    }
    changed_.notify_all();
}

void RecoveryWriter::finish() {
    std::unique_lock lock(mutex_);
    // busy_ covers the gap after the thread has emptied a slot but before its write completes.
    changed_.wait(lock, [this] {
        return !busy_ && std::none_of(pending_.begin(), pending_.end(),
                                      [](const auto& file) { return file.has_value(); });
    });
}

std::vector<std::string> RecoveryWriter::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void RecoveryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // When several kinds are waiting, the lowest kind index goes first.
        const auto next = std::find_if(pending_.begin(), pending_.end(),
                                       [](const auto& file) { return file.has_value(); });
        if (next == pending_.end()) {
            if (stopping_)
                return;
            // A wakeup may be spurious; the loop looks at the slots again either way.
            changed_.wait(lock);
            continue;
        }
        const auto [path, bytes] = std::move(**next);
        // The slot is emptied before the write, so a request for this kind that arrives meanwhile
        // is queued and written afterwards.
        next->reset();
        busy_ = true;
        // The lock is released for the disk work, so write() and takeFailures() do not wait on it.
        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (!bytes.empty())
                writeFileBytes(path, bytes);
            else if (fileExists(path))
                deleteFile(path);
        } catch (const FileError& error) {
            // Only FileError is caught; its message is kept for takeFailures().
            failure = error.what();
        }
        lock.lock();
        busy_ = false;
        if (failure)
            failures_.push_back(*failure);
        // Wakes finish(), which may now find nothing pending and nothing busy.
        changed_.notify_all();
    }
}

std::vector<RecoveryCopy> readRecoveryCopies(RecordKind kind) {
    const std::string name = recoveryFileName(kind);
    // A missing file means no copies, not damage.
    if (!fileExists(name))
        return {};
    return decodeRecoveryCopies(kind, readFileBytes(name));
}

RecoveryTarget findRecoveryTarget(RecordKind kind, const RecoveryCopy& copy) {
    RecoveryTarget target;
    std::vector<std::vector<std::string>> records;
    {
        RecordFile file(kind);
        file.open(RecordFile::Mode::Read);
        const int count = countRecords(kindInfo(kind).file);
        records.reserve(std::size_t(count));
        bool last = false;
        for (int n = 1; n <= count; ++n) {
            if (kind == RecordKind::Characters)
                records.push_back(recoveryLines(file.readCharacter(n, last)));
            else
                records.push_back(recoveryLines(file.readText(n, last)));
        }
        file.abandon();
    }
    // An empty record's first line is an empty string.
    const auto firstLine = [](const std::vector<std::string>& lines) {
        return lines.empty() ? std::string() : lines.front();
    };
    // The record of the copy's number first, then the nearest one either
    // side: one exactly as it was stored, else one of the same first line.
    const int count = int(records.size());
    const auto nearest = [&](auto matches) -> std::optional<int> {
        // The distance runs far enough to reach every record from 1 to count: for number 5 and
        // three records, record 3 is reached at distance 2. The lower neighbour is tried first, so
        // a tie goes to the lower number.
        for (int distance = 0; distance < count + copy.number; ++distance) {
            for (const int n : {copy.number - distance, copy.number + distance}) {
                if (n >= 1 && n <= count && matches(records[std::size_t(n - 1)]))
                    return n;
            }
        }
        return std::nullopt;
    };
    std::optional<int> found;
    // An added copy matches no record and always comes back as a new one.
    if (!copy.added) {
        // An exact match anywhere in the file beats a record nearer by that only shares the first
        // line.
        found = nearest([&](const auto& lines) { return lines == copy.stored; });
        if (!found)
            found = nearest(
                [&](const auto& lines) { return firstLine(lines) == firstLine(copy.stored); });
    }
    if (!found) {
        target.asNewRecord = true;
        // A new record goes one past the last.
        target.number = int(records.size()) + 1;
        return target;
    }
    target.number = *found;
    target.storedNow = records[std::size_t(*found - 1)];
    target.storedChanged = target.storedNow != copy.stored;
    target.unchanged = target.storedNow == copy.typed;
    return target;
}

} // namespace pelvan
