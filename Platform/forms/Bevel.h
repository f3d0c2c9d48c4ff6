#pragma once
// Drawing shared by the 3-D controls (not part of the library's interface).
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace forms {

// A bevel of the given width along the inside of r, in shades of the face
// colour: raised has its light side at the top left, sunken at the bottom right.
void drawBevel(QPainter& painter, const QRect& r, int width, bool raised, const QColor& face);

// A caption in one of the text styles (Font3DValue); disabled controls get the engraved grey.
void drawCaption(QPainter& painter, const QRect& r, int flags, const QString& text, const QColor& color,
                 int font3D, bool enabled, const QWidget* widget);

} // namespace forms
