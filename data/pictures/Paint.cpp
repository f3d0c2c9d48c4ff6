/*
 * Drawing helpers that each add one layer to a QPainter started by begin, so a picture is the
 * sequence of calls its painter receives. heartPath, fishPath and dovePath place their points
 * through at, which maps unit-square coordinates into the caller's rect; the shapes are returned
 * as paths that radiant or the caller fills. Every helper that changes the pen or brush, apart
 * from begin, wraps its work in save and restore, so the caller's painter state comes back
 * unchanged. Scatterings draw from a seed the caller supplies, so the same arguments paint the
 * same pixels.
 */
#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace paint {
namespace {

// Maps a point of the unit square into r.
QPointF at(const QRectF& r, qreal x, qreal y)
{
    // For example, at(r, 0.5, 0.27) on a 185 × 180 rect at (52, 44) gives (144.5, 92.6).
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}

QColor transparent(QColor c)
{
    // Keeps the colour's RGB and sets alpha to 0, so the gradients that end on it fade out in the
    // same hue.
    c.setAlpha(0);
    return c;
}

}  // namespace

QImage canvas(int width, int height, QColor ground)
{
    // RGB32 has no alpha channel, so the image is opaque and every later layer blends onto the
    // ground colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void begin(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With no pen, the callers' shapes are filled by the brush alone until a caller sets a pen.
    p.setPen(Qt::NoPen);
}

void verticalGradient(QPainter& p, const QRectF& r, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    // The gradient runs from r's top edge to its bottom edge, so stop 0 is the top colour and stop
    // 1 the bottom one.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [position, colour] : stops)
        g.setColorAt(position, colour);
    p.fillRect(r, g);
}

void glow(QPainter& p, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor half = colour;
    // The stop at 45% of the radius keeps 35% of the alpha, e.g. 230 becomes about 80, before
    // fading to nothing at the edge.
    half.setAlphaF(colour.alphaF() * 0.35);
    g.setColorAt(0.45, half);
    g.setColorAt(1, transparent(colour));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void rays(QPainter& p, QPointF centre, qreal length, int count, qreal width, QColor colour, qreal startAngle)
{
    // One radial brush for all the wedges, so each ray fades with distance from the centre and is
    // gone at length.
    QRadialGradient g(centre, length);
    g.setColorAt(0, colour);
    g.setColorAt(1, transparent(colour));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    for (int i = 0; i < count; ++i) {
        // Wedges are spaced 360/count degrees apart from startAngle, e.g. 18 rays 20 degrees
        // apart; each arc runs width/2 either side of its angle, in arcTo's degrees
        // counter-clockwise from the positive x axis.
        const qreal angle = startAngle + i * 360.0 / count;
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(QRectF(centre.x() - length, centre.y() - length, 2 * length, 2 * length),
                    angle - width / 2, width);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
}

void stars(QPainter& p, const QRectF& r, int count, quint32 seed, QColor colour, qreal maxRadius)
{
    Random random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes four values from the generator: two for its place in r, one for a radius
        // from 0.3 to 0.3 + maxRadius, and one for an alpha from 0.35 to 1, which replaces
        // colour's own alpha.
        const QPointF centre = at(r, random.next(), random.next());
        const qreal radius = 0.3 + random.next() * maxRadius;
        QColor c = colour;
        c.setAlphaF(0.35 + 0.65 * random.next());
        p.setBrush(c);
        p.drawEllipse(centre, radius, radius);
    }
    p.restore();
}

void hills(QPainter& p, const QRectF& r, qreal top, qreal amplitude, qreal phase, QColor near, QColor far)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal x = r.left() + r.width() * i / steps;
        // t runs from 0 to 2π over the 48 segments, so the two sines make 0.9 and 2.1 waves across
        // the width, both shifted by phase.
        const qreal t = qreal(i) / steps * 2 * M_PI;
        // The weights 0.65 and 0.35 add up to 1, so y stays within top ± amplitude; top 214 with
        // amplitude 9 stays between 205 and 223.
        const qreal y = top + amplitude * (0.65 * qSin(t * 0.9 + phase) + 0.35 * qSin(t * 2.1 + 2 * phase));
        path.lineTo(x, y);
    }
    // Closing the path down to both bottom corners fills everything under the crest line.
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    // far sits at the highest crest the curve can reach, top − amplitude, and near at r's bottom.
    QLinearGradient g(0, top - amplitude, 0, r.bottom());
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void vignette(QPainter& p, const QRectF& r, QColor edge)
{
    // Half the diagonal, so stop 1 falls on r's corners; the inner 60% of the radius stays clear
    // and the edge colour builds from there outward.
    const qreal radius = qSqrt(r.width() * r.width() + r.height() * r.height()) / 2;
    QRadialGradient g(r.center(), radius);
    g.setColorAt(0, transparent(edge));
    g.setColorAt(0.6, transparent(edge));
    g.setColorAt(1, edge);
    p.fillRect(r, g);
}

