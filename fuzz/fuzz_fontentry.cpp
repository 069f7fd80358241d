// The font entry ("name,colour,size,pitch,styles"): any text decodes without
// harm, and only to a font when it is complete and valid; a decoded font
// encodes to an entry that decodes to it again; any font encodes and decodes
// to itself, directly and through the configuration file.
//
// Input: the entry text. Its bytes also make up a font for the encode side.

#include "fuzzsupport.h"

#include "common/fontentry.h"
#include "common/settings.h"

#include <algorithm>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

std::string describe(const FontSetting& f) {
    return shown(f.name) + " colour " + std::to_string(f.colour) + " size " +
           std::to_string(f.size) + " pitch " + std::to_string(int(f.pitch)) + " styles " +
           std::to_string(f.bold) + std::to_string(f.italic) + std::to_string(f.underline) +
           std::to_string(f.strikeOut);
}

// An entry is read up to 255 characters; within that every font comes back.
void checkCodec(const FontSetting& font) {
    const std::string entry = encodeFontEntry(font);
    FUZZ_CHECK(std::count(entry.begin(), entry.end(), ',') >= 4, entry);
    if (entry.size() > 255)
        return;
    const auto back = decodeFontEntry(entry);
    FUZZ_CHECK(back.has_value(), "entry " + shown(entry) + " of " + describe(font));
    FUZZ_CHECK(*back == font, "entry " + shown(entry) + " of " + describe(font) + " decodes to " +
                                  describe(*back));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("fontentry", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);

    // Decoding: a font only from an entry with four commas in its first 255
    // characters; a decoded font survives encoding.
    const auto decoded = decodeFontEntry(input);
    const std::string counted = input.substr(0, 255);
    if (std::count(counted.begin(), counted.end(), ',') < 4)
        FUZZ_CHECK(!decoded, "an incomplete entry gave a font: " + shown(input));
    if (decoded) {
        FUZZ_CHECK(decoded->name == counted.substr(0, counted.find(',')), shown(input));
        checkCodec(*decoded);
    }
    if (const auto colour = parseColour(input)) {
        const std::string text = colourText(*colour);
        FUZZ_CHECK(parseColour(text) == colour, shown(input) + " -> " + text);
    }

    // A font made of the input's bytes.
    Recipe recipe(data, size);
    FontSetting font;
    font.colour = std::uint32_t(recipe.byte()) << 24 | std::uint32_t(recipe.byte()) << 16 |
                  std::uint32_t(recipe.byte()) << 8 | recipe.byte();
    if (font.colour % 3 == 0) { // often a named colour
        const std::span<const ColourName> names = colourNames();
        font.colour = names[font.colour / 3 % names.size()].value;
    }
    font.size = int(std::uint32_t(recipe.byte()) << 24 | std::uint32_t(recipe.byte()) << 16 |
                    std::uint32_t(recipe.byte()) << 8 | recipe.byte());
    const std::uint8_t flags = recipe.byte();
    font.pitch = FontPitch(flags % 3);
    font.bold = flags & 8;
    font.italic = flags & 16;
    font.underline = flags & 32;
    font.strikeOut = flags & 64;
    font.name = recipe.text(40);
    std::erase(font.name, ',');
    checkCodec(font);

    // Through the configuration file: a face name is text on one line without
    // blanks around it (the file does not keep those) and at most 31
    // characters long.
    std::erase_if(font.name, [](char c) { return static_cast<unsigned char>(c) < 32; });
    font.name = font.name.substr(0, 31);
    while (!font.name.empty() && font.name.back() == ' ')
        font.name.pop_back();
    while (!font.name.empty() && font.name.front() == ' ')
        font.name.erase(0, 1);
    ConfigFile ini("pelvan.ini");
    ini.writeFont("Fonts", "Memos", font);
    FontSetting read;
    read.name = "unchanged";
    ini.readFont("Fonts", "Memos", read);
    FUZZ_CHECK(read == font, describe(font) + " read back as " + describe(read));
    return 0;
}
