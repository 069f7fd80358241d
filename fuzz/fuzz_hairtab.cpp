// "hair.tab" sections (pickSectionLine): from any table, the draw for a header
// is one of the section's entries (the non-empty lines after each line that is
// exactly the header, up to the next line beginning with "#" or the end), or
// "" when the sections hold none; the scratch file "temp.tmp" never stays.
//
// Input: the table's bytes.

#include "fuzzsupport.h"

#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"

#include <algorithm>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

std::vector<std::string> sectionEntries(const std::vector<std::string>& lines,
                                        const std::string& header) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != header)
            continue;
        for (++i; i < lines.size() && (lines[i].empty() || lines[i][0] != '#'); ++i) {
            if (!lines[i].empty())
                entries.push_back(lines[i]);
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("hairtab", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);
    putFile("hair.tab", input);
    randomSource().setSeed(std::uint32_t(size));
    const std::vector<std::string> lines = splitTextLines(input);

    std::vector<std::string> headers = {"#European", "#African", "#NativeAm", "#Oriental"};
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '#' && headers.size() < 8 &&
            std::find(headers.begin(), headers.end(), line) == headers.end())
            headers.push_back(line);
    }
    for (const std::string& header : headers) {
        const std::vector<std::string> entries = sectionEntries(lines, header);
        const std::string drawn = pickSectionLine("hair.tab", header);
        const std::string context = "table " + shown(input) + "\nheader " + shown(header) +
                                    " drew " + shown(drawn) + " of " + shown(entries);
        if (entries.empty())
            FUZZ_CHECK(drawn.empty(), context);
        else
            FUZZ_CHECK(std::find(entries.begin(), entries.end(), drawn) != entries.end(), context);
        FUZZ_CHECK(!haveFile("temp.tmp"), context + ": temp.tmp left behind");
    }
    // The race classes draw from their own sections.
    for (const char* race : {"white", "african american", "native american", "oriental", "x"}) {
        const std::string drawn = personForRace(race)->drawHairColour();
        FUZZ_CHECK(drawn.empty() || drawn[0] != '#',
                   "race " + std::string(race) + " drew " + shown(drawn));
    }
    return 0;
}
