#include "notebook/recordsearch.h"

#include "common/wordlists.h"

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
    return record.name;
}

std::string searchedText(const TextRecord& record, SearchField field) {
    if (field == SearchField::RestOfText)
        return joinedLines(record.lines);
    return record.lines.empty() ? std::string() : record.lines.front();
}

RecordSearch::RecordSearch(RecordKind kind, std::string text, SearchField field, int after)
    : file_(kind), text_(std::move(text)), field_(field), record_(after) {
    file_.open(RecordFile::Mode::Read);
}

RecordSearch::Step RecordSearch::next() {
    // Each record is read by its number, as the page would read it; the file
    // keeps its place, so the records are read one after another in one pass.
    const int number = record_ + 1;
    bool last = false;
    const std::string compared = file_.kind() == RecordKind::Characters
                                     ? searchedText(file_.readCharacter(number, last), field_)
                                     : searchedText(file_.readText(number, last), field_);
    record_ = number;
    if (matchesSearch(text_, compared))
        return Step::Matched;
    return last ? Step::Ended : Step::Passed;
}

} // namespace pelvan
