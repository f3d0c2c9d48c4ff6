/*
 * Draws a 3-D button and turns input into Click. Mouse and Space presses only change the pressed
 * look; a left click, or a Space released after its press, runs Click through leftClick.
 * setValue(true) runs Click straight from code. Painting fills the face, then draws an optional
 * outline, the picture, the bevel and the caption, with the content shifted a pixel while pressed.
 */
#include "SSCommand.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "Bevel.h"
#include "Color.h"

namespace forms {

SSCommand::SSCommand(QWidget* container, const QString& name, int index) : Control(container, name, index)
{
    initColors(vbButtonText, vbButtonFace);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect, so Qt need not clear the area beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SSCommand::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void SSCommand::setValue(bool pressed)
{
    // False does nothing; Value reads True only while Click runs.
    if (!pressed)
        return;
    mValue = true;
    // A Click handler may delete the button; the guard keeps the reset from touching freed memory.
    QPointer<SSCommand> self(this);
    emit Click();
    if (self)
        mValue = false;
}

void SSCommand::setPicture(const QPixmap& picture)
{
    mPicture = picture;
    update();
}

void SSCommand::setFont3D(int style)
{
    // Accepts 0 to 4, the Font3DValue range.
    if (style < ssNoneFont3D || style > ssInsetHeavy)
        raiseInvalidProperty(objectName());
    mFont3D = style;
    update();
}

void SSCommand::setButtonStyle(int style)
{
    mButtonStyle = style;
    update();
}

void SSCommand::setBevelWidth(int width)
{
    // Accepts 0 to 10 pixels.
    if (width < 0 || width > 10)
        raiseInvalidProperty(objectName());
    mBevelWidth = width;
    update();
}

void SSCommand::setOutline(bool outline)
{
    mOutline = outline;
    update();
}

void SSCommand::leftClick()
{
    if (isEnabled())
        emit Click();
}

void SSCommand::setPressedLook(bool pressed)
{
    if (pressed != mPressedLook) {
        mPressedLook = pressed;
        // repaint draws at once rather than on the next pass of the event loop.
        repaint();
    }
}

void SSCommand::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPressedLook(true);
    Control::mousePressEvent(event);
}

void SSCommand::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPressedLook(true);
    Control::mouseDoubleClickEvent(event);
}

void SSCommand::mouseMoveEvent(QMouseEvent* event)
{
    if (leftButtonDown())
        setPressedLook(rect().contains(event->position().toPoint()));
    Control::mouseMoveEvent(event);
}

void SSCommand::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPressedLook(false);
    Control::mouseReleaseEvent(event);
}

void SSCommand::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        setPressedLook(true);
        return;
    }
    Control::keyPressEvent(event);
}

void SSCommand::keyReleaseEvent(QKeyEvent* event)
{
    // Needs a press first, so a release whose press went elsewhere clicks nothing.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && mPressedLook) {
        setPressedLook(false);
        leftClick();
        return;
    }
    Control::keyReleaseEvent(event);
}

void SSCommand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect face = rect();
    const bool active = mButtonStyle == ssActiveButton;
    const QColor faceColor = active ? QColor(245, 215, 100) : backQColor();
    if (active) {
        // The lit look: a warm, glowing face.
        QLinearGradient glow(face.topLeft(), face.bottomLeft());
        glow.setColorAt(0, QColor(255, 244, 170));
        glow.setColorAt(1, QColor(240, 190, 40));
        painter.fillRect(face, glow);
    } else {
        painter.fillRect(face, faceColor);
    }
    if (mOutline) {
        painter.setPen(faceColor.darker(active ? 200 : 250));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        // The outline takes one pixel from each side of the face.
        face.adjust(1, 1, -1, -1);
    }
    const QRect inside = face.adjusted(mBevelWidth, mBevelWidth, -mBevelWidth, -mBevelWidth);
    // Pressed content moves one pixel right and down.
    const QPoint shift = mPressedLook ? QPoint(1, 1) : QPoint();
    if (!mPicture.isNull()) {
        painter.save();
        // Keeps the picture inside the bevel.
        painter.setClipRect(inside);
        QRect picture(QPoint(), mPicture.size());
        picture.moveCenter(inside.center() + shift);
        painter.drawPixmap(picture.topLeft(), mPicture);
        painter.restore();
    }
    // Raised when not pressed, sunken while pressed.
    drawBevel(painter, face, mBevelWidth, !mPressedLook, faceColor);
    const QRect text = inside.adjusted(1, 0, -1, 0).translated(shift);
    drawCaption(painter, text, Qt::AlignCenter | Qt::TextWordWrap, mCaption, foreQColor(), mFont3D, isEnabled(),
                this);
    if (hasFocus() && !mCaption.trimmed().isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        // Shown only when the caption has visible text.
        painter.drawRect(inside.adjusted(1, 1, -2, -2));
    }
}

} // namespace forms
