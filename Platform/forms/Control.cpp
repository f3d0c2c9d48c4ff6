/*
 * The base for controls and components. A control keeps its geometry in twips and converts it to
 * pixels against its container's origin; it also holds colours, the font and the mouse pointer. It
 * turns Qt's mouse, focus and hide events into the program's MouseDown, MouseUp, click, GotFocus
 * and LostFocus. A control that wraps a Qt widget adopts it, so the control's event filter sends
 * the inner widget's focus and mouse events through the same press and release path. An
 * InputGuard, which runs ahead of those filters, passes input on to the container while the
 * control is disabled or hidden. Containers paint into an off-screen image, so their graphic
 * controls appear together with the face.
 */
#include "Control.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "Color.h"
#include "Form.h"
#include "Graphics.h"

namespace forms {

void raiseInvalidProperty(const QString& source)
{
    rt::raise(errInvalidPropertyValue, source, QStringLiteral("Invalid property value"));
}

void applyMousePointer(QWidget* widget, int pointer)
{
    // Only the arrow and the hourglass are set; every other value falls back to the parent's
    // cursor.
    switch (pointer) {
    case vbArrow: widget->setCursor(Qt::ArrowCursor); break;
    case vbHourglass: widget->setCursor(Qt::WaitCursor); break;
    default: widget->unsetCursor(); break;
    }
}

// Other buttons give 0, and press and release then send no event.
int mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// The masks combine: Shift with Ctrl gives vbShiftMask | vbCtrlMask.
int shiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

QString displayText(const QString& text)
{
    QString shown = text;
    // "\r\n" is replaced first; otherwise it would become two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

double textWidth(const QFont& font, const QString& text, double twipsPerUnit)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : displayText(text).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // The widest line in pixels, converted to the caller's unit: pixels times TwipsPerPixel gives
    // twips, and dividing by twipsPerUnit gives units.
    return widest * TwipsPerPixel / twipsPerUnit;
}

// Container

Container::~Container() = default;

Container* Container::of(const QObject* object)
{
    // The container is the direct parent; the result is null if that parent is not a Container.
    return object ? dynamic_cast<Container*>(object->parent()) : nullptr;
}

void Container::paintWithGraphics(QWidget* widget, const std::function<void(QPainter&)>& face)
{
    const qreal ratio = widget->devicePixelRatioF();
    // The buffer is sized in device pixels, so the drawing stays sharp on scaled screens.
    QImage buffer(widget->size() * ratio, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    {
        QPainter painter(&buffer);
        // A painter on an image starts with the application's font, not the widget's.
        painter.setFont(widget->font());
        // The face is drawn first, then each visible graphic control in child order, so later
        // children lie on top.
        face(painter);
        for (QObject* child : widget->children()) {
            auto* graphic = qobject_cast<GraphicControl*>(child);
            if (graphic && graphic->Visible()) {
                // save and restore keep one graphic's pen, brush and font from reaching the next.
                painter.save();
                graphic->paint(painter);
                painter.restore();
            }
        }
    }
    // The image painter's block has ended before the buffer is copied to the widget.
    QPainter(widget).drawImage(0, 0, buffer);
}

void Container::placeChildren(QWidget* widget)
{
    // Children that are not Controls are skipped; each Control recomputes its pixel rectangle.
    for (QObject* child : widget->children())
        if (auto* control = qobject_cast<Control*>(child))
            control->applyGeometry();
    widget->update();
}

// Control

namespace {

// Watches a control and its parts before any handler of theirs: a key or a
// click that reaches a control that does not take input (the focus left on
// it, say) runs nothing there and goes on to its container.
class InputGuard : public QObject {
public:
    explicit InputGuard(Control* control) : QObject(control), mControl(control) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            // Returning true keeps the control's own handlers from running; because the event is
            // marked ignored, Qt then passes it on to the parent widget.
            if (mControl->takesInput())
                return false;
            event->ignore();
            return true;
        default: return false;
        }
    }

private:
    Control* mControl;
};

} // namespace

