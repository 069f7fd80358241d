#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;

namespace pelvan {

// Registers substitutes for the font families the windows are designed with:
// "System" and "MS Sans Serif" become the desktop's sans face, "Playbill" a
// bold display face.
void installFontSubstitutions();

// The colour a 32-bit colour value stands for; scheme colours
// (0x80000000 + k) map to the matching palette role.
QColor colourOf(std::uint32_t value, const QPalette& palette);

// The 32-bit value stored for a colour (always a plain colour).
std::uint32_t colourValueOf(const QColor& colour);

// A font of the given family and pixel height.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

// The mouse cursor shows the hourglass while this lives.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace pelvan
