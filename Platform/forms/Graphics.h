#pragma once
// The lightweight controls: lines, shapes and images have no window of their
// own. Their container paints them beneath its child controls, in the order
// they were made; lines and shapes draw with a draw mode, the raster
// operation of the original graphics interface (13 copy pen, 15 pen OR
// screen, 5 pen AND NOT screen, 10 NOT (pen XOR screen), 11 nothing, ...).
#include <QPixmap>
#include <QRectF>

#include "Color.h"
#include "Control.h"

class QPainter;

namespace forms {

// Draw modes 1 to 16.
enum DrawModeValue {
    vbBlackness = 1, vbNotMergePen = 2, vbMaskNotPen = 3, vbNotCopyPen = 4, vbMaskPenNot = 5, vbInvert = 6,
    vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbNotXorPen = 10, vbNop = 11, vbMergeNotPen = 12,
    vbCopyPen = 13, vbMergePenNot = 14, vbMergePen = 15, vbWhiteness = 16,
};

// Border and line styles.
enum BorderStyleValue {
    vbTransparent = 0, vbBSSolid = 1, vbBSDash = 2, vbBSDot = 3, vbBSDashDot = 4, vbBSDashDotDot = 5,
    vbBSInsideSolid = 6,
};

class FORMS_EXPORT GraphicControl : public Component {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    GraphicControl(QWidget* container, const QString& name, int index = -1);

    bool Visible() const { return mVisible; }
    void setVisible(bool visible);

    // Paints the control onto its container's buffer, in the container's pixels.
    virtual void paint(QPainter& painter) const = 0;

    // The box of a shape or an image. Design time: in twips.
    void place(double left, double top, double width, double height);
    // In the container's scale.
    double Left() const { return mBox.left() / scale(); }
    double Top() const { return mBox.top() / scale(); }
    double Width() const { return mBox.width() / scale(); }
    double Height() const { return mBox.height() / scale(); }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);

protected:
    QWidget* containerWidget() const;
    // Twips per unit of the container's scale.
    double scale() const;
    // A point given in twips, in the container's pixels.
    QPoint pixelPoint(double x, double y) const;
    // The box in twips and in the container's pixels.
    QRectF& box() { return mBox; }
    QRect pixelBox() const;
    void changed() const;

private:
    bool mVisible = true;
    QRectF mBox;
};

// A graphic drawn with a border pen and a draw mode.
class FORMS_EXPORT StrokedGraphic : public GraphicControl {
    Q_OBJECT
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int DrawMode READ DrawMode WRITE setDrawMode)

public:
    using GraphicControl::GraphicControl;

    int BorderColor() const { return mBorderColor; }
    void setBorderColor(int color);
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);
    // In pixels.
    int BorderWidth() const { return mBorderWidth; }
    void setBorderWidth(int width);
    int DrawMode() const { return mDrawMode; }
    void setDrawMode(int mode);

protected:
    // Sets the painter's raster operation; false for draw mode 11, which draws nothing.
    bool applyDrawMode(QPainter& painter) const;
    QPen borderPen() const;

private:
    int mBorderColor = vbWindowText;
    int mBorderStyle = vbBSSolid;
    int mBorderWidth = 1;
    int mDrawMode = vbCopyPen;
};

class FORMS_EXPORT Line : public StrokedGraphic {
    Q_OBJECT
    Q_PROPERTY(double X1 READ X1 WRITE setX1)
    Q_PROPERTY(double Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(double X2 READ X2 WRITE setX2)
    Q_PROPERTY(double Y2 READ Y2 WRITE setY2)

public:
    using StrokedGraphic::StrokedGraphic;

    // Design time: the end points in twips.
    void place(double x1, double y1, double x2, double y2);

    // In the container's scale.
    double X1() const { return mX1 / scale(); }
    double Y1() const { return mY1 / scale(); }
    double X2() const { return mX2 / scale(); }
    double Y2() const { return mY2 / scale(); }
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);

    void paint(QPainter& painter) const override;

private:
    double mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
};

enum ShapeValue { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                  vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5 };
enum FillStyleValue { vbFSSolid = 0, vbFSTransparent = 1 };
enum BackStyleValue { vbBackTransparent = 0, vbBackOpaque = 1 };

class FORMS_EXPORT Shape : public StrokedGraphic {
    Q_OBJECT
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(int Shape READ shape WRITE setShape)
    Q_PROPERTY(int FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)

public:
    using StrokedGraphic::StrokedGraphic;

    int shape() const { return mShape; }
    void setShape(int shape);
    int FillColor() const { return mFillColor; }
    void setFillColor(int color);
    int FillStyle() const { return mFillStyle; }
    void setFillStyle(int style);
    int BackColor() const { return mBackColor; }
    void setBackColor(int color);
    int BackStyle() const { return mBackStyle; }
    void setBackStyle(int style);

    void paint(QPainter& painter) const override;

private:
    int mShape = vbShapeRectangle;
    int mFillColor = vbBlack;
    int mFillStyle = vbFSTransparent;
    int mBackColor = vbWindowBackground;
    int mBackStyle = vbBackTransparent;
};

class FORMS_EXPORT Image : public GraphicControl {
    Q_OBJECT
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)

public:
    using GraphicControl::GraphicControl;

    // Design time: place and size in twips.
    void place(double left, double top, double width, double height);

    QPixmap Picture() const { return mPicture; }
    // Without stretching the image takes the picture's size.
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return mStretch; }
    void setStretch(bool stretch);

    void paint(QPainter& painter) const override;

private:
    void fitPicture();

    QPixmap mPicture;
    bool mStretch = false;
};

} // namespace forms
