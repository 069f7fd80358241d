/*
 * Keeps, for each record kind, the page's record number and what the page holds, and reads and
 * writes records through one RecordFile per kind. load() fills the page's stored copy, and save()
 * writes only when isUnsaved() finds the shown record, the number or an added record differing
 * from that copy. add() opens an added record numbered after the file's records, and letGo() drops
 * it. save(), add() and jumpTo() reach the file before changing the page, so a FileError leaves
 * the page as it was; load() instead clears holds before reading.
 */
#include "notebook/notebook.h"

#include "platform/textfile.h"

#include <algorithm>

namespace pelvan {

namespace {

// Leaves a kind's file handle closed however the read ends.
class HandleCloser final {
public:
    explicit HandleCloser(RecordFile& file) : file_(file) {}
    // Runs on every exit from the read block, including a throw from readCharacter or readText, so
    // the handle never stays open.
    ~HandleCloser() { file_.abandon(); }
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;

private:
    RecordFile& file_;
};

std::vector<std::string> storedLinesOf(const NotebookRecord& record) {
    // std::visit calls the storedLines overload for whichever alternative the record holds.
    return std::visit([](const auto& shown) { return storedLines(shown); }, record);
}

} // namespace

Notebook::Notebook() = default;

int Notebook::recordCount(RecordKind kind) const {
    return countRecords(kindInfo(kind).file);
}

int Notebook::numbersOffered(RecordKind kind) const {
    const int count = recordCount(kind);
    // The added record is not in the file yet, so the count leaves it out: four records plus an
    // added one offer five numbers.
    return holdsAddedRecord(kind) ? count + 1 : count;
}

int Notebook::next(RecordKind kind) {
    // No upper bound here; the number can pass recordCount().
    return ++page(kind).number;
}

int Notebook::previous(RecordKind kind) {
    int& number = page(kind).number;
    number = std::max(1, number - 1);
    return number;
}

RecordPosition Notebook::jumpTo(RecordKind kind, int requested) {
    const int count = recordCount(kind);
    // Clamped into 1..count: requesting 9 of 4 records gives 4, an empty file gives max(1, 0) = 1,
    // and 0 or less gives 1.
    page(kind).number = std::max(1, std::min(requested, count));
    return RecordPosition{page(kind).number, count};
}

LoadedRecord Notebook::load(RecordKind kind) {
    Page& shown = page(kind);
    // Cleared first so that a failed read leaves the page holding nothing, and a later save()
    // cannot write stale text over the record.
    shown.holds = false;
    RecordFile& file = files_[kindIndex(kind)];
    LoadedRecord loaded{TextRecord{}, false};
    {
        file.open(RecordFile::Mode::Read);
        const HandleCloser closer(file);
        if (kind == RecordKind::Characters)
            loaded.record = file.readCharacter(shown.number, loaded.last);
        else
            loaded.record = file.readText(shown.number, loaded.last);
    }
    // Reached only after a successful read; the stored copy and its number are what isUnsaved()
    // and storedRecord() compare against.
    shown.holds = true;
    shown.added = false;
    shown.storedNumber = shown.number;
    shown.stored = loaded.record;
    return loaded;
}

bool Notebook::isUnsaved(RecordKind kind, const NotebookRecord& shown) const {
    const Page& held = pages_[kindIndex(kind)];
    if (!held.holds)
        return false;
    // Unsaved when the record is added, when the page moved off the stored number without a load,
    // or when the shown record differs from the stored copy.
    return held.added || held.storedNumber != held.number || held.stored != shown;
}

bool Notebook::save(RecordKind kind, const NotebookRecord& shown) {
    if (!isUnsaved(kind, shown))
        return false;
    Page& held = page(kind);
    // A write gives the file a new inode, and a size and time of its own; the
    // mark is dropped all the same, since two saves in one clock tick could
    // meet a reused inode.
    files_[kindIndex(kind)].forgetMark();
    const RecordKindInfo& info = kindInfo(kind);
    // The record is converted with asStored before writing, and that converted copy becomes the
    // page's stored record.
    NotebookRecord written =
        std::visit([](const auto& record) { return NotebookRecord(asStored(record)); }, shown);
    writeRecord(info.file, held.number, storedLinesOf(written));
    // The page is updated only once writeRecord returns, so a throw leaves it unchanged.
    held.stored = std::move(written);
    held.added = false;
    held.storedNumber = held.number;
    return true;
}

const NotebookRecord* Notebook::storedRecord(RecordKind kind) const {
    const Page& held = pages_[kindIndex(kind)];
    // A stored copy at another number belongs to a different record, so none is returned.
    if (!held.holds || !held.stored || held.storedNumber != held.number)
        return nullptr;
    return &*held.stored;
}

int Notebook::add(RecordKind kind) {
    const int count = recordCount(kind);
    Page& added = page(kind);
    added.holds = true;
    added.added = true;
    // Number 0 never equals a page number, which start at 1.
    added.storedNumber = 0;
    added.stored.reset();
    // A file of four records gives the added record number 5.
    added.number = count + 1;
    return added.number;
}

void Notebook::letGo() {
    for (Page& held : pages_) {
        // The added number steps back one, 5 to 4 in a four-record file; max keeps an empty file's
        // page at 1.
        if (held.added)
            held.number = std::max(1, held.number - 1);
        held.added = false;
        held.holds = false;
    }
}

std::vector<std::string> Notebook::templateLines(RecordKind kind) const {
    const char* file = kindInfo(kind).templateFile;
    // A kind whose templateFile is null starts with no lines.
    return file != nullptr ? readTextLines(file) : std::vector<std::string>{};
}

} // namespace pelvan
