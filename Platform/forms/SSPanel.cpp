/*
 * Paints a bevelled panel that shows either a caption or a flood bar. faceRect gives the area
 * inside the bevels, floodRect gives the bar's part of it at a percentage, and figureRect gives
 * the cached place of the percentage text. A change of FloodPercent works out the strip between
 * the old and new bar and adds it to mPending. repaintSoon then either updates at once or starts
 * the single-shot mFrame timer, timed from the last paint that paintEvent records.
 */
#include "SSPanel.h"

#include <QEvent>
#include <QPainter>

#include "Bevel.h"
#include "Color.h"
#include "SSCommand.h"

namespace forms {

SSPanel::SSPanel(QWidget* container, const QString& name, int index)
    : Control(container, name, index), mFloodColor(vbBlue)
{
    initColors(vbButtonText, vbButtonFace);
    // paintEvent fills the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Single-shot, so one flush is pending at a time, started again only by the next repaintSoon.
    mFrame.setSingleShot(true);
    connect(&mFrame, &QTimer::timeout, this, [this] {
        flushPending();
    });
}

namespace {

// Two bars that grow from the same side differ by one strip.
QRect strip(QRect a, QRect b)
{
    // Equal bars change nothing.
    if (a == b) return QRect();
    // Going from or to an empty bar, the whole other bar changed.
    if (a.isEmpty() || b.isEmpty()) return a | b;
    // Puts the longer bar in a.
    if (!a.contains(b)) std::swap(a, b);
    // Example: bars 40 and 60 wide that start at x 0 share their left edge, so the strip runs from
    // x 40 to 59.
    if (a.left() == b.left() && a.right() != b.right()) return QRect(QPoint(b.right() + 1, a.top()), a.bottomRight());
    if (a.right() == b.right() && a.left() != b.left()) return QRect(a.topLeft(), QPoint(b.left() - 1, a.bottom()));
    if (a.top() == b.top() && a.bottom() != b.bottom()) return QRect(QPoint(a.left(), b.bottom() + 1), a.bottomRight());
    if (a.bottom() == b.bottom() && a.top() != b.top()) return QRect(a.topLeft(), QPoint(a.right(), b.top() - 1));
    // Bars that share no edge repaint their union.
    return a | b;
}

} // namespace

void SSPanel::flushPending()
{
    QRegion changed(mPending);
    // The figure's rect joins the region only when the figure is shown.
    if (mPendingFigure) changed += figureRect();
    update(changed);
    // Cleared so the next change starts a new region.
    mPending = QRect();
    mPendingFigure = false;
}

void SSPanel::repaintSoon(const QRect& bar, bool figure)
{
    mPending |= bar;
    mPendingFigure = mPendingFigure || figure;
    // A flush is already scheduled and will include this change.
    if (mFrame.isActive()) return;
    // Before the first paint this counts as a whole frame, so the first change repaints at once.
    const qint64 since = mLastPaint.isValid() ? mLastPaint.elapsed() : kFrameMs;
    if (since >= kFrameMs) {
        flushPending();
    } else {
        // Waits out the rest of the frame since the last paint.
        mFrame.start(int(kFrameMs - since));
    }
}

void SSPanel::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void SSPanel::setAlignment(int alignment)
{
    if (alignment < ssLeftTop || alignment > ssCenterBottom)
        raiseInvalidProperty(objectName());
    mAlignment = alignment;
    update();
}

void SSPanel::setBevel(int& bevel, int value)
{
    if (value < ssNoBevel || value > ssRaisedBevel)
        raiseInvalidProperty(objectName());
    bevel = value;
    update();
}

void SSPanel::setBevelOuter(int bevel) { setBevel(mBevelOuter, bevel); }

void SSPanel::setBevelInner(int bevel) { setBevel(mBevelInner, bevel); }

void SSPanel::setBevelWidth(int width)
{
    if (width < 0 || width > 30)
        raiseInvalidProperty(objectName());
    mBevelWidth = width;
    update();
}

void SSPanel::setBorderWidth(int width)
{
    if (width < 0 || width > 30)
        raiseInvalidProperty(objectName());
    mBorderWidth = width;
    update();
}

void SSPanel::setFloodType(int type)
{
    if (type < ssNoFlood || type > ssBottomToTop)
        raiseInvalidProperty(objectName());
    mFloodType = type;
    update();
}

void SSPanel::setFloodPercent(int percent)
{
    if (percent < 0 || percent > 100)
        raiseInvalidProperty(objectName());
    // An unchanged percentage repaints nothing.
    if (percent == mFloodPercent) return;
    // Taken before the new value is stored, so the strip spans the old bar and the new one.
    const QRect before = floodRect(mFloodPercent);
    mFloodPercent = percent;
    if (mFloodType == ssNoFlood) return; // no bar is drawn
    // A region is made once a frame, not at every step.
    repaintSoon(strip(before, floodRect(percent)), mFloodShowPct);
}

void SSPanel::setFloodColor(int color)
{
    mFloodColor = color;
    update();
}

void SSPanel::setFloodShowPct(bool shown)
{
    mFloodShowPct = shown;
    update();
}

void SSPanel::setFont3D(int style)
{
    if (style < ssNoneFont3D || style > ssInsetHeavy)
        raiseInvalidProperty(objectName());
    mFont3D = style;
    update();
}

QRect SSPanel::faceRect() const
{
    QRect face = rect();
    // The outer bevel takes BevelWidth from each side.
    if (mBevelOuter != ssNoBevel)
        face.adjust(mBevelWidth, mBevelWidth, -mBevelWidth, -mBevelWidth);
    if (mBevelInner != ssNoBevel) {
        // The inner bevel adds the border gap and its own width. With a 100 by 40 panel, width 1,
        // border 3 and both bevels, the face is 90 by 30 at (5, 5).
        const int inset = mBorderWidth + mBevelWidth;
        face.adjust(inset, inset, -inset, -inset);
    }
    return face;
}

QRect SSPanel::floodRect(int percent) const
{
    const QRect face = faceRect();
    QRect filled = face;
    // Rounded: 33% of a 90-pixel face is 29.7, giving 30; 0% gives an empty bar.
    const int across = qRound(face.width() * percent / 100.0);
    const int down = qRound(face.height() * percent / 100.0);
    switch (mFloodType) {
    case ssLeftToRight: filled.setWidth(across); break;
    // Anchored to the right edge so the bar grows leftward.
    case ssRightToLeft: filled.setLeft(face.right() + 1 - across); break;
    case ssTopToBottom: filled.setHeight(down); break;
    // Any other type, which here means bottom to top, is anchored to the bottom edge.
    default: filled.setTop(face.bottom() + 1 - down); break;
    }
    return filled;
}

QRect SSPanel::figureRect() const
{
    // Measured once for a face and font: the bar changes far more often.
    const QRect face = faceRect();
    // A null cached face means nothing has been measured yet or the font has changed.
    if (face != mFigureFace || mFigureFace.isNull()) {
        // A margin of a pixel for antialiased edges.
        mFigure = fontMetrics()
                      .boundingRect(face, Qt::AlignCenter, QStringLiteral("100%"))
                      .adjusted(-1, -1, 1, 1)
                      .intersected(face);
        mFigureFace = face;
    }
    return mFigure;
}

void SSPanel::changeEvent(QEvent* event)
{
    // Forces figureRect to measure again with the new font.
    if (event->type() == QEvent::FontChange) mFigureFace = QRect();
    Control::changeEvent(event);
}

void SSPanel::paintEvent(QPaintEvent*)
{
    // Marks the paint time that repaintSoon throttles against.
    mLastPaint.start();
    paintWithGraphics(this, [this](QPainter& painter) {
        painter.fillRect(rect(), backQColor());
        if (mBevelOuter != ssNoBevel)
            drawBevel(painter, rect(), mBevelWidth, mBevelOuter == ssRaisedBevel, backQColor());
        if (mBevelInner != ssNoBevel) {
            const int inset = mBevelWidth + mBorderWidth;
            drawBevel(painter, rect().adjusted(inset, inset, -inset, -inset), mBevelWidth,
                      mBevelInner == ssRaisedBevel, backQColor());
        }
        const QRect face = faceRect();
        if (mFloodType != ssNoFlood) {
            const QRect filled = floodRect(mFloodPercent);
            const QColor flood = toQColor(mFloodColor);
            painter.fillRect(filled, flood);
            if (mFloodShowPct) {
                // The figure reads in the face's colour over the bar and in the bar's beside it.
                const QString figure = QStringLiteral("%1%").arg(mFloodPercent);
                painter.save();
                painter.setClipRect(filled);
                painter.setPen(backQColor());
                painter.drawText(face, Qt::AlignCenter, figure);
                painter.setClipRegion(QRegion(face).subtracted(filled));
                painter.setPen(flood);
                painter.drawText(face, Qt::AlignCenter, figure);
                painter.restore();
            }
            // A flood panel draws no caption.
            return;
        }
        static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        // Alignment / 3 picks the horizontal flag and % 3 the vertical one, so ssCenterMiddle, 7,
        // gives centre and middle.
        const int flags = int(horizontal[mAlignment / 3] | vertical[mAlignment % 3]) | Qt::TextWordWrap;
        drawCaption(painter, face.adjusted(2, 1, -2, -1), flags, mCaption, foreQColor(), mFont3D, isEnabled(), this);
    });
}

} // namespace forms