QPainterPath crossPath(const QRectF& r)
{
    // Bars are 24% of the width thick, and the crossbar is centred at 30% of the height; a width
    // of 24 gives bars 5.76 thick.
    const qreal bar = r.width() * 0.24;
    QPainterPath path;
    // Winding fill followed by simplified merges the two bars into one outline, so the overlap is
    // filled rather than cut out as the default odd-even rule would leave it.
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(r.center().x() - bar / 2, r.top(), bar, r.height()));
    path.addRect(QRectF(r.left(), r.top() + r.height() * 0.3 - bar / 2, r.width(), bar));
    return path.simplified();
}

QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    // Starts at the notch between the lobes, runs round the left lobe to the point at (0.5, 0.97),
    // then round the right lobe back to the notch.
    path.moveTo(at(r, 0.5, 0.27));
    path.cubicTo(at(r, 0.5, 0.04), at(r, 0.0, 0.0), at(r, 0.02, 0.34));
    path.cubicTo(at(r, 0.04, 0.62), at(r, 0.36, 0.76), at(r, 0.5, 0.97));
    path.cubicTo(at(r, 0.64, 0.76), at(r, 0.96, 0.62), at(r, 0.98, 0.34));
    path.cubicTo(at(r, 1.0, 0.0), at(r, 0.5, 0.04), at(r, 0.5, 0.27));
    return path;
}

QPainterPath fishPath(const QRectF& r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The body: a lens from the nose to where the two lines cross.
    path.moveTo(at(r, 0.0, 0.5));
    path.quadTo(at(r, 0.36, 0.0), at(r, 0.74, 0.5));
    path.quadTo(at(r, 0.36, 1.0), at(r, 0.0, 0.5));
    path.closeSubpath();
    // The tail, where the lines run on past the crossing.
    path.moveTo(at(r, 0.7, 0.5));
    path.lineTo(at(r, 1.0, 0.14));
    path.quadTo(at(r, 0.9, 0.5), at(r, 1.0, 0.86));
    path.closeSubpath();
    return path.simplified();
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotation)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate outer and inner, 180/points degrees apart; with rotation −90 the
        // first outer point is straight up, since sin(−90°) is −1 in y-down coordinates.
        const qreal angle = qDegreesToRadians(rotation + i * 180.0 / points);
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath dovePath(const QRectF& r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Body and head.
    path.moveTo(at(r, 0.14, 0.62));
    path.cubicTo(at(r, 0.32, 0.74), at(r, 0.6, 0.72), at(r, 0.77, 0.52));
    path.cubicTo(at(r, 0.82, 0.47), at(r, 0.88, 0.38), at(r, 0.81, 0.33));
    path.cubicTo(at(r, 0.74, 0.29), at(r, 0.68, 0.36), at(r, 0.65, 0.44));
    path.cubicTo(at(r, 0.5, 0.5), at(r, 0.3, 0.52), at(r, 0.14, 0.62));
    path.closeSubpath();
    // Beak.
    path.moveTo(at(r, 0.83, 0.34));
    path.lineTo(at(r, 0.93, 0.38));
    path.lineTo(at(r, 0.84, 0.41));
    path.closeSubpath();
    // Tail.
    path.moveTo(at(r, 0.2, 0.6));
    path.lineTo(at(r, 0.02, 0.5));
    path.quadTo(at(r, 0.0, 0.64), at(r, 0.05, 0.75));
    path.closeSubpath();
    // Near wing, raised.
    path.moveTo(at(r, 0.36, 0.56));
    path.cubicTo(at(r, 0.3, 0.36), at(r, 0.2, 0.18), at(r, 0.06, 0.04));
    path.cubicTo(at(r, 0.3, 0.07), at(r, 0.54, 0.22), at(r, 0.62, 0.5));
    path.closeSubpath();
    // Far wing.
    path.moveTo(at(r, 0.5, 0.5));
    path.cubicTo(at(r, 0.5, 0.3), at(r, 0.55, 0.14), at(r, 0.64, 0.02));
    path.cubicTo(at(r, 0.72, 0.18), at(r, 0.72, 0.36), at(r, 0.66, 0.47));
    path.closeSubpath();
    // Body, beak, tail and both wings are overlapping subpaths, which winding fill and simplified
    // merge into one outline.
    return path.simplified();
}