Control::Control(QWidget* container, const QString& name, int index)
    : QWidget(container), mIndex(index), mInputGuard(new InputGuard(this))
{
    // The guard watches the control itself; guardInput adds it to inner parts.
    installEventFilter(mInputGuard);
    setObjectName(name);
    if (Form* form = Form::of(container))
        form->registerControl(this);
    // Visible means the control's own flag from the start, shown with its container.
    QWidget::setVisible(true);
}

double Control::scale() const
{
    const Container* container = Container::of(this);
    // Outside a container the scale is 1, so values are taken as twips.
    return container ? container->twipsPerUnit() : 1.0;
}

void Control::place(double left, double top, double width, double height)
{
    // place takes twips directly, while setLeft and the other setters multiply by scale.
    mTwips = QRectF(left, top, width, height);
    applyGeometry();
}

void Control::applyGeometry()
{
    const Container* container = Container::of(this);
    const QPoint origin = container ? container->origin() : QPoint();
    const double pixel = TwipsPerPixel;
    // Each edge is rounded to whole pixels on its own and shifted by the container's origin.
    setGeometry(qRound(mTwips.left() / pixel) + origin.x(), qRound(mTwips.top() / pixel) + origin.y(),
                qRound(mTwips.width() / pixel), qRound(mTwips.height() / pixel));
}

void Control::setLeft(double left)
{
    mTwips.moveLeft(left * scale());
    applyGeometry();
}

void Control::setTop(double top)
{
    mTwips.moveTop(top * scale());
    applyGeometry();
}

void Control::setWidth(double width)
{
    // A negative width raises the invalid property error.
    if (width < 0)
        raiseInvalidProperty(objectName());
    mTwips.setWidth(width * scale());
    applyGeometry();
}

void Control::setHeight(double height)
{
    if (height < 0)
        raiseInvalidProperty(objectName());
    mTwips.setHeight(height * scale());
    applyGeometry();
}

void Control::setMousePointer(int pointer)
{
    mMousePointer = pointer;
    applyMousePointer(this, pointer);
}

QColor Control::foreQColor() const { return toQColor(mForeColor); }

QColor Control::backQColor() const { return toQColor(mBackColor); }

void Control::initColors(int foreColor, int backColor)
{
    // Sets both colours without calling colorsChanged.
    mForeColor = foreColor;
    mBackColor = backColor;
}

void Control::setForeColor(int color)
{
    mForeColor = color;
    colorsChanged();
}

void Control::setBackColor(int color)
{
    mBackColor = color;
    colorsChanged();
}

void Control::colorsChanged() { update(); }

void Control::setFontName(const QString& name)
{
    changeFont(this, [&](QFont& f) { f.setFamily(name); });
}

void Control::setFontSize(double points)
{
    changeFont(this, [&](QFont& f) { f.setPointSizeF(points); });
}

void Control::setFontBold(bool bold)
{
    changeFont(this, [&](QFont& f) { f.setBold(bold); });
}

void Control::setFontItalic(bool italic)
{
    changeFont(this, [&](QFont& f) { f.setItalic(italic); });
}

void Control::setFontUnderline(bool underline)
{
    changeFont(this, [&](QFont& f) { f.setUnderline(underline); });
}

// repaint draws at once, whereas update only schedules a paint.
void Control::Refresh() { repaint(); }

void Control::SetFocus()
{
    // A hidden or disabled control does not take the focus; the call does nothing.
    if (Visible() && Enabled())
        setFocus(Qt::OtherFocusReason);
}

// isVisibleTo(window()) checks visibility within the window, even while the window itself is
// hidden.
bool Control::takesInput() const { return isEnabled() && isVisibleTo(window()); }

void Control::ZOrder(int position)
{
    // 0 brings the control to the front; any other value sends it to the back.
    if (position == 0)
        raise();
    else
        lower();
}

