/*
 * Drives a push button with no background of its own, built from the caller's four line controls
 * and two labels, by writing every change through as properties of those controls. Until Init
 * stores the controls, the setters have nothing to write to. Init also strips the labels and takes
 * colour, style and width from the top line, and InitPosition then places everything. Each
 * geometry setter ends in PositionLines, which places the frame and then calls PositionLabels.
 * Colour changes go through setLook, which MouseDown and MouseUp also use to sink and raise the
 * frame.
 */
#include "clsTransparentCommandButton.h"

#include "Binding.h"
#include "Checked.h"
#include "modMain.h"

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsTransparentCommandButton>(CLSID_clsTransparentCommandButton,
                                                               QStringLiteral("Utilities.clsTransparentCommandButton")),
                  {{IID_clsTransparentCommandButton, QStringLiteral("_clsTransparentCommandButton")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrInit = 30100;
constexpr int16_t kMergePen = 15;
const QString kName = QStringLiteral("TransparentCommandButton");

// Each colour component halved. Only the 24 colour bits count, so a system
// colour of the toolkit gets the shadow of its low bits.
int32_t shadowOf(int32_t color)
{
    // Example: 0x00FF8040 has r 0x40, g 0x80 and b 0xFF, which halve to 0x20, 0x40 and 0x7F,
    // giving 0x7F4020.
    const int32_t r = color & 0xFF;
    const int32_t g = (color >> 8) & 0xFF;
    const int32_t b = (color >> 16) & 0xFF;
    return (r / 2) | ((g / 2) << 8) | ((b / 2) << 16);
}

} // namespace

Status clsTransparentCommandButton::get_Enabled(bool* result)
{
    *result = mEnabled;
    return com::S_OK;
}

Status clsTransparentCommandButton::let_Enabled(bool* value)
{
    return com::guard([&] { setEnabled(*value); });
}

Status clsTransparentCommandButton::get_Name(QString* result)
{
    *result = kName;
    return com::S_OK;
}

Status clsTransparentCommandButton::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsTransparentCommandButton::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsTransparentCommandButton::let_BorderStyle(int16_t* value)
{
    return com::guard([&] { setBorderStyle(*value); });
}

Status clsTransparentCommandButton::let_BorderWidth(int16_t* value)
{
    return com::guard([&] { setBorderWidth(*value); });
}

Status clsTransparentCommandButton::let_Caption(QString* value)
{
    return com::guard([&] {
        mCaption = *value;
        setProperty(mLabelCaption, "Caption", mCaption);
    });
}

Status clsTransparentCommandButton::let_Color(int32_t* value)
{
    return com::guard([&] { setColor(*value); });
}

Status clsTransparentCommandButton::let_DrawMode(int16_t* value)
{
    return com::guard([&] { setDrawMode(*value); });
}

Status clsTransparentCommandButton::Init(QObject* LineTop, QObject* LineRight, QObject* LineBottom, QObject* LineLeft,
                                         QObject* LabelClick, QObject* LabelCaption)
{
    return com::guard([&] {
        try {
            // All six controls are stored before any setter runs, because each setter below writes
            // straight through to them.
            mLineTop = LineTop;
            mLineRight = LineRight;
            mLineBottom = LineBottom;
            mLineLeft = LineLeft;
            mLabelClick = LabelClick;
            mLabelCaption = LabelCaption;
            setProperty(mLabelClick, "Caption", QString());
            setProperty(mLabelClick, "BorderStyle", 0);
            setProperty(mLabelClick, "BackStyle", 0);
            setProperty(mLabelCaption, "BorderStyle", 0);
            setProperty(mLabelCaption, "BackStyle", 0);
            // The whole frame takes the design of the top line.
            setColor(getInt(mLineTop, "BorderColor"));
            setBorderStyle(rt::narrow16(getInt(mLineTop, "BorderStyle")));
            setBorderWidth(rt::narrow16(getInt(mLineTop, "BorderWidth")));
            // The draw mode is not taken from the design; all four lines are set to kMergePen.
            setDrawMode(kMergePen);
            setVisible(true);
            setEnabled(true);
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrInit, kName, QStringLiteral("Init"), versionText(kVersion),
                             QStringLiteral("Init Error"));
        }
    });
}

