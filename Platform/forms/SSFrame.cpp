/*
 * Paints a frame: the background, then an engraved rectangle that starts at half the font's
 * height, then the caption over the groove's top edge on a patch of background.
 */
#include "SSFrame.h"

#include <QPainter>

#include "Bevel.h"
#include "Color.h"

namespace forms {

SSFrame::SSFrame(QWidget* container, const QString& name, int index) : Control(container, name, index)
{
    initColors(vbButtonText, vbButtonFace);
}

void SSFrame::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void SSFrame::paintEvent(QPaintEvent*)
{
    paintWithGraphics(this, [this](QPainter& painter) {
        painter.fillRect(rect(), backQColor());
        const QString caption = displayText(mCaption);
        const QFontMetrics metrics(font());
        // Half the text height, so the groove's top runs through the middle of the caption; with a
        // 14-pixel font it starts at 7.
        const int top = metrics.height() / 2;
        // An engraved groove: a dark line with a light one beside it.
        const QRect groove = rect().adjusted(0, top, -2, -2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(groove);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(groove.translated(1, 1));
        if (!caption.isEmpty()) {
            // Measured without & markers; the patch starts 8 pixels in and is 4 pixels wider than
            // the text, so the groove breaks around the caption.
            const int textWidth = metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
            const QRect text(8, 0, textWidth + 4, metrics.height());
            painter.fillRect(text, backQColor());
            drawCaption(painter, text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, mCaption, foreQColor(), 0,
                        isEnabled(), this);
        }
    });
}

} // namespace forms
