// Research group files (*.pxt): the entries read from any file put the file's
// text back together (path, "#", description, line end, in turn, up to the
// end-of-file byte); the editor's lines survive a save; an entry filed by
// appending reads back as written, after the entries that were there.
//
// Input: the group file's bytes, optionally followed by 0xFF and a recipe for
// the path and description filed.

#include "fuzzsupport.h"

#include "platform/fileio.h"
#include "platform/textfile.h"
#include "research/groupfiles.h"

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

const std::string kGroup = "group.pxt";

std::string describe(const std::vector<GroupEntry>& entries) {
    std::string s;
    for (const auto& e : entries)
        s += "{" + shown(e.path, 80) + " # " + shown(e.description, 80) + "} ";
    return s;
}

// The entries must spell out the text they came from.
void checkSpellsText(const std::vector<GroupEntry>& entries, std::string_view text,
                     const std::string& context) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GroupEntry& e = entries[i];
        // Only a document's own name holds "#".
        FUZZ_CHECK(e.path.find('#') == std::string::npos || namesDocument(e.path), context);
        FUZZ_CHECK(e.description.find_first_of("\r\n") == std::string::npos, context);
        FUZZ_CHECK(text.substr(pos, e.path.size()) == e.path, context);
        pos += e.path.size();
        if (pos == text.size()) { // text after the last "#": one more entry
            FUZZ_CHECK(i + 1 == entries.size() && e.description.empty() && !e.path.empty(),
                       context);
            return;
        }
        FUZZ_CHECK(text[pos] == '#', context);
        ++pos;
        FUZZ_CHECK(text.substr(pos, e.description.size()) == e.description, context);
        pos += e.description.size();
        if (pos < text.size()) {
            FUZZ_CHECK(text[pos] == '\r' || text[pos] == '\n', context);
            pos += text.substr(pos, 2) == "\r\n" ? 2 : 1;
        }
    }
    FUZZ_CHECK(pos == text.size(), context + ": text left over at " + std::to_string(pos));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("groupfile", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = bytesOf(data, size);
    const std::string recipeBytes = takeRecipe(input);
    putFile(kGroup, input);
    const std::string_view text = std::string_view(input).substr(0, input.find('\x1a'));

    const std::vector<GroupEntry> entries = readGroupEntries(kGroup);
    checkSpellsText(entries, text, "file " + shown(input) + "\nentries " + describe(entries));

    // The editor: lines as the text-line rule gives them, saved and loaded.
    const std::vector<std::string> lines = loadGroupText(kGroup);
    FUZZ_CHECK(lines == splitTextLines(input), shown(input));
    saveGroupText("copy.pxt", lines);
    FUZZ_CHECK(loadGroupText("copy.pxt") == lines, shown(input));

    // Filing a document appends one entry that reads back as written.
    Recipe recipe(reinterpret_cast<const std::uint8_t*>(recipeBytes.data()), recipeBytes.size());
    std::string path = recipe.empty() ? "/home/writer/notes.txt" : recipe.text(40);
    std::string description = recipe.empty() ? "Notes" : recipe.text(40);
    const auto notLineText = [](char c) { return c == '\r' || c == '\n' || c == '\x1a'; };
    std::erase_if(path, [&](char c) { return notLineText(c) || c == '#'; });
    std::erase_if(description, notLineText);
    {
        GroupAppender appender(kGroup);
        appender.append(path, description);
    }
    std::string expectedText(text);
    if (!expectedText.empty() && expectedText.back() != '\r' && expectedText.back() != '\n')
        expectedText += "\r\n";
    expectedText += path + " #" + description + "\r\n";
    const std::vector<GroupEntry> after = readGroupEntries(kGroup);
    const std::vector<GroupEntry> expected = parseGroupEntries(expectedText, namesDocument);
    const std::string context = "file " + shown(input) + "\nfiled " + shown(path) + " # " +
                                shown(description) + "\nfile now " + shown(getFile(kGroup)) +
                                "\nentries " + describe(after);
    FUZZ_CHECK(after == expected, context);
    FUZZ_CHECK(!after.empty() && after.back().description == description &&
                   after.back().path.ends_with(path + " "),
               context);

    // Names that would leave the working directory are refused.
    const std::string name = recipe.text(16);
    if (name.find('/') != std::string::npos || name == "." || name == ".." || name.empty())
        FUZZ_CHECK(!groupNameProblem(name).empty(), shown(name));
    return 0;
}
