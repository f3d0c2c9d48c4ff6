// The board designs and their background pictures. A picture is cut into
// 12 x 12 cells and a box out of the design shows the cell under it, so what
// the player sees is the outer ring of cells around the board and the inner
// cells where the design leaves boxes out.

#include "Paint.h"
#include "Pictures.h"

#include <QtMath>

using namespace paint;

namespace pictures {
namespace {

// The picture is square; at 289 pixels each of the 12 cells is about 24.08 pixels wide, so boxes 1
// to 10 lie on cells 1 to 10 and cells 0 and 11 form the outer ring.
constexpr int Size = 289;
const QRectF Board(0, 0, Size, Size);
// Centre lies on the line between cells 5 and 6, the same point boxCentre(5.5, …) gives, so both
// name the picture's middle column.
const QPointF Centre(Size / 2.0, Size / 2.0);

// The centre of box (x, y), x and y 1..10, on the picture.
QPointF boxCentre(qreal x, qreal y)
{
    // Fractional arguments land between boxes: boxCentre(1, 1) is about (36.1, 36.1), and
    // boxCentre(1.5, 1.5) is about (48.2, 48.2), the point where four boxes meet.
    const qreal cell = Size / 12.0;
    return {(x + 0.5) * cell, (y + 0.5) * cell};
}

QImage cross()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    // Each call paints over the ones before it, so the call order is the layering: sky, the low
    // sun's rays and glow, two rows of hills over the sun's lower half, the cross, then stars in
    // the top 70 pixels only.
    verticalGradient(p, Board, {{0, QColor(28, 48, 104)}, {0.45, QColor(120, 110, 170)}, {0.72, QColor(248, 176, 96)}, {1, QColor(255, 214, 140)}});
    const QPointF sun(Centre.x(), 196);
    rays(p, sun, 260, 18, 8, QColor(255, 236, 190, 70), -90);
    glow(p, sun, 120, QColor(255, 244, 200, 230));
    hills(p, Board, 214, 9, 0.4, QColor(58, 96, 52), QColor(116, 140, 80));
    hills(p, Board, 244, 7, 2.3, QColor(34, 66, 34), QColor(74, 112, 58));
    // The rect is 68 wide and 150 tall, centred on the middle column, so crossPath makes bars
    // about 16 pixels thick.
    radiant(p, crossPath(QRectF(Centre.x() - 34, 60, 68, 150)), QColor(250, 226, 160), QColor(255, 250, 220, 150), 110);
    stars(p, QRectF(0, 0, Size, 70), 40, 7, QColor(255, 255, 240), 0.9);
    return image;
}

QImage heart()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(250, 214, 222)}, {0.5, QColor(236, 140, 160)}, {1, QColor(170, 52, 84)}});
    // Soft points of light, as through a window in the evening.
    Random random(11);
    // The fixed seed gives the same 36 lights on every run; each light takes four values from the
    // generator, for its position, a radius from 10 to 32 and an alpha from 60 to 149.
    for (int i = 0; i < 36; ++i) {
        const QPointF centre(random.next() * Size, random.next() * Size);
        glow(p, centre, 10 + random.next() * 22, QColor(255, 240, 230, 60 + int(random.next() * 90)));
    }
    glow(p, Centre, 150, QColor(255, 230, 236, 120));
    // Drawn after the scattered lights and the central glow, so the heart sits on top of both.
    radiant(p, heartPath(QRectF(52, 44, 185, 180)), QColor(214, 40, 72), QColor(255, 220, 228, 160), 150);
    // Small hearts where the design leaves the corners open.
    for (const QPointF& c : {boxCentre(1, 10), boxCentre(10, 10), boxCentre(1, 9), boxCentre(10, 9), boxCentre(5.5, 1)}) {
        // begin turned the pen off, so each 16 × 15 heart is filled by the brush alone.
        p.setBrush(QColor(255, 246, 248, 220));
        p.drawPath(heartPath(QRectF(c.x() - 8, c.y() - 7, 16, 15)));
    }
    return image;
}

