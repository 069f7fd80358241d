#pragma once

#include "notebook/recordfile.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pelvan {

// Markdown text as a Markdown reader shows it literally: the characters that
// would make emphasis, links, code, headings, lists, tables or HTML escaped.
std::string markdownEscaped(const std::string& text);

// A character's fields below its name, captioned and in the order the
// Characters page shows them.
std::array<std::pair<const char*, const std::string*>, 8>
captionedFields(const CharacterRecord& record);

// A character's fields as a list, then its notes, under its name.
std::string characterMarkdown(const CharacterRecord& record);
// A text's first line as its heading, the other lines as paragraphs.
std::string textMarkdown(const TextRecord& record);

// The whole notebook as one Markdown file: a section per kind in the
// notebook's order, a subsection per record headed by its name or title,
// each line of notes and texts a paragraph. Reads each record file once.
// Throws FileError.
std::string notebookMarkdown();

// Writes notebookMarkdown() to `path`, replacing it. Throws FileError.
void exportNotebook(const std::string& path);

} // namespace pelvan
