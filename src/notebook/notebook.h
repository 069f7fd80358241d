#pragma once

#include "notebook/recordfile.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pelvan {

// What a record page shows: a character on the Characters page, lines of text
// on the others.
using NotebookRecord = std::variant<CharacterRecord, TextRecord>;

// Where a page stands among the records of its file.
struct RecordPosition {
    int number = 1; // the page's record
    int count = 0;  // the records of the file
};

// A record read for its page, and whether it is the last of its file.
struct LoadedRecord {
    NotebookRecord record;
    bool last = false;
};

// The notebook's records as its five record pages hold them: the record each
// page is at, and what the page holds (nothing, a record read from the file,
// or an added record not yet in the file). It decides when a page is written
// back and when it is read afresh; the window only shows the records and
// hands back what its pages show.
class Notebook final {
public:
    Notebook();

    // The record the kind's page is at, counted from 1.
    int recordNumber(RecordKind kind) const { return pages_[kindIndex(kind)].number; }
    void setRecordNumber(RecordKind kind, int number) { pages_[kindIndex(kind)].number = number; }

    // The records of the kind in its file. Throws FileError.
    int recordCount(RecordKind kind) const;
    // The numbers the page offers: the records in the file, and the added one
    // while the page holds it. Throws FileError.
    int numbersOffered(RecordKind kind) const;

    // Moves to the next record, or the previous one (never before the first).
    // Returns the new number.
    int next(RecordKind kind);
    int previous(RecordKind kind);
    // Moves to record `requested`, kept within the records of the file (1 when
    // it has none). Throws FileError; the page then stays where it was.
    RecordPosition jumpTo(RecordKind kind, int requested);

    // The page holds a record to write back: one read from the file or an
    // added one.
    bool holdsRecord(RecordKind kind) const { return pages_[kindIndex(kind)].holds; }
    // The page holds an added record not yet in its file.
    bool holdsAddedRecord(RecordKind kind) const { return pages_[kindIndex(kind)].added; }

    // Reads record recordNumber(kind) for its page. Until the read succeeds,
    // the page holds nothing to write back. Throws FileError.
    LoadedRecord load(RecordKind kind);
    // Writes `shown`, what the page shows, as record recordNumber(kind). A page
    // holding nothing is not written, nor is one that shows exactly the record
    // read or written last at that number. True when written. Throws FileError;
    // the file and the page's state are then as they were.
    bool save(RecordKind kind, const NotebookRecord& shown);
    // Whether save() would write `shown`: it holds changes not yet stored.
    bool isUnsaved(RecordKind kind, const NotebookRecord& shown) const;
    // The record as read or written last at the page's number; none while
    // the page holds nothing or an added record not yet written.
    const NotebookRecord* storedRecord(RecordKind kind) const;
    // The page now holds an added record, numbered after the records of the
    // file. Returns its number. Throws FileError; the page is then as it was.
    int add(RecordKind kind);
    // The page's text is gone: it holds nothing to write back until a load.
    void forget(RecordKind kind) { pages_[kindIndex(kind)].holds = false; }
    // Activation reads every page afresh but one holding an added record,
    // which keeps it, and its number, until it is saved.
    bool reloadsOnActivation(RecordKind kind) const { return !holdsAddedRecord(kind); }
    // Closing without saving lets the pages go: none holds anything to write
    // back, and one that held an added record goes back to the record before.
    void letGo();

    // The lines an added record starts with: the kind's template file, none
    // for a kind without one. Throws FileError.
    std::vector<std::string> templateLines(RecordKind kind) const;

private:
    struct Page {
        int number = 1;
        bool holds = false;
        bool added = false;
        int storedNumber = 0;
        // The record as read or written last, at storedNumber.
        std::optional<NotebookRecord> stored;
    };

    Page& page(RecordKind kind) { return pages_[kindIndex(kind)]; }

    std::array<Page, kRecordKindCount> pages_{};
    std::array<RecordFile, kRecordKindCount> files_{
        RecordFile(RecordKind::Characters), RecordFile(RecordKind::Objects),
        RecordFile(RecordKind::Plots), RecordFile(RecordKind::Scenes),
        RecordFile(RecordKind::Lessons)};
};

} // namespace pelvan
