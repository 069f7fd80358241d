#pragma once

#include "common/fontentry.h"

#include <QFont>

class QWidget;

namespace pelvan {

// Applies a stored font to a widget: its font and its text colour.
void applyFontSetting(QWidget* widget, const FontSetting& setting);

// The stored form of a font with the stored colour `colour`. A fixed-pitch
// font is stored as fixed; otherwise `pitch` is kept unless it says fixed.
FontSetting fontSettingOf(const QFont& font, std::uint32_t colour, FontPitch pitch = FontPitch::Default);

} // namespace pelvan