Status clsTransparentCommandButton::MouseDown()
{
    return com::guard([&] {
        // Press: the frame sinks, with dark top and left, and the caption moves one unit right and
        // one unit down.
        setLook(false);
        setProperty(mLabelCaption, "Left", getDouble(mLabelCaption, "Left") + 1);
        setProperty(mLabelCaption, "Top", getDouble(mLabelCaption, "Top") + 1);
    });
}

Status clsTransparentCommandButton::MouseUp()
{
    return com::guard([&] {
        // PositionLabels sets the caption's Top and Left again from the button's size, which
        // undoes the one-unit shift made by MouseDown.
        setLook(true);
        PositionLabels();
    });
}

Status clsTransparentCommandButton::InitPosition(int16_t* Top, int16_t* Left, int16_t* Height, int16_t* Width)
{
    return com::guard([&] {
        // Sets all four values and then positions once, where each single setter below repositions
        // after its own value.
        mTop = *Top;
        mLeft = *Left;
        mHeight = *Height;
        mWidth = *Width;
        PositionLines();
    });
}

Status clsTransparentCommandButton::let_Top(int16_t* value)
{
    return com::guard([&] {
        mTop = *value;
        PositionLines();
    });
}

Status clsTransparentCommandButton::let_Left(int16_t* value)
{
    return com::guard([&] {
        mLeft = *value;
        PositionLines();
    });
}

Status clsTransparentCommandButton::let_Height(int16_t* value)
{
    return com::guard([&] {
        mHeight = *value;
        PositionLines();
    });
}

Status clsTransparentCommandButton::get_Visible(bool* result)
{
    *result = mVisible;
    return com::S_OK;
}

Status clsTransparentCommandButton::let_Visible(bool* value)
{
    return com::guard([&] { setVisible(*value); });
}

Status clsTransparentCommandButton::let_Width(int16_t* value)
{
    return com::guard([&] {
        mWidth = *value;
        PositionLines();
    });
}

void clsTransparentCommandButton::setEnabled(bool value)
{
    mEnabled = value;
    setProperty(mLabelClick, "Enabled", value);
    setProperty(mLabelCaption, "Enabled", value);
}

void clsTransparentCommandButton::setBorderStyle(int16_t value)
{
    mBorderStyle = value;
    setLines("BorderStyle", value);
}

void clsTransparentCommandButton::setBorderWidth(int16_t value)
{
    mBorderWidth = value;
    // This is the floor of half the width: 3 gives 1 and 4 gives 2, while a negative width rounds
    // down, so -3 gives -2.
    mHalfWidth = static_cast<int16_t>(std::floor(value / 2.0));
    // Only the labels are repositioned here; the line ends take the new half width on the next
    // PositionLines.
    PositionLabels();
    setLines("BorderWidth", value);
}

void clsTransparentCommandButton::setColor(int32_t value)
{
    mColor = value;
    // The shadow is derived once per colour, so setLook only has to swap the two stored values.
    mShadowColor = shadowOf(value);
    setLook(true);
}

void clsTransparentCommandButton::setDrawMode(int16_t value)
{
    mDrawMode = value;
    setLines("DrawMode", value);
}

void clsTransparentCommandButton::setVisible(bool value)
{
    mVisible = value;
    setLines("Visible", value);
    setProperty(mLabelClick, "Visible", value);
    setProperty(mLabelCaption, "Visible", value);
}

