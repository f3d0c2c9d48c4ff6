/*
 * Converts the program's colour numbers to QColor and back. A negative number, with the high bit
 * set, is a system colour looked up in the application palette by its low byte. Any other number
 * holds red, green and blue in its bytes from low to high.
 */
#include "Color.h"

#include <QApplication>
#include <QPalette>

namespace forms {

namespace {

QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 0x05: return QPalette::Base;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;
    case 0x10: return QPalette::Dark;
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;
    case 0x15: return QPalette::Shadow;
    case 0x16: return QPalette::Midlight;
    // An index not listed here gets the window colour.
    default: return QPalette::Window;
    }
}

} // namespace

QColor toQColor(int color)
{
    if (color < 0) {
        const int index = color & 0xFF;
        // Grey text has no role of its own, so it is the Text colour of the Disabled group.
        if (index == 0x11)
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return QApplication::palette().color(QPalette::Active, systemRole(index));
    }
    // The high byte is ignored; for example 0x0000FF gives red 255, green 0, blue 0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Alpha is dropped, and with the high byte clear the number is never negative.
int fromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

} // namespace forms
