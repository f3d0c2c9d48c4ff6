/*
 * Paints a picture box that also hosts controls. paintEvent fills the background, draws the
 * picture unscaled at the origin, and then draws the border frame over it. origin and twipsPerUnit
 * tell child placement where the inside begins and how the box's scale converts to twips.
 */
#include "PictureBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "Color.h"

namespace forms {

namespace {

constexpr int BorderPixels = 2;

} // namespace

PictureBox::PictureBox(QWidget* container, const QString& name, int index) : Control(container, name, index)
{
    initColors(vbButtonText, vbButtonFace);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    mPicture = picture;
    update();
}

void PictureBox::setScaleMode(int mode)
{
    if (mode != vbTwips && mode != vbPixels)
        raiseInvalidProperty(objectName());
    mScaleMode = mode;
}

void PictureBox::setBorderStyle(int style)
{
    mBorderStyle = style ? 1 : 0;
    // The border moves the origin, so the children are placed again.
    placeChildren(this);
}

// In pixel mode one unit is TwipsPerPixel twips; in twips mode each unit is one twip.
double PictureBox::twipsPerUnit() const { return mScaleMode == vbPixels ? TwipsPerPixel : 1.0; }

// With a border, the picture and children start 2 pixels in, clear of the frame.
QPoint PictureBox::origin() const { return mBorderStyle ? QPoint(BorderPixels, BorderPixels) : QPoint(); }

double PictureBox::TextWidth(const QString& text) const { return textWidth(font(), text, twipsPerUnit()); }

void PictureBox::paintEvent(QPaintEvent*)
{
    paintWithGraphics(this, [this](QPainter& painter) {
        painter.fillRect(rect(), backQColor());
        if (!mPicture.isNull())
            painter.drawPixmap(origin(), mPicture);
        // The frame is drawn last so it covers any picture that reaches the edges.
        if (mBorderStyle) {
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.lineWidth = BorderPixels;
            frame.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
        }
    });
}

} // namespace forms
