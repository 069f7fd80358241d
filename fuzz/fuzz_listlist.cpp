// The list of lists "listlist.txt": the choosers' items are the file's lines
// up to a zero byte (byte 26 is an ordinary character there), read alike
// whole and streamed; "Scramble" draws, from the same file read as a word list
// (up to byte 26), only lines that are no comment, and refuses a file of
// comments alone with a file error.
//
// Input: the list of lists' bytes.

#include "fuzzsupport.h"

#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "brainstorm/brainstorm.h"
#include "common/wordlists.h"

#include <algorithm>
#include <optional>

using namespace pelvan;
using namespace pelvan::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("listlist", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);
    const std::string context = "list of lists " + shown(input);
    putFile("listlist.txt", input);
    randomSource().setSeed(std::uint32_t(size) * 2654435761u);

    // The choosers' items.
    const std::vector<std::string> items = readTextLines("listlist.txt", TextEnd::Nul);
    FUZZ_CHECK(items == splitTextLines(input, TextEnd::Nul), context);
    for (const std::string& item : items)
        FUZZ_CHECK(item.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, context);

    // Scramble's draws.
    const std::vector<std::string> lines = splitTextLines(input);
    const bool hasEntry = std::any_of(
        lines.begin(), lines.end(), [](const std::string& l) { return l.empty() || l[0] != '#'; });
    std::optional<ChooserTexts> drawn;
    try {
        drawn = drawListNames();
    } catch (const FileError&) {
    }
    FUZZ_CHECK(drawn.has_value() == (hasEntry || lines.empty()), context);
    if (drawn) {
        for (const std::string& name : *drawn) {
            if (lines.empty()) {
                FUZZ_CHECK(name.empty(), context + ": drew " + shown(name) + " from no lines");
                continue;
            }
            FUZZ_CHECK(name.empty() || name[0] != '#', context + ": drew a comment " + shown(name));
            FUZZ_CHECK(std::find(lines.begin(), lines.end(), name) != lines.end(),
                       context + ": drew " + shown(name));
        }
    }
    return 0;
}
