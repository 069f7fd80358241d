#pragma once

#include "notebook/notebook.h"
#include "notebook/recordfile.h"
#include "platform/fileio.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelvan {

// A copy of a notebook page whose text differs from its stored record, kept
// so the text survives a crash, a killed process or a power cut. Records are
// kept as their fields: a character's nine fields, then its notes; a text's
// lines.
struct RecoveryCopy {
    int number = 1;     // the record's number when the text was typed
    bool added = false; // an added record, not yet in its file
    // The record as its file held it when the text was typed (none for an
    // added record): its first line names the record, the rest tells whether
    // another edit reached the file since.
    std::vector<std::string> stored;
    std::vector<std::string> typed; // the page's text
    std::int64_t typedAt = 0;       // seconds since 1970, when the copy was taken

    bool operator==(const RecoveryCopy&) const = default;
};

// A record as the fields a copy keeps, and back.
std::vector<std::string> recoveryLines(const NotebookRecord& record);
NotebookRecord recordOfRecoveryLines(RecordKind kind, const std::vector<std::string>& lines);

// The kind's recovery file in the working folder: a hidden file named after
// the record file (".char.obj.recovery", ".object.obj.recovery", ...).
std::string recoveryFileName(RecordKind kind);
// Whether any kind has a recovery file, damaged or not.
bool recoveryFilesExist();

// The bytes of a recovery file: a header naming the kind, the length of what
// follows and its checksum, so a damaged or cut file is told from a whole one.
std::string encodeRecoveryCopies(RecordKind kind, const std::vector<RecoveryCopy>& copies);
// The copies of a recovery file's bytes. Throws RecoveryDamaged unless the
// bytes are whole: nothing of a damaged file is ever used.
std::vector<RecoveryCopy> decodeRecoveryCopies(RecordKind kind, const std::string& bytes);

class RecoveryDamaged final : public FileError {
public:
    using FileError::FileError;
};

// Replaces the kind's recovery file by one holding `copies` (FileReplacement),
// or removes it when there are none. Throws FileError.
void writeRecoveryCopies(RecordKind kind, const std::vector<RecoveryCopy>& copies);
// The copies of the kind's recovery file; none when there is no file. Throws
// RecoveryDamaged for a damaged file, FileError when it cannot be read.
std::vector<RecoveryCopy> readRecoveryCopies(RecordKind kind);

// Writes recovery files on a thread of its own, so the disk's sync never
// holds up the typing. Each file gets the content asked for last; a file
// asked for again before its write began is written once.
class RecoveryWriter final {
public:
    RecoveryWriter();
    // Finishes the writes asked for.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Replaces the kind's recovery file in the working folder (as it is now)
    // by one holding `copies`, or removes it when there are none.
    void write(RecordKind kind, const std::vector<RecoveryCopy>& copies);
    // Waits until every write asked for is done.
    void finish();
    // What the writes done since the last call could not do (the reasons,
    // each naming its file); empty when all went well.
    std::vector<std::string> takeFailures();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    // Per kind: the path and the bytes to write (empty: remove the file).
    std::array<std::optional<std::pair<std::string, std::string>>, kRecordKindCount> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::thread thread_;
};

// Where a copy goes back in the record file as it is now.
struct RecoveryTarget {
    int number = 1;             // the record it belongs to, or the new number
    bool asNewRecord = false;   // it matches no record: it comes back as an added one
    bool storedChanged = false; // another edit reached the record since the text was typed
    bool unchanged = false;     // the record already holds the typed text: nothing to restore
    std::vector<std::string> storedNow; // the record as its file holds it now
};

// Finds the record a copy belongs to: the record of its number when that
// record's first line is the copy's stored first line, else the record with
// that first line nearest to the number (records added or removed elsewhere
// move it), else none, and the copy is offered as a new record. Reads the
// kind's record file. Throws FileError.
RecoveryTarget findRecoveryTarget(RecordKind kind, const RecoveryCopy& copy);

} // namespace pelvan
