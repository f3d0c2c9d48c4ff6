#pragma once
// The base of every control kind. A control is made on its container (a
// window, a picture box, a 3-D panel or frame, a tab page) with its design
// name and, in a control array, its index; its place is given at design time
// in twips (place) and read and set at run time in the container's scale
// (Left, Top, Width, Height). Events are Qt signals named as the original's.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "Error.h"
#include "Units.h"
#include "forms_export.h"

class QMouseEvent;

namespace forms {

// A screen frame at 60 Hz, in milliseconds: repaints closer together show nothing more.
inline constexpr int kFrameMs = 16;

// Error numbers of the windowing toolkit that callers rely on.
inline constexpr int errNoSuchControlArrayElement = 340;
inline constexpr int errInvalidPropertyValue = 380;
inline constexpr int errCantShowModally = 400;
inline constexpr int errInvalidPicture = 481;

// Raises 380 "Invalid property value".
[[noreturn]] FORMS_EXPORT void raiseInvalidProperty(const QString& source);

// Mouse buttons and shift keys of the mouse and key events.
enum MouseButtonValue { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftValue { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Text alignment of labels and text boxes.
enum AlignmentValue { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Mouse pointers: 0 the container's, 1 the arrow, 11 the hourglass.
enum MousePointerValue { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };
FORMS_EXPORT void applyMousePointer(QWidget* widget, int pointer);

FORMS_EXPORT int mouseButton(Qt::MouseButton button);
FORMS_EXPORT int shiftState(Qt::KeyboardModifiers modifiers);

// Text as drawn: the original's CR LF line ends become Qt's.
FORMS_EXPORT QString displayText(const QString& text);

// The width of a text's widest line in a font, in units of twipsPerUnit twips.
FORMS_EXPORT double textWidth(const QFont& font, const QString& text, double twipsPerUnit);

// A widget that holds controls. It places them in its own scale and paints
// the lightweight graphics made on it (lines, shapes, images) beneath them.
// Changes one aspect of a widget's font, as the Font* properties do.
template <class Change>
void changeFont(QWidget* widget, Change&& change)
{
    QFont f = widget->font();
    change(f);
    widget->setFont(f);
}

class FORMS_EXPORT Container {
public:
    virtual ~Container();

    // Twips per unit of the scale its controls are placed in.
    virtual double twipsPerUnit() const { return 1.0; }
    // Where the container's point (0, 0) lies in its widget, in pixels.
    virtual QPoint origin() const { return {}; }

    // The container an object was made on: its parent widget, when that holds controls.
    static Container* of(const QObject* object);

protected:
    // Paints the container's face and then its visible graphics in creation
    // order through an RGB32 buffer, so that draw modes act on the pixels
    // beneath as raster operations.
    static void paintWithGraphics(QWidget* widget, const std::function<void(QPainter&)>& face);
    // Places the controls again after the origin moved.
    static void placeChildren(QWidget* widget);
};

class FORMS_EXPORT Control : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)

public:
    Control(QWidget* container, const QString& name, int index = -1);

    // Design time: place and size in twips, whatever the container's scale.
    void place(double left, double top, double width, double height);

    int Index() const { return mIndex; }
    QString Tag() const { return mTag; }
    void setTag(const QString& tag) { mTag = tag; }
    // The control's own visibility and enabled state, not its container's.
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    // In the container's scale.
    double Left() const { return mTwips.left() / scale(); }
    double Top() const { return mTwips.top() / scale(); }
    double Width() const { return mTwips.width() / scale(); }
    double Height() const { return mTwips.height() / scale(); }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);

    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& tip) { setToolTip(tip); }
    int MousePointer() const { return mMousePointer; }
    void setMousePointer(int pointer);
    int ForeColor() const { return mForeColor; }
    void setForeColor(int color);
    int BackColor() const { return mBackColor; }
    void setBackColor(int color);

    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool underline);

    // Repaints at once.
    Q_INVOKABLE void Refresh();
    // Gives the control the focus when it can take it.
    Q_INVOKABLE void SetFocus();
    // Shown in its window (its own flag and its containers') and enabled: only
    // then does it take the player's keys and clicks. One that is not passes
    // them on to its container, as a disabled widget does.
    bool takesInput() const;
    // 0 brings the control to the front of its container, 1 sends it to the back.
    Q_INVOKABLE void ZOrder(int position = 0);

    // Places the control again from its twips (after its container's origin moved).
    void applyGeometry();

signals:
    // Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 control, 4 alt; X and
    // Y from the control's corner in its container's scale.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void GotFocus();
    void LostFocus();

protected:
    double scale() const;
    QColor foreQColor() const;
    QColor backQColor() const;
    // The colours the kind starts with, before the design sets any.
    void initColors(int foreColor, int backColor);
    // Applies ForeColor and BackColor to what the control shows.
    virtual void colorsChanged();
    // A left press and release inside the control.
    virtual void leftClick() {}
    // A composite control: the inner widget fills the control and its focus
    // and mouse events become the control's.
    void adopt(QWidget* inner);
    // A widget the control is made of, which takes keys or clicks of its own:
    // it takes none while the control does not take input (adopt does this
    // for the inner widget).
    void guardInput(QWidget* part);
    QWidget* inner() const { return mInner; }
    // Twips per unit of the mouse events' X and Y: the container's scale, or
    // the control's own for a control that has one.
    virtual double mouseScale() const { return scale(); }
    // The mouse position, in pixels of the control, as X or Y of the events.
    float scaled(int pixels) const { return float(pixels * double(TwipsPerPixel) / mouseScale()); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool leftButtonDown() const { return mLeftDown; }

private:
    void press(QMouseEvent* event, const QPoint& pos);
    void release(QMouseEvent* event, const QPoint& pos);

    QRectF mTwips;
    int mIndex;
    QString mTag;
    int mMousePointer = vbDefault;
    int mForeColor = 0;
    int mBackColor = 0;
    bool mLeftDown = false;
    QPointer<QWidget> mInner;
    QObject* mInputGuard;
};

// The base of the controls without a window of their own: timers, dialogs,
// picture clips and the lightweight graphics.
class FORMS_EXPORT Component : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    Component(QObject* container, const QString& name, int index = -1);

    int Index() const { return mIndex; }
    QString Tag() const { return mTag; }
    void setTag(const QString& tag) { mTag = tag; }

private:
    int mIndex;
    QString mTag;
};

// A control of a window's design: made on `container` and placed there (in
// the container's scale units).
template <class T>
T* make(QWidget* container, const QString& name, double left, double top, double width, double height,
        int index = -1)
{
    auto* control = new T(container, name, index);
    control->place(left, top, width, height);
    return control;
}

// A control array: the controls of one name, reached by their index.
template <class T>
class ControlArray {
public:
    T* add(T* control)
    {
        mItems[control->Index()] = control;
        return control;
    }
    // Raises 340 when no element has the index.
    T* operator()(int index) const
    {
        const auto it = mItems.find(index);
        if (it == mItems.end() || !it->second)
            rt::raise(errNoSuchControlArrayElement, QString(),
                      QStringLiteral("Control array element '%1' doesn't exist").arg(index));
        return it->second;
    }
    T* operator[](int index) const { return (*this)(index); }
    bool contains(int index) const { return mItems.count(index) && mItems.at(index); }
    int Count() const { return int(mItems.size()); }
    int LBound() const { return mItems.empty() ? 0 : mItems.begin()->first; }
    int UBound() const { return mItems.empty() ? -1 : mItems.rbegin()->first; }

private:
    std::map<int, QPointer<T>> mItems;
};

} // namespace forms
