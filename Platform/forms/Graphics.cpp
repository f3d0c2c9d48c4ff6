/*
 * Paints the lightweight graphics (lines, shapes, images), which have no widget and are drawn by
 * their container through a painter. Each keeps its place in twips, takes run-time positions in
 * the container's scale and converts to pixels from the container's origin when painted. Every
 * setter asks the whole container to repaint. Draw modes become Qt raster composition modes, which
 * is why antialiasing is turned off for them.
 */
#include "Graphics.h"

#include <QPainter>
#include <QPainterPath>

#include "Color.h"

namespace forms {

// GraphicControl

GraphicControl::GraphicControl(QWidget* container, const QString& name, int index)
    : Component(container, name, index)
{
}

// The object's parent widget; null when the parent is not a widget, and then changed() repaints
// nothing.
QWidget* GraphicControl::containerWidget() const { return qobject_cast<QWidget*>(parent()); }

double GraphicControl::scale() const
{
    const Container* container = Container::of(this);
    // Twips per unit of the container's scale; with no container, units are twips.
    return container ? container->twipsPerUnit() : 1.0;
}

QPoint GraphicControl::pixelPoint(double x, double y) const
{
    const Container* container = Container::of(this);
    const QPoint origin = container ? container->origin() : QPoint();
    // Twips become pixels and are then offset by the container's origin, so the graphics follow an
    // origin that moves.
    return QPoint(qRound(x / TwipsPerPixel), qRound(y / TwipsPerPixel)) + origin;
}

QRect GraphicControl::pixelBox() const
{
    return QRect(pixelPoint(mBox.left(), mBox.top()),
                 QSize(qRound(mBox.width() / TwipsPerPixel), qRound(mBox.height() / TwipsPerPixel)));
}

void GraphicControl::changed() const
{
    // The whole container repaints, since the graphics are painted beneath its controls by the
    // container.
    if (QWidget* widget = containerWidget())
        widget->update();
}

void GraphicControl::setVisible(bool visible)
{
    mVisible = visible;
    changed();
}

void GraphicControl::place(double left, double top, double width, double height)
{
    // Design-time place takes twips as they are, unlike the run-time setters below, which multiply
    // by the container's scale.
    mBox = QRectF(left, top, width, height);
    changed();
}

void GraphicControl::setLeft(double left)
{
    // In a pixel-scaled container, setLeft(10) stores 10 * TwipsPerPixel twips.
    mBox.moveLeft(left * scale());
    changed();
}

void GraphicControl::setTop(double top)
{
    mBox.moveTop(top * scale());
    changed();
}

void GraphicControl::setWidth(double width)
{
    mBox.setWidth(width * scale());
    changed();
}

void GraphicControl::setHeight(double height)
{
    mBox.setHeight(height * scale());
    changed();
}

// StrokedGraphic

namespace {

// The raster operations of draw modes 1..16 (11 draws nothing, 13 copies).
QPainter::CompositionMode rasterOperation(int mode)
{
    switch (mode) {
    case vbBlackness: return QPainter::RasterOp_ClearDestination;
    case vbNotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case vbMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case vbNotCopyPen: return QPainter::RasterOp_NotSource;
    case vbMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case vbInvert: return QPainter::RasterOp_NotDestination;
    case vbXorPen: return QPainter::RasterOp_SourceXorDestination;
    case vbNotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case vbMaskPen: return QPainter::RasterOp_SourceAndDestination;
    case vbNotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case vbMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case vbMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case vbMergePen: return QPainter::RasterOp_SourceOrDestination;
    case vbWhiteness: return QPainter::RasterOp_SetDestination;
    // The copy mode and any unlisted mode use normal source-over painting.
    default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::PenStyle penStyle(int borderStyle, int width)
{
    // As in the original, only one-pixel lines are dashed.
    if (width > 1)
        return Qt::SolidLine;
    switch (borderStyle) {
    case vbBSDash: return Qt::DashLine;
    case vbBSDot: return Qt::DotLine;
    case vbBSDashDot: return Qt::DashDotLine;
    case vbBSDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

void StrokedGraphic::setBorderColor(int color)
{
    mBorderColor = color;
    changed();
}

void StrokedGraphic::setBorderStyle(int style)
{
    // Values outside vbTransparent to vbBSInsideSolid raise 380.
    if (style < vbTransparent || style > vbBSInsideSolid)
        raiseInvalidProperty(objectName());
    mBorderStyle = style;
    changed();
}

void StrokedGraphic::setBorderWidth(int width)
{
    // A width below 1 raises 380.
    if (width < 1)
        raiseInvalidProperty(objectName());
    mBorderWidth = width;
    changed();
}

void StrokedGraphic::setDrawMode(int mode)
{
    // Only modes 1 to 16 are accepted; any other raises 380.
    if (mode < vbBlackness || mode > vbWhiteness)
        raiseInvalidProperty(objectName());
    mDrawMode = mode;
    changed();
}

bool StrokedGraphic::applyDrawMode(QPainter& painter) const
{
    // The no-draw mode returns false, and the caller then paints nothing.
    if (mDrawMode == vbNop)
        return false;
    // Antialiased edges would feed partly covered pixels into the raster operation, so it is
    // turned off.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(rasterOperation(mDrawMode));
    return true;
}

QPen StrokedGraphic::borderPen() const
{
    QPen pen(toQColor(mBorderColor), mBorderWidth, penStyle(mBorderStyle, mBorderWidth));
    // A one-pixel line has flat caps and keeps its exact end points, while a thicker one gets
    // round ends.
    pen.setCapStyle(mBorderWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Line

void Line::place(double x1, double y1, double x2, double y2)
{
    // Takes twips directly, as the design gives them; the X1 to Y2 setters take the container's
    // scale.
    mX1 = x1;
    mY1 = y1;
    mX2 = x2;
    mY2 = y2;
    changed();
}

void Line::setX1(double x)
{
    mX1 = x * scale();
    changed();
}

void Line::setY1(double y)
{
    mY1 = y * scale();
    changed();
}

void Line::setX2(double x)
{
    mX2 = x * scale();
    changed();
}

void Line::setY2(double y)
{
    mY2 = y * scale();
    changed();
}

void Line::paint(QPainter& painter) const
{
    // A transparent border leaves nothing to draw, since a line has no fill.
    if (BorderStyle() == vbTransparent || !applyDrawMode(painter))
        return;
    painter.setPen(borderPen());
    painter.drawLine(pixelPoint(mX1, mY1), pixelPoint(mX2, mY2));
}

// Shape

void Shape::setShape(int shape)
{
    if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare)
        raiseInvalidProperty(objectName());
    mShape = shape;
    changed();
}

void Shape::setFillColor(int color)
{
    mFillColor = color;
    changed();
}

void Shape::setFillStyle(int style)
{
    // Fill styles outside 0 to 7 raise 380.
    if (style < vbFSSolid || style > 7)
        raiseInvalidProperty(objectName());
    mFillStyle = style;
    changed();
}

void Shape::setBackColor(int color)
{
    mBackColor = color;
    changed();
}

void Shape::setBackStyle(int style)
{
    // Any non-zero value means opaque.
    mBackStyle = style ? vbBackOpaque : vbBackTransparent;
    changed();
}

namespace {

Qt::BrushStyle fillPattern(int fillStyle)
{
    switch (fillStyle) {
    case vbFSSolid: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    // Values that are not listed here, including 1, give no brush.
    default: return Qt::NoBrush;
    }
}

} // namespace

void Shape::paint(QPainter& painter) const
{
    if (!applyDrawMode(painter))
        return;
    QRectF bounds = pixelBox();
    if (mShape == vbShapeSquare || mShape == vbShapeCircle || mShape == vbShapeRoundedSquare) {
        const qreal side = qMin(bounds.width(), bounds.height());
        // The square kinds use the box's shorter side around its centre: a 100 by 60 pixel box
        // gives a 60 by 60 square moved 20 pixels in from each side.
        bounds = QRectF(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    auto outline = [this](const QRectF& r) {
        QPainterPath path;
        if (mShape == vbShapeOval || mShape == vbShapeCircle)
            path.addEllipse(r);
        else if (mShape == vbShapeRoundedRectangle || mShape == vbShapeRoundedSquare)
            path.addRoundedRect(r, 12.5, 12.5, Qt::RelativeSize);
        else
            path.addRect(r);
        return path;
    };

    // The fill lies inside the border, so that every pixel is drawn once.
    const bool bordered = BorderStyle() != vbTransparent;
    const qreal inset = bordered ? BorderWidth() : 0;
    const QPainterPath interior = outline(bounds.adjusted(inset, inset, -inset, -inset));
    painter.setPen(Qt::NoPen);
    // The back colour is painted only under a fill that does not already cover every pixel.
    if (mBackStyle == vbBackOpaque && mFillStyle != vbFSSolid)
        painter.fillPath(interior, toQColor(mBackColor));
    if (mFillStyle != vbFSTransparent)
        painter.fillPath(interior, QBrush(toQColor(mFillColor), fillPattern(mFillStyle)));
    if (bordered) {
        // The stroke is centred on a path inset by half the width, so it spans from the bounds'
        // edge to BorderWidth inside. That is where the interior starts, so the border and the
        // fill never overlap.
        const qreal half = BorderWidth() / 2.0;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(borderPen());
        painter.drawPath(outline(bounds.adjusted(half, half, -half, -half)));
    }
}

// Image

void Image::place(double left, double top, double width, double height)
{
    GraphicControl::place(left, top, width, height);
    // An unstretched image takes its picture's size again after each placement.
    fitPicture();
}

void Image::setPicture(const QPixmap& picture)
{
    mPicture = picture;
    fitPicture();
    changed();
}

void Image::setStretch(bool stretch)
{
    mStretch = stretch;
    fitPicture();
    changed();
}

void Image::fitPicture()
{
    // Without stretching, the box takes the picture's pixel size, turned into twips; with no
    // picture, the box keeps its size.
    if (!mStretch && !mPicture.isNull())
        box().setSize(QSizeF(mPicture.width() * double(TwipsPerPixel), mPicture.height() * double(TwipsPerPixel)));
}

void Image::paint(QPainter& painter) const
{
    if (mPicture.isNull())
        return;
    // A stretched picture is scaled into the box, while an unstretched one is drawn at its own
    // size from the box's corner.
    if (mStretch)
        painter.drawPixmap(pixelBox(), mPicture);
    else
        painter.drawPixmap(pixelBox().topLeft(), mPicture);
}

} // namespace forms