QImage diamond()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(10, 40, 80)}, {1, QColor(12, 92, 112)}});
    rays(p, Centre, 220, 16, 6, QColor(180, 240, 255, 60), 0);
    glow(p, Centre, 170, QColor(170, 236, 250, 170));
    // Facets of a cut stone.
    QPainterPath stone = starPath(Centre, 120, 120, 4, -90);
    p.setPen(QPen(QColor(220, 250, 255, 120), 1.2));
    p.setBrush(QColor(120, 210, 230, 60));
    p.drawPath(stone);
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 90 * i);
        p.drawLine(Centre, Centre + QPointF(120 * qCos(a), 120 * qSin(a)));
    }
    // The pen goes off again so the glints and stars that follow have no outline.
    p.setPen(Qt::NoPen);
    // Glints in the four corners the design leaves open.
    for (const QPointF& c : {boxCentre(1.5, 1.5), boxCentre(9.5, 1.5), boxCentre(1.5, 9.5), boxCentre(9.5, 9.5)}) {
        glow(p, c, 18, QColor(230, 252, 255, 180));
        p.setBrush(QColor(245, 255, 255));
        p.drawPath(starPath(c, 13, 2.5, 4));
    }
    stars(p, Board, 90, 23, QColor(220, 250, 255), 1.0);
    return image;
}

QImage fish()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(120, 208, 228)}, {0.35, QColor(30, 130, 170)}, {1, QColor(8, 50, 92)}});
    // The rays fan out from 60 pixels above the top edge, so only those pointing downward reach
    // the picture.
    rays(p, QPointF(Centre.x() + 40, -60), 380, 14, 5, QColor(230, 250, 255, 70), 90);
    // Sand on the sea floor.
    hills(p, Board, 262, 6, 1.2, QColor(176, 150, 100), QColor(214, 192, 140));
    // Waves at the top.
    p.setPen(QPen(QColor(240, 252, 255, 150), 2));
    // Two wave lines at y 8 and 18; the loop adds 24-pixel humps for x from 0 to 288, so the last
    // ends at 312 and the line runs past the right edge.
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const qreal y = 8 + row * 10;
        wave.moveTo(0, y);
        for (int x = 0; x < Size; x += 24)
            wave.quadTo(x + 12, y - 5, x + 24, y);
        p.drawPath(wave);
    }
    p.setPen(Qt::NoPen);
    // Small fish where the design leaves the water open; the board's own
    // boxes make the big one.
    struct Swimmer { QPointF centre; qreal length; bool right; };
    // fishPath puts the head on the left, so a fish with right set is mirrored by scale(-1, 1)
    // about its own centre after the translate; save and restore undo the transform before the
    // next fish.
    for (const Swimmer& f : {Swimmer{boxCentre(3, 1.5), 46, false}, Swimmer{boxCentre(7, 9.5), 40, true},
                             Swimmer{boxCentre(9.5, 5.5), 30, false}, Swimmer{boxCentre(1.5, 8.5), 24, true}}) {
        p.save();
        p.translate(f.centre);
        if (f.right)
            p.scale(-1, 1);
        // The body is centred on the origin with a height of 0.56 of the length, e.g. a 40-pixel
        // fish is 22.4 tall; its glow radius is 0.8 of the length.
        const QRectF body(-f.length / 2, -f.length * 0.28, f.length, f.length * 0.56);
        radiant(p, fishPath(body), QColor(250, 196, 90), QColor(255, 240, 200, 90), f.length * 0.8);
        p.setBrush(QColor(40, 40, 60));
        // The eye sits near the nose, 16% of the length from the left, and the mirroring carries
        // it to the front of a right-facing fish as well.
        p.drawEllipse(QPointF(body.left() + f.length * 0.16, -f.length * 0.04), f.length * 0.03, f.length * 0.03);
        p.restore();
    }
    // Bubbles.
    Random random(5);
    p.setPen(QPen(QColor(235, 250, 255, 170), 1));
    p.setBrush(QColor(235, 250, 255, 50));
    // Seed 5 repeats the same 26 bubbles on every run, each with a radius of 2 to 7 and a y from
    // 30 to 255.
    for (int i = 0; i < 26; ++i) {
        const qreal r = 2 + random.next() * 5;
        p.drawEllipse(QPointF(random.next() * Size, 30 + random.next() * 225), r, r);
    }
    return image;
}

