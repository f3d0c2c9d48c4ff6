#pragma once
// Units: window layouts are in twips, 15 to a pixel.
#include "forms_export.h"

namespace forms {

inline constexpr int TwipsPerPixel = 15;

// Scale modes of a window or picture box: the unit its controls are placed in.
enum ScaleModeValue { vbTwips = 1, vbPixels = 3 };

// The screen, in twips.
class FORMS_EXPORT Screen {
public:
    static double Width();
    static double Height();
    static int TwipsPerPixelX() { return TwipsPerPixel; }
    static int TwipsPerPixelY() { return TwipsPerPixel; }
};

} // namespace forms
