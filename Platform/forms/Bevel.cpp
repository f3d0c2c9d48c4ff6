/*
 * Draws the 3-D look the controls share: bevel rings along the inside of a rectangle, and captions
 * with light and dark offset copies behind the text. drawBevel takes its shades from one face
 * colour. drawCaption takes light and dark from the widget's palette and draws the text after
 * displayText has turned its line breaks into "\n".
 */
#include "Bevel.h"

#include <QPainter>
#include <QWidget>

#include "SSCommand.h"

namespace forms {

void drawBevel(QPainter& painter, const QRect& r, int width, bool raised, const QColor& face)
{
    // The outer ring has the strongest shades, the inner rings softer ones.
    for (int ring = 0; ring < width; ++ring) {
        // Each ring moves one pixel further in on every side. With width 2 and r at (0,0) sized
        // 10x10, ring 1 is drawn on (1,1) sized 8x8.
        const QRect edge = r.adjusted(ring, ring, -ring, -ring);
        const QColor light = ring == 0 ? face.lighter(150) : face.lighter(115);
        const QColor dark = ring == 0 ? face.darker(200) : face.darker(140);
        // Raised puts the light shade on the top and left edges and the dark one on the bottom and
        // right; sunken swaps them.
        painter.setPen(raised ? light : dark);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void drawCaption(QPainter& painter, const QRect& r, int flags, const QString& text, const QColor& color,
                 int font3D, bool enabled, const QWidget* widget)
{
    const QString shown = displayText(text);
    // widget is dereferenced here, so it must not be null.
    const QPalette& colors = widget->palette();
    // With this flag an "&" in the caption underlines the next character instead of being shown.
    flags |= Qt::TextShowMnemonic;
    // Disabled text ignores color and font3D: a light copy one pixel down and right, then the dark
    // text over it, which gives the engraved look.
    if (!enabled) {
        painter.setPen(colors.color(QPalette::Light));
        painter.drawText(r.translated(1, 1), flags, shown);
        painter.setPen(colors.color(QPalette::Dark));
        painter.drawText(r, flags, shown);
        return;
    }
    // Any font3D outside this range draws plain text; the comparison counts values up to
    // ssRaisedHeavy as raised and the rest as inset.
    if (font3D >= ssRaisedLight && font3D <= ssInsetHeavy) {
        const bool raised = font3D <= ssRaisedHeavy;
        // Heavy styles draw two shadow copies, at (1,1) and (2,2); light styles draw one.
        const int depth = (font3D == ssRaisedHeavy || font3D == ssInsetHeavy) ? 2 : 1;
        const QColor light = colors.color(QPalette::Light);
        const QColor dark = colors.color(QPalette::Dark);
        painter.setPen(raised ? light : dark);
        painter.drawText(r.translated(-1, -1), flags, shown);
        painter.setPen(raised ? dark : light);
        for (int step = 1; step <= depth; ++step)
            painter.drawText(r.translated(step, step), flags, shown);
    }
    // The text in its own colour goes last, so it lies over the highlight and shadow copies.
    painter.setPen(color);
    painter.drawText(r, flags, shown);
}

} // namespace forms
