#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Drawing helpers shared by the pictures: grounds, light and the simple
// Christian symbols they are made of. Everything is drawn in code, and a
// picture comes out the same on every run.
namespace paint {

// An opaque RGB picture of the given size, filled with `ground`.
QImage canvas(int width, int height, QColor ground = Qt::black);

// A painter with antialiasing on.
void begin(QPainter& p, QImage& image);

void verticalGradient(QPainter& p, const QRectF& r, std::initializer_list<std::pair<qreal, QColor>> stops);

// A round light that fades out to nothing at `radius`.
void glow(QPainter& p, QPointF centre, qreal radius, QColor colour);

// `count` soft wedges of light around `centre`, each `width` degrees wide.
void rays(QPainter& p, QPointF centre, qreal length, int count, qreal width, QColor colour, qreal startAngle = 0);

// Small points of light spread over `r`; the same seed gives the same sky.
void stars(QPainter& p, const QRectF& r, int count, quint32 seed, QColor colour, qreal maxRadius = 1.2);

// Rolling hills whose crest lies about `top` in r.
void hills(QPainter& p, const QRectF& r, qreal top, qreal amplitude, qreal phase, QColor near, QColor far);

// Darkened edges.
void vignette(QPainter& p, const QRectF& r, QColor edge);

// The symbols, each fitted into r.
QPainterPath crossPath(const QRectF& r);
QPainterPath heartPath(const QRectF& r);
QPainterPath fishPath(const QRectF& r);  // the ichthys, head to the left
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points, qreal rotation = -90);
QPainterPath dovePath(const QRectF& r);  // flying to the right, wings up
void oliveBranch(QPainter& p, QPointF from, QPointF to, QColor leaf);
void openBook(QPainter& p, const QRectF& r, QColor page, QColor edge, QColor lines);

// A filled symbol with a soft light around it.
void radiant(QPainter& p, const QPainterPath& symbol, QColor fill, QColor light, qreal lightRadius);

// A deterministic pseudo-random source for textures and scatterings.
class Random {
public:
    explicit Random(quint32 seed) : state_(seed ? seed : 1) {}
    // Uniform in [0, 1).
    qreal next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ >> 8) / qreal(1 << 24);
    }

private:
    quint32 state_;
};

}  // namespace paint