void oliveBranch(QPainter& p, QPointF from, QPointF to, QColor leaf)
{
    p.save();
    // The stem pen is 1/25 of the stem length, at least 1 pixel; a 43-pixel stem gets a pen about
    // 1.7 wide.
    p.setPen(QPen(leaf.darker(140), qMax(1.0, QLineF(from, to).length() / 25), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(leaf);
    const QLineF stem(from, to);
    const qreal length = stem.length();
    // Four pairs of leaves at 1/5 to 4/5 along the stem, each leaf 0.32 of the stem long and 0.1
    // of it wide, starting at the stem.
    for (int i = 1; i <= 4; ++i) {
        const QPointF base = stem.pointAt(i / 5.0);
        for (const int side : {-1, 1}) {
            p.save();
            p.translate(base);
            // QLineF::angle counts counter-clockwise while rotate turns clockwise on screen, hence
            // the minus; each side then tilts 50 degrees off the stem.
            p.rotate(-stem.angle() + side * 50);
            p.drawEllipse(QRectF(0, -length * 0.05, length * 0.32, length * 0.1));
            p.restore();
        }
    }
    p.restore();
}

void openBook(QPainter& p, const QRectF& r, QColor page, QColor edge, QColor lines)
{
    const qreal cx = r.center().x();
    p.save();
    p.setPen(QPen(edge, qMax(1.0, r.width() / 90)));
    // Side −1 draws the left page and 1 the right, mirrored about the spine at cx.
    for (const int side : {-1, 1}) {
        const qreal outer = cx + side * r.width() / 2;
        QPainterPath leaf;
        leaf.moveTo(cx, r.top() + r.height() * 0.12);
        leaf.cubicTo(cx + side * r.width() * 0.18, r.top() - r.height() * 0.02,
                     cx + side * r.width() * 0.36, r.top() + r.height() * 0.02, outer, r.top() + r.height() * 0.04);
        leaf.lineTo(outer, r.bottom() - r.height() * 0.1);
        leaf.cubicTo(cx + side * r.width() * 0.36, r.bottom() - r.height() * 0.16,
                     cx + side * r.width() * 0.18, r.bottom() - r.height() * 0.12, cx, r.bottom());
        leaf.closeSubpath();
        // Each page is shaded from darker at the spine to slightly lighter at its outer edge.
        QLinearGradient g(QPointF(cx, 0), QPointF(outer, 0));
        g.setColorAt(0, page.darker(118));
        g.setColorAt(0.18, page);
        g.setColorAt(1, page.lighter(104));
        p.setBrush(g);
        p.drawPath(leaf);
        // Lines of text, following the curve of the page.
        p.save();
        p.setPen(QPen(lines, qMax(0.8, r.height() / 70)));
        for (int i = 1; i <= 6; ++i) {
            // Six lines from 23% to 78% of the height, each running from 7% to 43% of the width
            // out from the spine.
            const qreal y = r.top() + r.height() * (0.12 + i * 0.11);
            QPainterPath line;
            line.moveTo(cx + side * r.width() * 0.07, y + r.height() * 0.02);
            line.quadTo(cx + side * r.width() * 0.22, y - r.height() * 0.03, cx + side * r.width() * 0.43, y);
            p.drawPath(line);
        }
        p.restore();
    }
    p.restore();
}

void radiant(QPainter& p, const QPainterPath& symbol, QColor fill, QColor light, qreal lightRadius)
{
    const QRectF bounds = symbol.boundingRect();
    // The glow goes down first so the symbol is painted over it; both are centred on the symbol's
    // bounding box.
    glow(p, bounds.center(), lightRadius, light);
    // The fill runs diagonally across the bounds, lighter at the top-left and darker at the
    // bottom-right.
    QLinearGradient g(bounds.topLeft(), bounds.bottomRight());
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill.darker(112));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(symbol);
    p.restore();
}

}  // namespace paint