QImage star()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(12, 14, 48)}, {0.6, QColor(44, 30, 92)}, {1, QColor(92, 52, 110)}});
    stars(p, Board, 160, 3, QColor(255, 252, 230), 1.3);
    // Two fans of eight rays: the second starts 22.5 degrees later, half the 45-degree spacing, so
    // its shorter wedges fall between the long ones.
    rays(p, Centre, 260, 8, 7, QColor(255, 240, 190, 90), -90);
    rays(p, Centre, 170, 8, 4, QColor(255, 250, 220, 70), -67.5);
    glow(p, Centre, 130, QColor(255, 246, 210, 220));
    p.setBrush(QColor(255, 252, 236));
    // Eight points give sixteen vertices 22.5 degrees apart, alternating between radius 60 and 14.
    p.drawPath(starPath(Centre, 60, 14, 8));
    // The hills of Bethlehem under the star.
    hills(p, Board, 266, 6, 0.8, QColor(16, 12, 34), QColor(34, 24, 60));
    return image;
}

QImage frame()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(96, 58, 36)}, {0.5, QColor(150, 98, 58)}, {1, QColor(90, 52, 30)}});
    // The open Bible in the window the frame leaves, in the light.
    glow(p, Centre, 120, QColor(255, 236, 180, 230));
    rays(p, QPointF(Centre.x(), 150), 110, 12, 9, QColor(255, 248, 210, 110), -90);
    // The book's rect runs from x 82 to 207 and y 128 to 202; the ribbon starts at 200, so it
    // hangs from the bottom of the pages.
    openBook(p, QRectF(82, 128, 125, 74), QColor(252, 244, 222), QColor(120, 82, 50), QColor(150, 130, 110));
    p.setBrush(QColor(190, 40, 40));
    p.drawRect(QRectF(Centre.x() - 2, 200, 4, 16));  // the ribbon
    radiant(p, crossPath(QRectF(Centre.x() - 12, 84, 24, 36)), QColor(246, 214, 130), QColor(255, 250, 220, 140), 36);
    // Carved edge of the frame.
    p.setPen(QPen(QColor(210, 170, 110), 2));
    p.setBrush(Qt::NoBrush);
    // An outer outline 6 pixels in and an inner one from 68 to 221; NoBrush leaves the picture
    // inside them visible.
    p.drawRect(QRectF(6, 6, Size - 12, Size - 12));
    p.drawRect(QRectF(68, 68, Size - 136, Size - 136));
    return image;
}

QImage sunrise()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(64, 96, 170)}, {0.4, QColor(230, 150, 130)}, {0.62, QColor(255, 200, 120)}, {1, QColor(255, 236, 170)}});
    const QPointF sun(Centre.x() - 30, 190);
    // 24 rays 15 degrees apart, each 6 degrees wide, around a sun 30 pixels left of centre.
    rays(p, sun, 300, 24, 6, QColor(255, 240, 200, 80), -90);
    glow(p, sun, 110, QColor(255, 250, 220, 240));
    p.setBrush(QColor(255, 252, 236));
    p.drawEllipse(sun, 24, 24);
    // Three hill rows with tops at 200, 226 and 256, drawn far to near, so each nearer row covers
    // the foot of the one behind it.
    hills(p, Board, 200, 12, 3.0, QColor(94, 110, 90), QColor(150, 140, 130));
    hills(p, Board, 226, 14, 0.9, QColor(52, 88, 50), QColor(96, 124, 70));
    hills(p, Board, 256, 8, 2.0, QColor(28, 60, 30), QColor(56, 94, 46));
    // A cross on the near hill.
    p.setBrush(QColor(36, 40, 36));
    // Drawn after all three hill rows, so no hill covers the cross.
    p.drawPath(crossPath(QRectF(200, 176, 26, 46)));
    return image;
}

