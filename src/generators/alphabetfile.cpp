#include "generators/alphabetfile.h"

#include "generators/language.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

namespace pelvan {

std::vector<std::string> ReadAlphabetFile(const std::string& path) {
    std::vector<std::string> items = readTextLines(path);
    const std::string problem = CheckLetterOrder(items);
    if (!problem.empty())
        throw LetterOrderError(resolveName(path) + " is not an alphabet file. " + problem);
    return items;
}

void WriteAlphabetFile(const std::string& path, const std::vector<std::string>& items) {
    writeTextLines(path, items);
}

} // namespace pelvan
