/*
 * Converts between the stored FontSetting and a Qt font on a widget. applyFontSetting builds a
 * QFont from the setting's byte name and puts the setting's colour into the widget's palette.
 * fontSettingOf turns a chosen QFont back into a setting ready for encodeFontEntry.
 */
#include "common/fontmapping.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace pelvan {

void applyFontSetting(QWidget* widget, const FontSetting& setting) {
    QFont font(textOfBytes(setting.name));
    // A positive size counts points and a negative one pixels, so -12 gives a 12-pixel font; zero
    // keeps the size the QFont was built with.
    if (setting.size > 0)
        font.setPointSize(setting.size);
    else if (setting.size < 0)
        font.setPixelSize(-setting.size);
    if (setting.pitch == FontPitch::Fixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    font.setBold(setting.bold);
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    font.setStrikeOut(setting.strikeOut);
    widget->setFont(font);
    QPalette palette = widget->palette();
    // Scheme colours are resolved against the application palette, not the widget's own.
    const QColor colour = colourOf(setting.colour, QApplication::palette());
    // Both roles are set so the colour reaches editors, which paint with Text, and labels, which
    // paint with WindowText.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

FontSetting fontSettingOf(const QFont& font, std::uint32_t colour, FontPitch pitch) {
    FontSetting setting;
    std::string name = bytesOfText(font.family());
    for (char& c : name) {
        if (c == ',')
            c = ' '; // the entry separates its fields with commas
    }
    // The cut to 31 bytes comes after the comma replacement, so it counts the replaced characters
    // too.
    setting.name = name.substr(0, 31);
    setting.colour = colour;
    // This is the same sign rule applyFontSetting reads back. A font sized in pixels reports
    // pointSize -1, so a 14-pixel font is stored as -14.
    setting.size = font.pointSize() > 0 ? font.pointSize() : -font.pixelSize();
    if (font.fixedPitch())
        setting.pitch = FontPitch::Fixed;
    else
        setting.pitch = pitch == FontPitch::Fixed ? FontPitch::Default : pitch;
    setting.bold = font.bold();
    setting.italic = font.italic();
    setting.underline = font.underline();
    setting.strikeOut = font.strikeOut();
    return setting;
}

} // namespace pelvan
