/*
 * Loads and saves alphabet files. Reading checks the 26-letter order with checkLetterOrder and
 * puts the file's resolved name before the complaint. Writing stores the lines as given, without
 * that check.
 */
#include "generators/alphabetfile.h"

#include "generators/lettermodel.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

namespace pelvan {

std::vector<std::string> readAlphabetFile(const std::string& path) {
    std::vector<std::string> items = readTextLines(path);
    const std::string problem = checkLetterOrder(items);
    if (!problem.empty())
        throw LetterOrderError(resolveName(path) + " is not an alphabet file. " + problem);
    return items;
}

void writeAlphabetFile(const std::string& path, const std::vector<std::string>& items) {
    writeTextLines(path, items);
}

} // namespace pelvan
