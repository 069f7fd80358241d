#pragma once

// Helpers shared by the fuzz targets: a private working directory, files
// written from the input, and property checks that end the run with a report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelvan::fuzz {

// Makes a private temporary directory the working directory (and the
// configuration directory) for the rest of the run, fixes the clock of the
// random source so every input runs the same way, and removes the directory
// at exit. Call once from LLVMFuzzerInitialize with its arguments: paths on
// the command line (corpora, inputs, the artifact prefix) are made absolute
// first, so they keep meaning what they meant where the target was started,
// and findings are saved there. The directory is under $PELVAN_FUZZ_TMPDIR,
// else /dev/shm when it can be written (the readers save with fsync, cheap in
// memory), else $TMPDIR or /tmp.
void enterPrivateDirectory(const char* targetName, int* argc, char*** argv);

// The input as a string.
inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits an input that may end in a recipe: the bytes after its last 0xFF are
// returned (empty when it has none) and taken off `input`.
inline std::string takeRecipe(std::string& input) {
    const auto mark = input.rfind('\xFF');
    if (mark == std::string::npos)
        return {};
    std::string recipe = input.substr(mark + 1);
    input.resize(mark);
    return recipe;
}

// Writes a file in the working directory as it stands (not atomic, no sync:
// the fixture of one input).
void putFile(const std::string& name, std::string_view bytes);
std::string getFile(const std::string& name);
bool haveFile(const std::string& name);
void removeFile(const std::string& name);

// A readable rendering of bytes for reports (escapes, cut to `limit`).
std::string shown(std::string_view bytes, std::size_t limit = 200);
std::string shown(const std::vector<std::string>& lines, std::size_t limit = 400);

// Reports a broken property and aborts, so libFuzzer keeps the input.
[[noreturn]] void failed(const char* file, int line, const std::string& what);

// Takes bytes off the front of an input, for targets whose input is a recipe.
class Recipe final {
public:
    Recipe(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}

    bool empty() const { return left_ == 0; }
    std::uint8_t byte(std::uint8_t otherwise = 0);
    // A number in [lo, hi] from one or two bytes.
    int inRange(int lo, int hi);
    // A string up to the next 0xFF byte (or the end), at most `limit` bytes.
    std::string text(std::size_t limit = 64);
    std::string rest();

private:
    const std::uint8_t* p_;
    std::size_t left_;
};

} // namespace pelvan::fuzz

#define FUZZ_CHECK(cond, what)                                                                     \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::pelvan::fuzz::failed(__FILE__, __LINE__, std::string(#cond) + ": " + (what));        \
    } while (0)
