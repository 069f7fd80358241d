/*
 * Converts a font setting to and from one comma-separated text entry: name, colour, size, pitch
 * letter, then style letters. A colour is written as the first table identifier with its value, or
 * else as "$" and eight hex digits. It is read back by identifier in any ASCII case, or as an
 * integer through ProfileFile::parseInteger. Decoding gives nothing when a field is missing or the
 * colour or size cannot be read. Unknown pitch or style letters leave the scratch font's defaults.
 * colourNames exposes the same table.
 */
#include "common/fontentry.h"

#include "platform/profilefile.h"
#include "platform/textfile.h"

#include <array>
#include <cstdio>

namespace pelvan {

namespace {

// In the order they are searched, so a value with two identifiers is written
// with the first.
// clang-format off
constexpr std::array<ColourName, 42> kColourNames{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
    {"clNone", 0x1FFFFFFF},
}};
// clang-format on

// Takes the text before the next comma off `rest`; false when there is none.
bool takeField(std::string& rest, std::string& field) {
    // A field needs a comma after it, so the last part of an entry, the style letters, stays in
    // rest.
    const auto comma = rest.find(',');
    if (comma == std::string::npos)
        return false;
    field = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    return true;
}

} // namespace

std::span<const ColourName> colourNames() {
    return kColourNames;
}

// Example: a value that matches no entry, such as 0x00123456, is written as "$00123456". The
// 16-byte buffer holds the 9 characters and the terminator.
std::string colourText(std::uint32_t colour) {
    for (const auto& entry : kColourNames) {
        if (entry.value == colour)
            return std::string(entry.identifier);
    }
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", colour);
    return text;
}

std::optional<std::uint32_t> parseColour(const std::string& text) {
    for (const auto& entry : kColourNames) {
        if (equalsIgnoringAsciiCase(entry.identifier, text))
            return entry.value;
    }
    int value = 0;
    // Text that is no identifier goes to ProfileFile::parseInteger, and the int it gives is cast
    // to the 32-bit colour.
    if (ProfileFile::parseInteger(text, value))
        return std::uint32_t(value);
    return std::nullopt;
}

std::string encodeFontEntry(const FontSetting& font) {
    std::string text = font.name + ",";
    text += colourText(font.colour) + ",";
    text += std::to_string(font.size) + ",";
    // Any pitch other than Variable or Fixed is written as "d".
    text += font.pitch == FontPitch::Variable ? "v" : font.pitch == FontPitch::Fixed ? "f" : "d";
    text += ",";
    if (font.bold)
        text += 'b';
    if (font.italic)
        text += 'i';
    if (font.underline)
        text += 'u';
    if (font.strikeOut)
        text += 's';
    return text;
}

std::optional<FontSetting> decodeFontEntry(const std::string& entry) {
    // Only the first 255 characters are read. A longer entry is cut before it is split, so its
    // tail may lose style letters or whole fields.
    std::string rest = entry.substr(0, 255);
    FontSetting font; // the scratch font starts with the default properties
    std::string field;
    if (!takeField(rest, font.name))
        return std::nullopt;
    if (!takeField(rest, field))
        return std::nullopt;
    const auto colour = parseColour(field);
    if (!colour)
        return std::nullopt;
    font.colour = *colour;
    if (!takeField(rest, field) || !ProfileFile::parseInteger(field, font.size))
        return std::nullopt;
    if (!takeField(rest, field))
        return std::nullopt;
    // A pitch letter other than d, v or f does not fail the entry, and the pitch keeps its
    // default.
    if (field == "d")
        font.pitch = FontPitch::Default;
    else if (field == "v")
        font.pitch = FontPitch::Variable;
    else if (field == "f")
        font.pitch = FontPitch::Fixed;
    // Example: "Serif,clNavy,10,v,bi" gives the name Serif, the colour from the table, size 10,
    // variable pitch, and bold and italic. Letters are read in any order, and others, including
    // further commas, are skipped.
    for (char c : rest) {
        switch (c) {
        case 'b':
            font.bold = true;
            break;
        case 'i':
            font.italic = true;
            break;
        case 'u':
            font.underline = true;
            break;
        case 's':
            font.strikeOut = true;
            break;
        default:
            break;
        }
    }
    return font;
}

} // namespace pelvan
