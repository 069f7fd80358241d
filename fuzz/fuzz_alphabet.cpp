// Alphabet files (*.alp): any file either reads as a letter order (the 26
// letters a to z, one per line, each once, exactly the file's lines) or is
// refused with a message; an order read saves and reads back the same; the
// language model takes a list of lines only when it is a letter order, and
// its words are lowercase letters, at most 30 of them.
//
// Input: the alphabet file's bytes.

#include "fuzzsupport.h"

#include "generators/alphabetfile.h"
#include "generators/lettermodel.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"

#include <algorithm>
#include <optional>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

void checkWords(LetterModel& language, std::uint8_t syllables, const std::string& context) {
    const std::string word = language.probableWord(syllables);
    FUZZ_CHECK(word.size() <= 30, context + ": word " + shown(word));
    FUZZ_CHECK(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
               context + ": word " + shown(word));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("alphabet", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);
    const std::string context = "alphabet file " + shown(input);
    putFile("letters.alp", input);
    randomSource().setSeed(std::uint32_t(size));

    std::optional<std::vector<std::string>> order;
    try {
        order = readAlphabetFile("letters.alp");
    } catch (const LetterOrderError& e) {
        FUZZ_CHECK(std::string(e.what()).find("letters.alp") != std::string::npos, e.what());
    }
    const std::vector<std::string> lines = splitTextLines(input);
    FUZZ_CHECK(order.has_value() == checkLetterOrder(lines).empty(), context);

    LetterModel language;
    const std::string letters = language.letters();
    bool taken = true;
    try {
        language.setLetterOrder(lines);
    } catch (const LetterOrderError&) {
        taken = false;
        FUZZ_CHECK(language.letters() == letters, context + ": a refused order changed the model");
    }
    FUZZ_CHECK(taken == order.has_value(), context);
    checkWords(language, size == 0 ? 1 : data[0], context);
    checkWords(language, std::uint8_t(1 + size % 10), context);

    if (order) {
        FUZZ_CHECK(*order == lines, context);
        for (std::size_t i = 0; i < order->size(); ++i)
            FUZZ_CHECK(language.letters()[i] == (*order)[i][0], context);
        writeAlphabetFile("saved.alp", *order);
        FUZZ_CHECK(readAlphabetFile("saved.alp") == *order, context);
    }
    return 0;
}
