// The pictures the windows show: the clock panel, the message buttons, the
// direction arrows, the verse editor's navigation buttons, the high-score and
// message-reader backgrounds, the board picture stored with the main window
// and the program icon. Sizes follow the controls that show them (15 twips a
// pixel).

#include "Paint.h"
#include "Pictures.h"

#include <QtMath>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace paint;

namespace pictures {
namespace {

// The clock panel's picture: 2445 x 4335 twips. The time label lies on the
// plate at the top, the score and bonus labels on the plate at the bottom;
// both are dark so the red time and the white numbers read well.
QImage clock()
{
    const int w = 163, h = 289;
    QImage image = canvas(w, h);
    QPainter p;
    begin(p, image);
    verticalGradient(p, QRectF(0, 0, w, h), {{0, QColor(14, 20, 52)}, {0.55, QColor(36, 28, 78)}, {1, QColor(18, 14, 40)}});
    stars(p, QRectF(0, 0, w, h), 60, 29, QColor(240, 236, 255), 0.8);

    const QColor gold(222, 182, 100);
    const auto plate = [&](const QRectF& r) {
        p.setPen(QPen(gold, 1.5));
        p.setBrush(QColor(4, 6, 20, 200));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(Qt::NoPen);
    };
    plate(QRectF(10, 10, w - 20, 44));
    plate(QRectF(10, h - 66, w - 20, 56));

    // The hourglass.
    const qreal cx = w / 2.0, top = 74, bottom = 210, half = 34;
    glow(p, QPointF(cx, (top + bottom) / 2), 90, QColor(255, 220, 150, 60));
    QPainterPath glass;
    glass.moveTo(cx - half, top + 8);
    glass.cubicTo(cx - half, top + 50, cx - 4, (top + bottom) / 2 - 8, cx - 3, (top + bottom) / 2);
    glass.cubicTo(cx - 4, (top + bottom) / 2 + 8, cx - half, bottom - 50, cx - half, bottom - 8);
    glass.lineTo(cx + half, bottom - 8);
    glass.cubicTo(cx + half, bottom - 50, cx + 4, (top + bottom) / 2 + 8, cx + 3, (top + bottom) / 2);
    glass.cubicTo(cx + 4, (top + bottom) / 2 - 8, cx + half, top + 50, cx + half, top + 8);
    glass.closeSubpath();
    p.setBrush(QColor(190, 220, 255, 60));
    p.setPen(QPen(QColor(220, 236, 255, 170), 1.2));
    p.drawPath(glass);
    // Sand: what is left above, the heap below and the thread between.
    p.save();
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    const QColor sand(236, 196, 110);
    p.setBrush(sand);
    p.drawRect(QRectF(cx - half, top + 36, 2 * half, 30));
    QPainterPath heap;
    heap.moveTo(cx - half, bottom - 8);
    heap.quadTo(cx, bottom - 52, cx + half, bottom - 8);
    heap.closeSubpath();
    p.drawPath(heap);
    p.drawRect(QRectF(cx - 1, (top + bottom) / 2 - 6, 2, (bottom - top) / 2 - 20));
    p.restore();
    // Caps and posts of dark wood with gold edges.
    p.setPen(QPen(gold, 1));
    p.setBrush(QColor(92, 56, 30));
    p.drawRoundedRect(QRectF(cx - half - 10, top - 4, 2 * half + 20, 12), 3, 3);
    p.drawRoundedRect(QRectF(cx - half - 10, bottom - 8, 2 * half + 20, 12), 3, 3);
    p.drawRect(QRectF(cx - half - 6, top + 8, 4, bottom - top - 16));
    p.drawRect(QRectF(cx + half + 2, top + 8, 4, bottom - top - 16));
    return image;
}

// The message buttons' pictures, 32 x 32: an open Bible for the believer,
// the cross in the light for the one who does not believe yet.
QImage messageBelievers()
{
    QImage image = canvas(32, 32, QColor(40, 70, 140));
    QPainter p;
    begin(p, image);
    verticalGradient(p, QRectF(0, 0, 32, 32), {{0, QColor(70, 110, 190)}, {1, QColor(30, 50, 110)}});
    glow(p, QPointF(16, 16), 18, QColor(255, 240, 200, 150));
    openBook(p, QRectF(3, 10, 26, 16), QColor(252, 246, 228), QColor(90, 60, 40), QColor(150, 130, 110));
    p.setBrush(QColor(250, 210, 110));
    p.drawPath(crossPath(QRectF(13, 2, 6, 10)));
    return image;
}

QImage messageUnbelievers()
{
    QImage image = canvas(32, 32);
    QPainter p;
    begin(p, image);
    verticalGradient(p, QRectF(0, 0, 32, 32), {{0, QColor(60, 40, 110)}, {0.65, QColor(230, 140, 90)}, {1, QColor(255, 210, 130)}});
    rays(p, QPointF(16, 14), 30, 12, 10, QColor(255, 244, 210, 110), -90);
    glow(p, QPointF(16, 14), 14, QColor(255, 250, 225, 220));
    hills(p, QRectF(0, 0, 32, 32), 26, 2, 0.5, QColor(40, 70, 40), QColor(70, 100, 60));
    p.setBrush(QColor(60, 36, 24));
    p.drawPath(crossPath(QRectF(11, 4, 10, 22)));
    return image;
}

// The direction strip: nine cells of 25 x 25, black arrows on violet for the
// directions up-left, up, up-right, left, right, down-left, down, down-right,
// then the red sign of a direction switched off.
QImage arrows()
{
    const int cell = 25;
    QImage image = canvas(9 * cell, cell);
    QPainter p;
    begin(p, image);
    const qreal angles[8] = {-135, -90, -45, 180, 0, 135, 90, 45};
    for (int i = 0; i < 9; ++i) {
        const QRectF r(i * cell, 0, cell, cell);
        verticalGradient(p, r, {{0, QColor(170, 120, 230)}, {1, QColor(120, 70, 190)}});
        p.save();
        p.translate(r.center());
        if (i < 8) {
            p.rotate(angles[i]);
            QPainterPath arrow;
            arrow.moveTo(-9, -2);
            arrow.lineTo(2, -2);
            arrow.lineTo(2, -7);
            arrow.lineTo(10, 0);
            arrow.lineTo(2, 7);
            arrow.lineTo(2, 2);
            arrow.lineTo(-9, 2);
            arrow.closeSubpath();
            p.setBrush(Qt::black);
            p.drawPath(arrow);
        } else {
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(0, 0), 9, 9);
            p.setPen(QPen(QColor(220, 0, 0), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 9, 9);
            p.drawLine(QPointF(-6.4, -6.4), QPointF(6.4, 6.4));
        }
        p.restore();
    }
    return image;
}

// The verse editor's navigation pictures, 27 x 27 on the face of a 495-twip
// button: a bar and a triangle towards the first and the last verse, a
// triangle towards the previous and the next.
enum class Towards { First, Previous, Next, Last };

QImage navigation(Towards towards)
{
    const int size = 27;
    QImage image = canvas(size, size, QColor(239, 239, 239));
    QPainter p;
    begin(p, image);
    const bool left = towards == Towards::First || towards == Towards::Previous;
    const bool bar = towards == Towards::First || towards == Towards::Last;
    p.translate(size / 2.0, size / 2.0);
    if (left)
        p.scale(-1, 1);
    QLinearGradient g(0, -8, 0, 8);
    g.setColorAt(0, QColor(60, 100, 190));
    g.setColorAt(1, QColor(20, 40, 110));
    p.setBrush(g);
    const qreal shift = bar ? -2 : 0;
    QPainterPath triangle;
    triangle.moveTo(-5 + shift, -8);
    triangle.lineTo(6 + shift, 0);
    triangle.lineTo(-5 + shift, 8);
    triangle.closeSubpath();
    p.drawPath(triangle);
    if (bar)
        p.drawRect(QRectF(6, -8, 3, 16));
    return image;
}

QImage navFirst() { return navigation(Towards::First); }
QImage navPrevious() { return navigation(Towards::Previous); }
QImage navNext() { return navigation(Towards::Next); }
QImage navLast() { return navigation(Towards::Last); }

// The high-score window's background, stretched over its 4320 x 5655 twips:
// a burst of light in the dark, faint enough for the coloured rows.
QImage highScores()
{
    const int w = 288, h = 377;
    QImage image = canvas(w, h);
    QPainter p;
    begin(p, image);
    verticalGradient(p, QRectF(0, 0, w, h), {{0, QColor(10, 8, 30)}, {0.5, QColor(22, 14, 46)}, {1, QColor(8, 6, 24)}});
    const QPointF centre(w / 2.0, h / 2.0);
    rays(p, centre, 300, 24, 5, QColor(255, 190, 90, 45), -90);
    rays(p, centre, 220, 24, 3, QColor(190, 130, 255, 40), -82.5);
    glow(p, centre, 110, QColor(255, 210, 140, 50));
    // Sparks of the burst. They fly between the lines of the window's texts
    // that lie on the sky (title, column heads, passage, line buttons): one
    // behind a letter would drown it.
    const std::pair<qreal, qreal> textLines[] = {{8, 41}, {56, 72}, {246, 337}, {345, 368}};
    Random random(41);
    for (int i = 0; i < 70; ++i) {
        const qreal angle = random.next() * 2 * M_PI;
        const qreal distance = 40 + random.next() * 170;
        const QPointF spark = centre + QPointF(distance * qCos(angle), distance * qSin(angle) * 1.3);
        const QColor colour = QColor::fromHsvF(0.08 + random.next() * 0.75, 0.5, 1.0, 0.5 + random.next() * 0.4);
        const qreal radius = 3 + random.next() * 4;
        const bool onText = std::any_of(std::begin(textLines), std::end(textLines), [&](const auto& line) {
            return spark.y() + radius > line.first && spark.y() - radius < line.second;
        });
        if (!onText)
            glow(p, spark, radius, colour);
    }
    stars(p, QRectF(0, 0, w, h), 80, 43, QColor(255, 255, 255), 0.8);
    // A calm plum band behind the ten rows (79 to 241 pixels from the top):
    // the green rows and yellow ranks read on it, and the new-row bar, drawn
    // green in NOT (pen XOR screen), turns it a lighter rose on which they
    // read as well. The heads above and the passage below keep the dark sky.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 77, w, 167), QColor(96, 0, 104));
    p.fillRect(QRectF(0, 77, w, 1), QColor(150, 70, 160));
    p.fillRect(QRectF(0, 243, w, 1), QColor(150, 70, 160));
    return image;
}

// The message reader's reading area, 8175 x 5910 twips: light parchment for
// black text, darker at its edges, with a cross above the text.
QImage messageBackground()
{
    const int w = 545, h = 394;
    QImage image = canvas(w, h, QColor(246, 236, 212));
    QPainter p;
    begin(p, image);
    verticalGradient(p, QRectF(0, 0, w, h), {{0, QColor(248, 240, 218)}, {1, QColor(240, 226, 196)}});
    // Fibres of the paper.
    Random random(13);
    for (int i = 0; i < 900; ++i) {
        const QPointF a(random.next() * w, random.next() * h);
        const QPointF b = a + QPointF(4 + random.next() * 14, (random.next() - 0.5) * 3);
        p.setPen(QPen(QColor(170, 140, 90, 10 + int(random.next() * 16)), 1));
        p.drawLine(a, b);
    }
    p.setPen(Qt::NoPen);
    vignette(p, QRectF(0, 0, w, h), QColor(150, 110, 60, 110));
    p.setPen(QPen(QColor(150, 110, 60, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 10, w - 20, h - 20), 8, 8);
    p.setPen(QPen(QColor(150, 110, 60, 90), 1));
    p.drawRoundedRect(QRectF(15, 15, w - 30, h - 30), 6, 6);
    p.setPen(Qt::NoPen);
    glow(p, QPointF(w / 2.0, 34), 26, QColor(255, 236, 180, 160));
    p.setBrush(QColor(160, 112, 56, 200));
    p.drawPath(crossPath(QRectF(w / 2.0 - 9, 20, 18, 30)));
    return image;
}

// The picture stored with the main window's board, shown until a picture is
// loaded: 289 x 289 in 256 colours. It is drawn in bands with a cross of
// square edges, so it holds fewer than 256 colours and keeps them exactly,
// without dithering.
QImage board()
{
    const int size = 289, bands = 120;
    QImage image = canvas(size, size);
    QPainter p(&image);
    const QColor top(58, 92, 150), middle(150, 176, 210), bottom(226, 206, 168);
    const QRect cross[] = {{size / 2 - 18, 52, 36, 190}, {size / 2 - 62, 92, 124, 34}};
    for (int band = 0; band < bands; ++band) {
        const qreal t = (band + 0.5) / bands;
        const QColor& from = t < 0.55 ? top : middle;
        const QColor& to = t < 0.55 ? middle : bottom;
        const qreal u = t < 0.55 ? t / 0.55 : (t - 0.55) / 0.45;
        const QColor colour = QColor::fromRgbF(from.redF() + u * (to.redF() - from.redF()),
                                               from.greenF() + u * (to.greenF() - from.greenF()),
                                               from.blueF() + u * (to.blueF() - from.blueF()));
        const QRect row(0, band * size / bands, size, (band + 1) * size / bands - band * size / bands);
        p.fillRect(row, colour);
        for (const QRect& bar : cross)
            p.fillRect(bar.intersected(row), QColor::fromRgbF(0.55 + 0.45 * colour.redF(), 0.55 + 0.45 * colour.greenF(),
                                                               0.55 + 0.45 * colour.blueF()));
    }
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// The program icon: a letter box in a green glen under the morning light,
// with the cross above it.
QImage icon()
{
    const int size = 64;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p;
    begin(p, image);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, size - 2, size - 2), 12, 12);
    p.setClipPath(tile);
    verticalGradient(p, QRectF(0, 0, size, size), {{0, QColor(60, 100, 180)}, {0.55, QColor(250, 190, 120)}, {1, QColor(255, 230, 170)}});
    glow(p, QPointF(32, 16), 26, QColor(255, 250, 220, 230));
    hills(p, QRectF(0, 0, size, size), 40, 4, 0.6, QColor(40, 90, 40), QColor(90, 140, 70));
    p.setBrush(QColor(255, 240, 190));
    p.drawPath(crossPath(QRectF(27, 4, 10, 20)));
    // The letter box with its W.
    const QRectF box(17, 29, 30, 27);
    p.setBrush(QColor(250, 244, 226));
    p.setPen(QPen(QColor(110, 80, 50), 1.5));
    p.drawRoundedRect(box, 4, 4);
    p.setPen(QPen(QColor(60, 36, 24), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF w[] = {{22, 35}, {27, 51}, {32, 40}, {37, 51}, {42, 35}};
    p.drawPolyline(w, 5);
    p.setClipping(false);
    p.setPen(QPen(QColor(70, 50, 40, 160), 1.5));
    p.drawPath(tile);
    return image;
}

}  // namespace

const std::vector<Picture>& windowPictures()
{
    static const std::vector<Picture> all = {
        {"Clock.bmp", clock},
        {"MessageBelievers.bmp", messageBelievers},
        {"MessageUnbelievers.bmp", messageUnbelievers},
        {"Arrows.bmp", arrows},
        {"NavFirst.bmp", navFirst},
        {"NavPrevious.bmp", navPrevious},
        {"NavNext.bmp", navNext},
        {"NavLast.bmp", navLast},
        {"HighScores.bmp", highScores},
        {"MessageBackground.bmp", messageBackground},
        {"Board.bmp", board},
        {"Wordglen.png", icon},
    };
    return all;
}

}  // namespace pictures
