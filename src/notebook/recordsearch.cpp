/*
 * Matches search texts against one field of the records of a kind, stepping through the record
 * file one record per next() call. Each SearchNeedle compares by folded letters, or by
 * ASCII-lowered text when folding leaves no letters. Earlier needles are preferred, so a later
 * needle's match is kept only until an earlier needle matches. namesInLine() turns a line into
 * such texts, from the whole line down to single words.
 */
#include "notebook/recordsearch.h"

#include "notebook/foldedletters.h"
#include "platform/textfile.h"

#include <algorithm>
#include <sstream>

namespace pelvan {

namespace {

std::string joinedLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += lines[i];
    }
    return joined;
}

} // namespace

std::string searchedText(const CharacterRecord& record, SearchField field) {
    switch (field) {
    case SearchField::Group:
        return record.group;
    case SearchField::RestOfText:
        return joinedLines(record.notes);
    case SearchField::NameTitle:
        break;
    }
    // Any field other than Group and RestOfText, NameTitle included, searches the name.
    return record.name;
}

std::string searchedText(const TextRecord& record, SearchField field) {
    if (field == SearchField::RestOfText)
        return joinedLines(record.lines);
    return record.lines.empty() ? std::string() : record.lines.front();
}

SearchNeedle::SearchNeedle(std::string text)
    : text_(std::move(text)), letters_(foldedLetters(text_)),
      asTyped_(letters_.empty() && text_.find_first_not_of(" \t") != std::string::npos) {
    // A needle with no folded letters but something besides blanks and tabs is compared as typed,
    // ASCII-lowered. A blank needle keeps letters_ empty and matches only through the equality
    // test.
    if (asTyped_)
        letters_ = asciiLowered(text_);
}

bool SearchNeedle::matches(const std::string& field) const {
    if (equalsIgnoringAsciiCase(text_, field))
        return true;
    if (letters_.empty())
        return false;
    if (asTyped_)
        return asciiLowered(field).find(letters_) != std::string::npos;
    return foldedLetters(field).find(letters_) != std::string::npos;
}

std::vector<std::string> namesInLine(const std::string& line) {
    // The whole line always comes first. Seeding `tried` with its folded letters drops any later
    // candidate that folds the same way.
    std::vector<std::string> names{line};
    std::vector<std::string> tried{foldedLetters(line)};
    const auto tryName = [&names, &tried](std::string name) {
        std::string letters = foldedLetters(name);
        if (letters.empty() || std::find(tried.begin(), tried.end(), letters) != tried.end())
            return;
        tried.push_back(std::move(letters));
        names.push_back(std::move(name));
    };
    // Takes the text after the last colon, trimmed: "Aunt: Mary Lee" offers "Mary Lee".
    if (const std::size_t colon = line.rfind(':'); colon != std::string::npos)
        tryName(trimmedBlanks(line.substr(colon + 1)));
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    // Tries every run of consecutive words, longest first and left to right: "Mary Lee Ann" adds
    // "Mary Lee", "Lee Ann", "Mary", "Lee" and "Ann".
    for (std::size_t length = words.size(); length > 0; --length) {
        for (std::size_t first = 0; first + length <= words.size(); ++first) {
            std::string run = words[first];
            for (std::size_t i = first + 1; i < first + length; ++i)
                run += ' ' + words[i];
            tryName(std::move(run));
        }
    }
    return names;
}

RecordSearch::RecordSearch(RecordKind kind, std::vector<std::string> texts, SearchField field,
                           int from, int until)
    : file_(kind), field_(field), next_(from), until_(until) {
    needles_.reserve(texts.size());
    for (std::string& text : texts)
        needles_.emplace_back(std::move(text));
    file_.open(RecordFile::Mode::Read);
}

RecordSearch::RecordSearch(RecordKind kind, std::string text, SearchField field, int after)
    : RecordSearch(kind, std::vector<std::string>{std::move(text)}, field, after + 1) {}

RecordSearch::Step RecordSearch::next() {
    // Each record is read by its number, as the page would read it; the file
    // keeps its place, so the records are read one after another in one pass.
    const int number = next_;
    bool last = false;
    const std::string compared = file_.kind() == RecordKind::Characters
                                     ? searchedText(file_.readCharacter(number, last), field_)
                                     : searchedText(file_.readText(number, last), field_);
    record_ = number;
    // Only a text more wanted than the one found already can do better.
    const std::size_t wanted = found_ ? foundNeedle_ : needles_.size();
    for (std::size_t i = 0; i < wanted; ++i) {
        if (needles_[i].matches(compared)) {
            found_ = number;
            foundNeedle_ = i;
            break;
        }
    }
    // Needle 0 is the best possible match, so the search stops at its first match.
    if (found_ && foundNeedle_ == 0)
        return Step::Matched;
    if (number == until_)
        return Step::Ended;
    if (last) {
        // At the last record the search ends when until is below 1, when it has already wrapped,
        // or when until lies beyond this record. For example, searching from 5 until 4 in seven
        // records reads 5, 6 and 7, then 1 to 4.
        if (until_ < 1 || wrapped_ || until_ >= number)
            return Step::Ended;
        // Read again from the first line.
        wrapped_ = true;
        next_ = 1;
        // Reopening reads the file as it is now, and the forgotten mark makes record 1 be read
        // from the first line.
        file_.forgetMark();
        file_.open(RecordFile::Mode::Read);
        return Step::Passed;
    }
    next_ = number + 1;
    return Step::Passed;
}

} // namespace pelvan