void clsTransparentCommandButton::setLook(bool raised)
{
    // Raised gives the colour to top and left and the shadow to bottom and right; sunken swaps the
    // pair.
    const int32_t light = raised ? mColor : mShadowColor;
    const int32_t dark = raised ? mShadowColor : mColor;
    setProperty(mLineTop, "BorderColor", light);
    setProperty(mLineLeft, "BorderColor", light);
    setProperty(mLineBottom, "BorderColor", dark);
    setProperty(mLineRight, "BorderColor", dark);
}

void clsTransparentCommandButton::setLines(const char* name, const QVariant& value)
{
    // QPointer::data gives null for a control that has been destroyed, and that null is passed on
    // to setProperty as it is.
    for (QObject* line : {mLineTop.data(), mLineRight.data(), mLineBottom.data(), mLineLeft.data()})
        setProperty(line, name, value);
}

void clsTransparentCommandButton::PositionLines()
{
    using rt::add16;
    using rt::sub16;
    const int16_t T = mTop, L = mLeft, H = mHeight, W = mWidth, B = mBorderWidth, h = mHalfWidth;
    // The top and left lines own the upper-right and lower-left corners; the
    // bottom and right lines start one border width further on.
    const int16_t top = add16(T, h);
    // Lines sit on the middle of the edge: half the border is added at top and left and taken off
    // at bottom and right. For example, T 100, H 50 and h 1 give top 101 and bottom 149.
    const int16_t bottom = sub16(add16(T, H), h);
    const int16_t left = add16(L, h);
    const int16_t right = sub16(add16(L, W), h);
    setProperty(mLineTop, "Y1", top);
    setProperty(mLineTop, "Y2", top);
    setProperty(mLineBottom, "Y1", bottom);
    setProperty(mLineBottom, "Y2", bottom);
    setProperty(mLineLeft, "Y1", top);
    setProperty(mLineLeft, "Y2", bottom);
    // With T 100, B 3 and h 1, the right line starts at Y 104, a border width below the top line
    // at 101.
    setProperty(mLineRight, "Y1", add16(add16(T, B), h));
    setProperty(mLineRight, "Y2", bottom);
    setProperty(mLineTop, "X1", left);
    setProperty(mLineTop, "X2", right);
    // Likewise, with L 200 the bottom line starts at X 204 while the left line sits at X 201.
    setProperty(mLineBottom, "X1", add16(add16(L, B), h));
    setProperty(mLineBottom, "X2", right);
    setProperty(mLineLeft, "X1", left);
    setProperty(mLineLeft, "X2", left);
    setProperty(mLineRight, "X1", right);
    setProperty(mLineRight, "X2", right);
    // The labels follow the frame on every move or resize.
    PositionLabels();
}

void clsTransparentCommandButton::PositionLabels()
{
    const double T = mTop, L = mLeft, H = mHeight, W = mWidth, B = mBorderWidth;
    // The label offsets use the exact half in floating point. A border of 3 puts the click label
    // 1.5 in, while the lines use the floored mHalfWidth of 1.
    setProperty(mLabelClick, "Top", T + B / 2);
    setProperty(mLabelClick, "Left", L + B / 2);
    // A button within a border width of nothing leaves no click area.
    const auto clickSize = [&](int16_t outer) {
        // The size is the outer size less the border, taken as a magnitude, less the half width,
        // and floored at 0. So 50 with B 3 gives 47 − 1 = 46, and 2 gives |−1| − 1 = 0.
        return std::max<int16_t>(0, rt::sub16(rt::abs16(rt::sub16(outer, mBorderWidth)), mHalfWidth));
    };
    setProperty(mLabelClick, "Height", clickSize(mHeight));
    setProperty(mLabelClick, "Width", clickSize(mWidth));
    // Centres the caption using its own current size: T 100, H 50 and a caption 20 high give 100 +
    // 25 − 10 = 115. The abs turns a negative result positive.
    setProperty(mLabelCaption, "Top", std::abs(T + H / 2 - getDouble(mLabelCaption, "Height") / 2));
    setProperty(mLabelCaption, "Left", std::abs(L + W / 2 - getDouble(mLabelCaption, "Width") / 2));
}

} // namespace Utilities