void Control::adopt(QWidget* innerWidget)
{
    // The inner widget fills the control and takes its focus. For a scroll area the viewport,
    // which receives the mouse events, is watched as well.
    mInner = innerWidget;
    innerWidget->setGeometry(rect());
    setFocusProxy(innerWidget);
    innerWidget->installEventFilter(this);
    // Qt runs the filter installed last first, so the guard sees input before this control's
    // eventFilter.
    guardInput(innerWidget);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(innerWidget)) {
        area->viewport()->installEventFilter(this);
        guardInput(area->viewport());
    }
}

// Installed after the control's own filters, so it runs before them.
void Control::guardInput(QWidget* part) { part->installEventFilter(mInputGuard); }

void Control::press(QMouseEvent* event, const QPoint& pos)
{
    const int button = mouseButton(event->button());
    if (button == 0)
        return;
    // mLeftDown records a left press on the control, so that a later release can count as a click.
    if (button == vbLeftButton)
        mLeftDown = true;
    emit MouseDown(button, shiftState(event->modifiers()), scaled(pos.x()), scaled(pos.y()));
}

void Control::release(QMouseEvent* event, const QPoint& pos)
{
    const int button = mouseButton(event->button());
    if (button == 0)
        return;
    // A MouseUp handler may delete the control; the QPointer is then null and nothing more is
    // touched.
    QPointer<Control> self(this);
    emit MouseUp(button, shiftState(event->modifiers()), scaled(pos.x()), scaled(pos.y()));
    if (self && button == vbLeftButton && mLeftDown) {
        mLeftDown = false;
        // The click counts only if the release falls inside the control's rectangle.
        if (rect().contains(pos))
            leftClick();
    }
}

void Control::mousePressEvent(QMouseEvent* event)
{
    press(event, event->position().toPoint());
    // Accepted, so the press does not also go to the container.
    event->accept();
}

// A second press in quick succession is another press: two clicks on a box are two clicks.
void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, event->position().toPoint());
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    release(event, event->position().toPoint());
    event->accept();
}

namespace {

// Focus that moves between windows or into a drop-down is not a control's focus change.
bool countsAsFocusChange(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

void Control::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (countsAsFocusChange(event))
        emit GotFocus();
}

void Control::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (countsAsFocusChange(event))
        emit LostFocus();
}

void Control::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A window that hides or is minimised keeps its focus for its next showing.
    if (event->spontaneous() || !window()->isVisible())
        return;
    QWidget* focus = window()->focusWidget();
    // Only a control that holds the focus itself or through a child moves it on.
    if (focus != this && !isAncestorOf(focus))
        return;
    // On to the next control that can take it, as Tab moves it; when there
    // is none, no control keeps it (keys then reach the window alone).
    focusNextPrevChild(true);
    // If the focus did not move, no other control could take it, so it is cleared.
    if (window()->focusWidget() == focus)
        focus->clearFocus();
}

void Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The inner widget is kept the same size as the control.
    if (mInner)
        mInner->setGeometry(rect());
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the inner widget and its direct children, such as a scroll area's viewport, are
    // handled.
    if (widget && mInner && (widget == mInner || widget->parentWidget() == mInner)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (countsAsFocusChange(event))
                emit GotFocus();
            break;
        case QEvent::FocusOut:
            if (countsAsFocusChange(event))
                emit LostFocus();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The position is mapped into the control's own coordinates, so MouseDown and the
            // click test use them.
            press(mouse, widget->mapTo(this, mouse->position().toPoint()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            release(mouse, widget->mapTo(this, mouse->position().toPoint()));
            break;
        }
        default: break;
        }
    }
    // The filter never consumes an event; the inner widget still handles it.
    return QWidget::eventFilter(watched, event);
}

// Component

Component::Component(QObject* container, const QString& name, int index) : QObject(container), mIndex(index)
{
    // A component also registers with the form above it, if there is one.
    setObjectName(name);
    if (Form* form = Form::of(container))
        form->registerControl(this);
}

} // namespace forms
