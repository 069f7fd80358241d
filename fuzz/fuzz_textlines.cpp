// The text-line reader, in both of its modes: byte 26 ends the text (data
// files) and a zero byte ends it (the list of lists). Every way of reading a
// file (whole, streamed, counted, skipped, peeked) must agree with
// splitTextLines on the same bytes, also where a line end or the end byte falls
// on the edge of the reader's buffer, and written lines must read back.

#include "fuzzsupport.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

// The reader's buffer size; a second layout of every input puts its bytes
// across the edge of one or two buffers. (Were the buffer to change size the
// target would only lose reach, not give false reports.)
constexpr std::size_t kReaderBuffer = 128 * 1024;

const char* modeName(TextEnd end) {
    return end == TextEnd::CtrlZ ? "byte-26 mode" : "NUL mode";
}

// `thorough` runs every check; otherwise (a file behind a buffer-long first
// line) the checks that pass over the whole file are few, to keep each input
// quick.
void checkReader(const std::string& file, TextEnd end, const std::string& input, bool thorough) {
    const std::string context = std::string(modeName(end)) + ", file " + shown(file);
    const std::vector<std::string> expected = splitTextLines(file, end);
    const std::size_t n = expected.size();

    const std::vector<std::string> whole = readTextLines("in.txt", end);
    FUZZ_CHECK(whole == expected,
               context + "\nread " + shown(whole) + "\nsplit " + shown(expected));

    TextReader reader(end);
    FUZZ_CHECK(reader.open("in.txt"), context);
    FUZZ_CHECK(reader.countLines() == n, context);

    // Skip to a line, peek at it and read it.
    std::vector<std::size_t> targets = {n > 0 ? n - 1 : 0, n};
    if (thorough)
        targets.insert(targets.end(), {0, 1, n / 2, n + 1});
    for (std::size_t i = 1; i < input.size() && i < (thorough ? 5u : 2u); ++i)
        targets.push_back(std::size_t(static_cast<unsigned char>(input[i])) % (n + 2));
    for (const std::size_t k : targets) {
        reader.rewind();
        const std::size_t skipped = reader.skipLines(k);
        FUZZ_CHECK(skipped == std::min(k, n), context + ": skipLines(" + std::to_string(k) +
                                                  ") gave " + std::to_string(skipped));
        char first = 0;
        const bool more = reader.peekLineStart(first);
        FUZZ_CHECK(more == (k < n), context + ": peek after skipping " + std::to_string(k));
        if (more && !expected[k].empty())
            FUZZ_CHECK(first == expected[k][0], context + ": peek at line " + std::to_string(k));
        std::string line;
        FUZZ_CHECK(reader.readLine(line) == (k < n), context);
        if (k < n)
            FUZZ_CHECK(line == expected[k], context + ": line " + std::to_string(k) + " read as " +
                                                shown(line) + ", split " + shown(expected[k]));
    }

    // A walk of reads, skips and peeks steered by the input.
    reader.rewind();
    std::size_t at = 0;
    for (std::size_t i = 0; i < input.size() && i < (thorough ? 64u : 16u); ++i) {
        const auto op = static_cast<unsigned char>(input[i]);
        std::string line;
        char first = 0;
        switch (op % 4) {
        case 0:
            FUZZ_CHECK(reader.readLine(line) == (at < n), context + ": walk read");
            if (at < n)
                FUZZ_CHECK(line == expected[at],
                           context + ": walk read line " + std::to_string(at));
            at = std::min(at + 1, n);
            break;
        case 1: {
            const std::size_t want = op / 4 % 5;
            const std::size_t got = reader.skipLines(want);
            FUZZ_CHECK(got == std::min(want, n - at), context + ": walk skip");
            at += got;
            break;
        }
        case 2:
            FUZZ_CHECK(reader.peekLineStart(first) == (at < n), context + ": walk peek");
            if (at < n && !expected[at].empty())
                FUZZ_CHECK(first == expected[at][0], context + ": walk peek");
            break;
        default:
            FUZZ_CHECK(reader.countLines() == n - at, context + ": walk count");
            at = n;
            break;
        }
    }
    reader.close();

    if (thorough) {
        // Lines read in a mode hold no line end and no end byte of that mode,
        // so writing them for that mode and reading them back gives them again.
        writeTextLines("out.txt", expected, end);
        const std::vector<std::string> back = readTextLines("out.txt", end);
        FUZZ_CHECK(back == expected,
                   context + ": written " + shown(expected) + " read back as " + shown(back));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("textlines", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);

    putFile("in.txt", input);
    FUZZ_CHECK(readFileBytes("in.txt") == input, "readFileBytes");
    checkReader(input, TextEnd::CtrlZ, input, true);
    checkReader(input, TextEnd::Nul, input, true);

    // For one input in four, the same bytes behind a long first line, so that
    // they meet the edge of the reader's first or second buffer at an offset
    // the input chooses.
    if (size == 0 || data[0] % 4 != 0)
        return 0;
    const std::size_t offset = size < 2 ? 0 : std::size_t(data[1]) % 48;
    const std::size_t buffers = 1 + (data[0] >> 2 & 1);
    std::string padded(buffers * kReaderBuffer - offset, 'x');
    padded += input;
    putFile("in.txt", padded);
    checkReader(padded, data[0] & 8 ? TextEnd::Nul : TextEnd::CtrlZ, input, false);
    return 0;
}
