#pragma once
// Colours as the original toolkit wrote them: a 32-bit number with red in the
// low byte (&H000000FF& is red), or a system colour: the high bit set and the
// index of the colour in the low byte (&H8000000F& is the button face).
#include <QColor>

#include "forms_export.h"

namespace forms {

constexpr int RGB(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

inline constexpr int vbBlack = 0x000000;
inline constexpr int vbRed = 0x0000FF;
inline constexpr int vbGreen = 0x00FF00;
inline constexpr int vbBlue = 0xFF0000;
inline constexpr int vbWhite = 0xFFFFFF;

// The system colours the windows use.
inline constexpr int vbWindowBackground = static_cast<int>(0x80000005u);
inline constexpr int vbWindowText = static_cast<int>(0x80000008u);
inline constexpr int vbHighlight = static_cast<int>(0x8000000Du);
inline constexpr int vbHighlightText = static_cast<int>(0x8000000Eu);
inline constexpr int vbButtonFace = static_cast<int>(0x8000000Fu);
inline constexpr int vbButtonShadow = static_cast<int>(0x80000010u);
inline constexpr int vbGrayText = static_cast<int>(0x80000011u);
inline constexpr int vbButtonText = static_cast<int>(0x80000012u);
inline constexpr int vb3DHighlight = static_cast<int>(0x80000014u);
inline constexpr int vb3DDKShadow = static_cast<int>(0x80000015u);
inline constexpr int vb3DLight = static_cast<int>(0x80000016u);

// The colour a number stands for; system colours come from the application's palette.
FORMS_EXPORT QColor toQColor(int color);
// The number of a colour (never a system colour).
FORMS_EXPORT int fromQColor(const QColor& color);

} // namespace forms
