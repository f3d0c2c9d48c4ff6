/*
 * Gives the primary screen's size in twips: pixels times 15, so 1920 pixels wide reads 28800.
 */
#include "Units.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {

double Screen::Width() { return QGuiApplication::primaryScreen()->size().width() * double(TwipsPerPixel); }

double Screen::Height() { return QGuiApplication::primaryScreen()->size().height() * double(TwipsPerPixel); }

} // namespace forms
