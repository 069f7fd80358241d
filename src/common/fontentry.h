#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelvan {

enum class FontPitch { Default, Variable, Fixed };

// A font as the configuration file stores it. Colours are 32-bit values: red in
// the lowest byte, then green, then blue; 0x80000000 + k is the k-th colour of
// the desktop's scheme (see the scheme identifiers below).
struct FontSetting {
    std::string name = "MS Sans Serif";
    std::uint32_t colour = 0x80000008; // clWindowText
    int size = 8;                      // points
    FontPitch pitch = FontPitch::Default;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSetting&) const = default;
};

struct ColourName {
    std::string_view identifier;
    std::uint32_t value;
};

// The colour identifiers in the order they are searched: 16 plain colours, the
// 25 scheme colours 0x80000000..0x80000018, and clNone.
std::span<const ColourName> colourNames();

constexpr std::uint32_t kSchemeColourBase = 0x80000000u;
constexpr std::uint32_t kColourNone = 0x1FFFFFFFu;

// "clRed" for 0x000000FF; "$" and eight capital hexadecimal digits for a colour
// without an identifier.
std::string colourText(std::uint32_t colour);

// An identifier (any letter case), a decimal integer or "$" and hexadecimal.
std::optional<std::uint32_t> parseColour(const std::string& text);

// The entry text "name,colour,size,pitch,styles", styles in the order b, i, u, s.
std::string encodeFontEntry(const FontSetting& font);

// The font an entry describes, or nothing when the entry is incomplete (fewer
// than four commas) or its colour or size is invalid. Only the first 255
// characters count. A pitch other than "d", "v" or "f" gives the default pitch;
// style letters other than b, i, u, s are ignored.
std::optional<FontSetting> decodeFontEntry(const std::string& entry);

} // namespace pelvan
