/*
 * Turns the whole notebook into one Markdown text and writes it over a file. notebookMarkdown()
 * walks kRecordKinds, heads each kind at level 2 and hands every record of its file, read through
 * addRecords, to characterMarkdown() or textMarkdown(); all record text passes through
 * markdownEscaped(). exportNotebook() builds the whole text before creating the FileReplacement,
 * so a read error throws before the target is touched, and it commits only after the write.
 */
#include "notebook/notebookexport.h"

#include "platform/fileio.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelvan {

namespace {

// A heading of a record with nothing to head it.
constexpr const char* kUntitled = "(untitled)";

std::string heading(int level, const std::string& text) {
    const std::string shown = markdownEscaped(text);
    // Level 3 with "Ann" gives "### Ann" and a blank line; text that escapes to nothing is headed
    // "(untitled)".
    return std::string(std::size_t(level), '#') + ' ' + (shown.empty() ? kUntitled : shown) +
           "\n\n";
}

void addParagraphs(std::string& out, const std::vector<std::string>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string shown = markdownEscaped(lines[i]);
        // Blank lines come back empty from markdownEscaped and are dropped rather than written as
        // empty paragraphs.
        if (shown.find_first_not_of(" \t") != std::string::npos)
            out += shown + "\n\n";
    }
}

template <typename Record, typename Read, typename Write>
void addRecords(std::string& out, RecordKind kind, Read read, Write write) {
    RecordFile file(kind);
    file.open(RecordFile::Mode::Read);
    bool last = false;
    // Reads from record 1 until a read reports the last, so every file gets at least one read.
    for (int number = 1; !last; ++number) {
        // `read` is a RecordFile member function pointer, called on the open file.
        const Record record = (file.*read)(number, last);
        out += write(record);
    }
}

} // namespace

std::string markdownEscaped(const std::string& text) {
    // Leading blanks would make a code block; a writer's indent means nothing
    // in a paragraph.
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        // Only the first character kept after the leading blanks counts as the line start.
        const bool lineStart = i == start;
        switch (c) {
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '<':
        case '>':
        case '#':
        case '|':
        case '~':
        case '&':
        case '!':
            out += '\\';
            break;
        case '+':
        case '-':
        case '=':
            if (lineStart)
                out += '\\'; // a list item, a rule or a heading's underline
            break;
        case '.':
        case ')':
            // "1." or "1)" opening the line would start a numbered list.
            if (i > start &&
                std::all_of(text.begin() + std::ptrdiff_t(start), text.begin() + std::ptrdiff_t(i),
                            [](char d) { return d >= '0' && d <= '9'; }))
                out += '\\';
            break;
        default:
            break;
        }
        // Tabs after the leading blanks become single spaces.
        out += c == '\t' ? ' ' : c;
    }
    return out;
}

std::array<std::pair<const char*, const std::string*>, 8>
captionedFields(const CharacterRecord& record) {
    // The pointers refer into `record`, so the array is valid only while the record lives.
    return {{
        {"Group ID", &record.group},
        {"Height", &record.height},
        {"Weight", &record.weight},
        {"Hair Color", &record.hairColor},
        {"Eye Color", &record.eyeColor},
        {"Face", &record.face},
        {"Race", &record.skin},
        {"Sex", &record.sex},
    }};
}

std::string characterMarkdown(const CharacterRecord& record) {
    std::string out = heading(3, record.name);
    for (const auto& [caption, value] : captionedFields(record))
        out += std::string("- **") + caption + ":** " + markdownEscaped(*value) + "\n";
    out += "\n";
    addParagraphs(out, record.notes, 0);
    return out;
}

std::string textMarkdown(const TextRecord& record) {
    std::string out = heading(3, record.lines.empty() ? std::string() : record.lines.front());
    addParagraphs(out, record.lines, 1);
    return out;
}

std::string notebookMarkdown() {
    // Level 1 heads the file, level 2 each kind and level 3 each record.
    std::string out = "# Notebook\n\n";
    for (RecordKind kind : kRecordKinds) {
        out += heading(2, kindInfo(kind).caption);
        if (kind == RecordKind::Characters)
            addRecords<CharacterRecord>(out, kind, &RecordFile::readCharacter, characterMarkdown);
        else
            addRecords<TextRecord>(out, kind, &RecordFile::readText, textMarkdown);
    }
    return out;
}

void exportNotebook(const std::string& path) {
    const std::string text = notebookMarkdown();
    FileReplacement file(path);
    // The text is written whole, then committed to replace `path`.
    file.write(text.data(), text.size());
    file.commit();
}

} // namespace pelvan
