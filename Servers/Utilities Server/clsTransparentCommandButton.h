#pragma once
// A push button without a background of its own, made of four line controls
// (the bevelled frame) and two labels (the click area and the caption) that
// the caller placed on its window.
#include "Server.h"
#include "Utilities.h"

#include <QPointer>

namespace Utilities {

class clsTransparentCommandButton final : public com::Object<_clsTransparentCommandButton> {
public:
    Status get_Enabled(bool* result) override;
    Status let_Enabled(bool* value) override;
    Status get_Name(QString* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status let_BorderStyle(int16_t* value) override;
    Status let_BorderWidth(int16_t* value) override;
    Status let_Caption(QString* value) override;
    Status let_Color(int32_t* value) override;
    Status let_DrawMode(int16_t* value) override;
    Status Init(QObject* LineTop, QObject* LineRight, QObject* LineBottom, QObject* LineLeft, QObject* LabelClick,
                QObject* LabelCaption) override;
    Status MouseDown() override;
    Status MouseUp() override;
    Status InitPosition(int16_t* Top, int16_t* Left, int16_t* Height, int16_t* Width) override;
    Status let_Top(int16_t* value) override;
    Status let_Left(int16_t* value) override;
    Status let_Height(int16_t* value) override;
    Status get_Visible(bool* result) override;
    Status let_Visible(bool* value) override;
    Status let_Width(int16_t* value) override;

private:
    void setEnabled(bool value);
    void setBorderStyle(int16_t value);
    void setBorderWidth(int16_t value);
    void setColor(int32_t value);
    void setDrawMode(int16_t value);
    void setVisible(bool value);
    // Colours of the four lines: raised (light top and left) or sunken.
    void setLook(bool raised);
    // Sets one property of the four lines: top, right, bottom, left.
    void setLines(const char* name, const QVariant& value);
    void PositionLines();
    void PositionLabels();

    int16_t mTop = 0;
    int16_t mLeft = 0;
    int16_t mHeight = 0;
    int16_t mWidth = 0;
    QString mCaption;
    bool mVisible = false;
    bool mEnabled = false;
    int32_t mColor = 0;
    int32_t mShadowColor = 0;
    int16_t mBorderWidth = 0;
    int16_t mBorderStyle = 0;
    int16_t mDrawMode = 0;
    int16_t mHalfWidth = 0;
    // The caller's controls; a control that goes away reads as not set.
    QPointer<QObject> mLineTop;
    QPointer<QObject> mLineRight;
    QPointer<QObject> mLineBottom;
    QPointer<QObject> mLineLeft;
    QPointer<QObject> mLabelClick;
    QPointer<QObject> mLabelCaption;
};

} // namespace Utilities
