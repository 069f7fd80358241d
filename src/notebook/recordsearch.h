#pragma once

#include "notebook/recordfile.h"

#include <optional>
#include <string>
#include <vector>

namespace pelvan {

// The field of a record a search compares.
enum class SearchField { NameTitle, Group, RestOfText };

// The text a search compares in a record, as its page shows it: a
// character's name, group or notes; a text's first line, or all of it. Lines
// are joined by CR LF. A text has no group: Group compares its first line.
std::string searchedText(const CharacterRecord& record, SearchField field);
std::string searchedText(const TextRecord& record, SearchField field);

// A text searched for. A field matches it when the two are equal, letter
// case ignored, or when the text's letters occur in the field's letters, each
// reduced alike by foldedLetters(): every character but a letter dropped, the
// rest case folded and without accents ("Colm" and "colm" find "Colm
// O'Reilly", "ZOË" and "zoe" find "Zoë"). A text holding no
// letter (a number, a date) is looked for as typed, case ignored; an empty or
// blank one finds only a field equal to it.
class SearchNeedle final {
public:
    explicit SearchNeedle(std::string text);

    bool matches(const std::string& field) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string letters_; // reduced as a field is
    bool asTyped_;        // no letters, not blank
};

// The texts Jump to Character looks for, the most wanted first, when the
// line the caret is in names a character: the whole line, the text after its
// last ":", then each run of its words, longest first and left to right.
// A text holding no letter, or the same letters as one before it (which
// would find the same characters), is left out, but for the whole line.
std::vector<std::string> namesInLine(const std::string& line);

// A search through the records of one kind, in their order, reading the file
// once: each record is compared where it stands in the file, without being
// shown. It starts at record `from` and, past the last record, goes on from
// the first one up to record `until`; an `until` of 0 ends it at the last
// record.
//
// Several texts may be searched for at once, the first the most wanted: a
// record matching an earlier text wins over one matching a later text,
// wherever it stands; among records matching the same text, the first found.
class RecordSearch final {
public:
    enum class Step {
        Passed,  // another record follows
        Matched, // the record matched the first text: the search is over
        Ended,   // the last record to compare was compared
    };

    // Throws FileError when the file cannot be opened.
    RecordSearch(RecordKind kind, std::vector<std::string> texts, SearchField field, int from,
                 int until = 0);
    // Searches the records after record `after` for `text`, to the last one.
    RecordSearch(RecordKind kind, std::string text, SearchField field, int after);

    // Reads and compares the next record. Throws FileError, as reading that
    // record by its number would.
    Step next();
    // The record compared last; none before the first.
    int record() const { return record_; }
    // The best record found so far.
    std::optional<int> found() const { return found_; }

private:
    RecordFile file_;
    std::vector<SearchNeedle> needles_;
    SearchField field_;
    int next_;
    int until_;
    bool wrapped_ = false;
    int record_ = 0;
    std::optional<int> found_;
    std::size_t foundNeedle_ = 0; // the text the record found matched
};

} // namespace pelvan
