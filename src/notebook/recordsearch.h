#pragma once

#include "notebook/recordfile.h"

#include <string>

namespace pelvan {

// The field of a record a search compares.
enum class SearchField { NameTitle, Group, RestOfText };

// The text a search compares in a record, as its page shows it: a
// character's name, group or notes; a text's first line, or all of it. Lines
// are joined by CR LF. A text has no group: Group compares its first line.
std::string searchedText(const CharacterRecord& record, SearchField field);
std::string searchedText(const TextRecord& record, SearchField field);

// A search through the records of one kind after a given one, in their order,
// reading the file once from that record on: each record is compared where
// it stands in the file, without being shown.
class RecordSearch final {
public:
    enum class Step {
        Passed,  // the record did not match and another follows
        Matched, // the record matched
        Ended,   // the record did not match and was the last
    };

    // Searches the records after record `after` for `text` (matchesSearch).
    // Throws FileError when the file cannot be opened.
    RecordSearch(RecordKind kind, std::string text, SearchField field, int after);

    // Reads and compares the next record. Throws FileError, as reading that
    // record by its number would.
    Step next();
    // The record compared last; `after` before the first.
    int record() const { return record_; }

private:
    RecordFile file_;
    std::string text_;
    SearchField field_;
    int record_;
};

} // namespace pelvan
