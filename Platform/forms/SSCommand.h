#pragma once
// The 3-D button. Setting Value to True from code runs Click at once (the
// system "presses" buttons this way); Value reads False again afterwards. A
// left click runs Click; every button press runs MouseDown with its number
// (2 for the right button).
#include <QPixmap>

#include "Control.h"

namespace forms {

// Text style of the 3-D controls: 0 plain, 1 and 2 raised with light and
// heavy shading, 3 and 4 inset with light and heavy shading.
enum Font3DValue { ssNoneFont3D = 0, ssRaisedLight = 1, ssRaisedHeavy = 2, ssInsetLight = 3, ssInsetHeavy = 4 };

// The original's display property 60 of the button: 4 the active look, 0 the normal one.
enum ButtonStyleValue { ssNormalButton = 0, ssActiveButton = 4 };

class FORMS_EXPORT SSCommand : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int Font3D READ Font3D WRITE setFont3D)
    Q_PROPERTY(int ButtonStyle READ ButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(bool Outline READ Outline WRITE setOutline)

public:
    SSCommand(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    // True while Click runs for a press from code.
    bool Value() const { return mValue; }
    void setValue(bool pressed);
    // Drawn centred on the face, under the caption; a null pixmap removes it.
    QPixmap Picture() const { return mPicture; }
    void setPicture(const QPixmap& picture);
    int Font3D() const { return mFont3D; }
    void setFont3D(int style);
    int ButtonStyle() const { return mButtonStyle; }
    void setButtonStyle(int style);
    int BevelWidth() const { return mBevelWidth; }
    void setBevelWidth(int width);
    // A dark line around the button.
    bool Outline() const { return mOutline; }
    void setOutline(bool outline);

signals:
    void Click();

protected:
    void leftClick() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void setPressedLook(bool pressed);

    QString mCaption;
    bool mValue = false;
    QPixmap mPicture;
    int mFont3D = ssNoneFont3D;
    int mButtonStyle = ssNormalButton;
    int mBevelWidth = 2;
    bool mOutline = true;
    bool mPressedLook = false;
};

} // namespace forms
