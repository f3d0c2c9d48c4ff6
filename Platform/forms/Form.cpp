/*
 * Manages a window's life cycle, its frame, its geometry in twips and the collection of controls
 * made on it. Load runs Form_Load once, and Show loads the window first, then shows it and may run
 * a nested event loop for a modal show. Unload and the title bar's close box both pass through
 * Form_QueryUnload and Form_Unload and end in finishUnload, which hides the window and ends any
 * modal loop. A file-wide list of live windows is shared by the quit-on-last-unload check and by
 * the choice of owner for windows kept off the task bar.
 */
#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "Color.h"

namespace forms {

namespace {

// Set through setQuitOnLastUnload and read only by finishUnload, for every window alike.
bool quitOnLastUnload = false;
// Each constructed window appends itself here and its destructor removes it, so this lists every
// live window, loaded or not.
QList<Form*> allForms;

// The fonts the designs name are asked for by name; these two are matched to
// the installed fonts with the same metrics rather than fontconfig's choice.
void installFontSubstitutes()
{
    // The substitutions are process-wide, so the first window installs them and later windows skip
    // it.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), mBackColor(vbButtonFace)
{
    installFontSubstitutes();
    allForms.append(this);
    // Every window starts in the designs' 8.25-point font, so a control gets this font unless its
    // design sets another.
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
}

Form::~Form()
{
    allForms.removeAll(this);
    // A modal Show still waiting in its loop returns once the loop quits; it then finds its guard
    // null and touches nothing.
    if (mModalLoop)
        mModalLoop->quit();
}

Form* Form::of(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (auto* form = qobject_cast<const Form*>(o))
            return const_cast<Form*>(form);
    return nullptr;
}

// Held through QPointer, so a deleted control drops out of controls() on its own.
void Form::registerControl(QObject* control) { mControls.append(control); }

void Form::setQuitOnLastUnload(bool quit) { quitOnLastUnload = quit; }

// Deleted controls are skipped, so a control's index moves down when an earlier one is deleted.
QList<QObject*> Form::controls() const
{
    QList<QObject*> list;
    for (const QPointer<QObject>& control : mControls)
        if (control)
            list.append(control);
    return list;
}

int Form::ControlCount() const { return int(controls().size()); }

QObject* Form::Controls(int index) const
{
    const QList<QObject*> list = controls();
    // An index outside 0 to count - 1 gives null, not an error.
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

// Life cycle

void Form::Load()
{
    // Also returns during Loading, so a Show or Load from inside Form_Load does not run it again.
    if (mState != State::Unloaded)
        return;
    mState = State::Loading;
    mEverLoaded = true;
    QPointer<Form> self(this);
    // The guard's destructor also runs when Form_Load raises, so the window still ends up Loaded.
    struct Loaded {
        QPointer<Form>& form;
        ~Loaded()
        {
            // An unload from inside Form_Load leaves the window unloaded.
            if (form && form->mState == State::Loading)
                form->mState = State::Loaded;
        }
    } loaded{self};
    Form_Load();
}

void Form::Form_QueryUnload(int&, int) {}

void Form::Form_Unload(int&) {}

void Form::Unload()
{
    if (mState == State::Unloaded)
        return;
    QPointer<Form> self(this);
    // Restored afterwards rather than cleared, so a nested Unload from inside a handler does not
    // end the outer one's guard against close events.
    const bool outer = mUnloading;
    mUnloading = true;
    int cancel = 0;
    Form_QueryUnload(cancel, vbFormCode);
    // The handler may have unloaded the window itself.
    if (self && mState != State::Unloaded) {
        // Cancel is reset between the handlers and read after neither, so an unload from code goes
        // ahead whatever they set.
        cancel = 0;
        Form_Unload(cancel);
    }
    // A handler may have deleted the window, so no member is touched after that.
    if (!self)
        return;
    mUnloading = outer;
    if (mState != State::Unloaded)
        finishUnload();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The title bar's close box asks the window; only an unload hides it.
    event->ignore();
    // A close box press while unloaded, still loading or during an unload does nothing.
    if (mState != State::Loaded || mUnloading)
        return;
    QPointer<Form> self(this);
    int cancel = 0;
    Form_QueryUnload(cancel, vbFormControlMenu);
    // The window stays when QueryUnload cancels or when its handler unloaded or deleted it; in the
    // last case self is null.
    if (!self || mState != State::Loaded || cancel)
        return;
    mUnloading = true;
    Form_Unload(cancel);
    if (!self)
        return;
    mUnloading = false;
    // Unlike Unload, a Cancel set by Form_Unload keeps the window.
    if (!cancel)
        finishUnload();
}

void Form::finishUnload()
{
    // The state changes before the hide and the quit, so the loaded-window check below no longer
    // counts this window.
    mState = State::Unloaded;
    QWidget::setVisible(false);
    if (mModalLoop)
        mModalLoop->quit();
    if (quitOnLastUnload) {
        const bool anyLoaded =
            std::any_of(allForms.cbegin(), allForms.cend(), [](const Form* f) { return f->isLoaded(); });
        if (!anyLoaded)
            QCoreApplication::quit();
    }
}

void Form::Show(int modal)
{
    QPointer<Form> self(this);
    Load();
    // An Unload from inside Form_Load ends the Show here, before anything is shown.
    if (!self || mState == State::Unloaded)
        return;
    // Raises 400 when the window is already shown and a modal show is asked for.
    if (modal && isVisible())
        rt::raise(errCantShowModally, objectName(), QStringLiteral("Form already displayed; can't show modally"));
    prepareWindow();
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    QWidget::setVisible(true);
    // The platform without a display has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    Form_Activate();
    if (!self || !modal)
        return;
    // The loop is skipped when Form_Activate already hid or unloaded the window, since nothing
    // would end it then.
    if (mState != State::Unloaded && isVisible()) {
        QEventLoop loop;
        mModalLoop = &loop;
        // Hide, finishUnload and the destructor each quit this loop.
        loop.exec(QEventLoop::DialogExec);
        if (!self)
            return;
        mModalLoop = nullptr;
    }
    // The modality is cleared when the window closes, so a later modeless Show opens it non-modal.
    setWindowModality(Qt::NonModal);
}

void Form::Hide()
{
    QWidget::setVisible(false);
    if (mModalLoop)
        mModalLoop->quit();
}

void Form::setVisible(bool visible)
{
    if (visible)
        Show(vbModeless);
    else
        Hide();
}

void Form::prepareWindow()
{
    // Flags are only set on a hidden window, because setWindowFlags hides a shown one.
    if (isVisible())
        return;
    Qt::WindowFlags flags = mShowInTaskbar ? Qt::Window : Qt::Dialog;
    if (mBorderStyle == vbFixedSingle || mBorderStyle == vbFixedDialog)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    else if (mBorderStyle == vbBSNone)
        flags |= Qt::FramelessWindowHint;
    if (windowFlags() != flags)
        setWindowFlags(flags);
    if (!mShowInTaskbar) {
        // Owned by the window the player is in, so that it has no task-bar entry of its own.
        QWidget* owner = QApplication::activeWindow();
        // The window's owner is the active window, unless that is this window or there is none;
        // then it is the first visible window that shows in the task bar.
        if (!owner || owner == this) {
            owner = nullptr;
            for (Form* form : allForms)
                if (form != this && form->isVisible() && form->mShowInTaskbar) {
                    owner = form;
                    break;
                }
        }
        // winId creates the native window, so windowHandle is not null below.
        winId();
        if (owner && windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

void Form::Refresh() { repaint(); }

// Geometry and scale

void Form::setLeft(double left) { move(qRound(left / TwipsPerPixel), pos().y()); }

void Form::setTop(double top) { move(pos().x(), qRound(top / TwipsPerPixel)); }

bool Form::closeBoxActsAs(const Control& button, int& Cancel, int UnloadMode) const
{
    if (UnloadMode == vbFormCode) return false;
    // The button is offered only when it is enabled and visible; Cancel is left alone then, and
    // the caller runs the button's action.
    if (button.Enabled() && button.Visible()) return true;
    Cancel = 1;
    return false;
}

void Form::centreOnScreen()
{
    // Centres the window on the screen in twips. A 4800-twip-high window on a 9000-twip screen
    // gets Top = (9000 - 4800) / 2 = 2100; qAbs keeps the offset positive for a window larger than
    // the screen.
    setTop(qAbs(Screen::Height() - Height()) / 2);
    setLeft(qAbs(Screen::Width() - Width()) / 2);
}

void Form::setWidth(double width) { resizeTo(QSize(qRound(width / TwipsPerPixel), height())); }

void Form::setHeight(double height) { resizeTo(QSize(width(), qRound(height / TwipsPerPixel))); }

void Form::resizeTo(const QSize& size)
{
    // A fixed size from an earlier call would block the resize, so the limits are cleared first.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
    if (mBorderStyle == vbFixedSingle || mBorderStyle == vbFixedDialog)
        setFixedSize(size);
}

void Form::setBorderStyle(int style)
{
    if (style < vbBSNone || style > vbFixedDialog)
        raiseInvalidProperty(objectName());
    mBorderStyle = style;
    // Reapplies the current size, which fixes it for styles 1 and 3 and lets it be resized for 0
    // and 2.
    resizeTo(size());
}

void Form::setScaleMode(int mode)
{
    if (mode != vbTwips && mode != vbPixels)
        raiseInvalidProperty(objectName());
    mScaleMode = mode;
}

double Form::twipsPerUnit() const { return mScaleMode == vbPixels ? TwipsPerPixel : 1.0; }

double Form::TextWidth(const QString& text) const { return textWidth(font(), text, twipsPerUnit()); }

// Looks

void Form::setMousePointer(int pointer)
{
    mMousePointer = pointer;
    applyMousePointer(this, pointer);
}

void Form::setBackColor(int color)
{
    mBackColor = color;
    update();
}

void Form::setFontName(const QString& name)
{
    changeFont(this, [&](QFont& f) { f.setFamily(name); });
}

void Form::setFontSize(double points)
{
    changeFont(this, [&](QFont& f) { f.setPointSizeF(points); });
}

void Form::setFontBold(bool bold)
{
    changeFont(this, [&](QFont& f) { f.setBold(bold); });
}

void Form::setIcon(const QPixmap& icon)
{
    mIcon = icon;
    setWindowIcon(QIcon(icon));
}

void Form::paintEvent(QPaintEvent*)
{
    paintWithGraphics(this, [this](QPainter& painter) { painter.fillRect(rect(), toQColor(mBackColor)); });
}

} // namespace forms