QImage dove()
{
    QImage image = canvas(Size, Size);
    QPainter p;
    begin(p, image);
    verticalGradient(p, Board, {{0, QColor(70, 140, 210)}, {0.6, QColor(150, 200, 240)}, {1, QColor(226, 240, 250)}});
    // Clouds.
    Random random(17);
    // Seed 17 gives the same nine clouds on every run, each centred at a y from 180 to 290.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(random.next() * Size, 180 + random.next() * 110);
        // Five overlapping puffs per cloud, 16 pixels apart from -32 to +32 around its centre, the
        // odd ones 6 pixels lower.
        for (int puff = 0; puff < 5; ++puff)
            glow(p, c + QPointF((puff - 2) * 16, (puff % 2) * 6), 26, QColor(255, 255, 255, 150));
    }
    rays(p, QPointF(Centre.x(), -40), 360, 12, 6, QColor(255, 255, 240, 60), 90);
    glow(p, Centre, 130, QColor(255, 255, 240, 200));
    const QRectF body(54, 62, 190, 150);
    radiant(p, dovePath(body), QColor(252, 252, 248), QColor(255, 255, 250, 120), 120);
    // The branch runs from 92% to 102% of the body's width, from (228.8, 122) to (247.8, 161), so
    // it starts by the beak and ends just past the body rect.
    oliveBranch(p, QPointF(body.left() + body.width() * 0.92, body.top() + body.height() * 0.4),
                QPointF(body.left() + body.width() * 1.02, body.top() + body.height() * 0.66), QColor(96, 130, 60));
    p.setBrush(QColor(40, 40, 60));
    // Drawn last so the body and branch don't cover it; at 80% across and 37% down it falls in the
    // head that dovePath draws.
    p.drawEllipse(QPointF(body.left() + body.width() * 0.8, body.top() + body.height() * 0.37), 2.5, 2.5);
    return image;
}

}  // namespace

const std::vector<Design>& designs()
{
    // Each design is ten strings of ten characters, '#' for a box of the board and '.' for a gap;
    // the vector is built once, on the first call, and the returned reference stays valid from
    // then on.
    static const std::vector<Design> all = {
        {"Cross", {"...####...",
                   "...####...",
                   "##########",
                   "##########",
                   "##########",
                   "...####...",
                   "...####...",
                   "...####...",
                   "...####...",
                   "...####..."}},
        {"Heart", {".###..###.",
                   "##########",
                   "##########",
                   "##########",
                   "##########",
                   ".########.",
                   "..######..",
                   "...####...",
                   "....##....",
                   ".........."}},
        {"Diamond", {"....##....",
                     "...####...",
                     "..######..",
                     ".########.",
                     "##########",
                     "##########",
                     ".########.",
                     "..######..",
                     "...####...",
                     "....##...."}},
        {"Fish", {"..........",
                  ".........#",
                  "..#####.##",
                  ".#########",
                  "########..",
                  "########..",
                  ".#########",
                  "..#####.##",
                  ".........#",
                  ".........."}},
        {"Star", {"#...##...#",
                  ".#..##..#.",
                  "..#.##.#..",
                  "...####...",
                  "##########",
                  "##########",
                  "...####...",
                  "..#.##.#..",
                  ".#..##..#.",
                  "#...##...#"}},
        {"Frame", {"##########",
                   "##########",
                   "##......##",
                   "##......##",
                   "##......##",
                   "##......##",
                   "##......##",
                   "##......##",
                   "##########",
                   "##########"}},
    };
    return all;
}

QByteArray designFile(const Design& design)
{
    QByteArray text;
    // Columns form the outer loop and rows the inner one, so the text runs down each column in
    // turn; '#' writes '0' and any other character '1', so Cross's first column reads 1100011111.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            text += design.rows[y][x] == '#' ? '0' : '1';
    // One hundred digits, then CR LF.
    return text + "\r\n";
}

const std::vector<Picture>& backgrounds()
{
    // Eight pictures against the six designs above: Sunrise and Dove have no design of the same
    // name; each entry pairs a file name with the function that paints it.
    static const std::vector<Picture> all = {
        {"Cross.bmp", cross}, {"Heart.bmp", heart}, {"Diamond.bmp", diamond}, {"Fish.bmp", fish},
        {"Star.bmp", star},   {"Frame.bmp", frame}, {"Sunrise.bmp", sunrise}, {"Dove.bmp", dove},
    };
    return all;
}

}  // namespace pictures
