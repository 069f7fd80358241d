/*
 * Converts between a stored FontSpec and a Qt font: applyFontSpec puts a spec's font and colour on
 * a widget, and fontSpecOf builds a spec from a font and colour. Both keep one sign rule for
 * sizes: positive is points, negative is pixels.
 */
#include "shell/fontmapping.h"

#include "platform/desktop.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace pelvan {

void applyFontSpec(QWidget* widget, const FontSpec& spec) {
    QFont font(QString::fromLocal8Bit(spec.name));
    // Size 12 gives 12 points, -16 gives 16 pixels, and 0 keeps the family's default size.
    if (spec.size > 0)
        font.setPointSize(spec.size);
    else if (spec.size < 0)
        font.setPixelSize(-spec.size);
    if (spec.pitch == FontPitch::Fixed) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    widget->setFont(font);
    QPalette palette = widget->palette();
    const QColor colour = colourOf(spec.colour, QApplication::palette());
    palette.setColor(QPalette::Text, colour);
    // Both roles are set so edit fields and labels alike take the colour.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

FontSpec fontSpecOf(const QFont& font, std::uint32_t colour, FontPitch pitch) {
    FontSpec spec;
    std::string name = font.family().toLocal8Bit().toStdString();
    for (char& c : name) {
        if (c == ',')
            c = ' '; // the entry separates its fields with commas
    }
    spec.name = name.substr(0, 31);
    spec.colour = colour;
    // pointSize is -1 for a font sized in pixels, so a 16-pixel font is stored as -16.
    spec.size = font.pointSize() > 0 ? font.pointSize() : -font.pixelSize();
    if (font.fixedPitch())
        spec.pitch = FontPitch::Fixed;
    else
        spec.pitch = pitch == FontPitch::Fixed ? FontPitch::Default : pitch;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}

} // namespace pelvan
