/*
 * Paints a caption widget. Each setter stores its value and calls update to schedule a repaint.
 * paintEvent draws, in this order, an optional fill in the back colour, an optional two-tone
 * border, and the wrapped, aligned caption on top.
 */
#include "Label.h"

#include <QPainter>

#include "Color.h"

namespace forms {

Label::Label(QWidget* container, const QString& name, int index) : Control(container, name, index)
{
    initColors(vbButtonText, vbButtonFace);
}

void Label::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void Label::setAlignment(int alignment)
{
    // The alignment table in paintEvent has exactly three entries, one for each value this check
    // accepts.
    if (alignment < vbLeftJustify || alignment > vbCenter)
        raiseInvalidProperty(objectName());
    mAlignment = alignment;
    update();
}

void Label::setBackStyle(int style)
{
    // Any non-zero value is stored as 1, so 5 reads back as 1.
    mBackStyle = style ? 1 : 0;
    update();
}

void Label::setBorderStyle(int style)
{
    mBorderStyle = style ? 1 : 0;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    if (mBackStyle)
        painter.fillRect(area, backQColor());
    if (mBorderStyle) {
        // Dark lines on the top and left edges and light lines on the bottom and right give the
        // sunken look.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        // Text is inset 2 pixels sideways and 1 pixel vertically, so it clears the border lines.
        area.adjust(2, 1, -2, -1);
    }
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // TextShowMnemonic underlines the character after "&" instead of drawing the ampersand.
    const int flags = int(horizontal[mAlignment] | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QString text = displayText(mCaption);
    if (!isEnabled()) {
        // The engraved look of a disabled caption.
        painter.setPen(palette().color(QPalette::Light));
        // The light copy is drawn one pixel down and right; the dark copy drawn last covers it and
        // leaves a light edge.
        painter.drawText(area.translated(1, 1), flags, text);
        painter.setPen(palette().color(QPalette::Dark));
    } else {
        painter.setPen(foreQColor());
    }
    painter.drawText(area, flags, text);
}

} // namespace forms
