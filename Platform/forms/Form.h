#pragma once
// A window. A subclass makes its design-time controls in its constructor, in
// the order of its design: that order is the window's control collection.
// Its events are the virtual Form_ members. Position and size are in twips;
// the controls placed directly on a pixel-scaled window (ScaleMode 3) are
// placed and measured in pixels at run time.
#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "Control.h"
#include "Units.h"

class QEventLoop;

namespace forms {

class FORMS_EXPORT Form : public QWidget, public Container {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool ShowInTaskbar READ ShowInTaskbar WRITE setShowInTaskbar)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE setIcon)
    Q_PROPERTY(int ControlCount READ ControlCount)

public:
    // The reasons for an unload that Form_QueryUnload receives.
    enum UnloadModeValue { vbFormControlMenu = 0, vbFormCode = 1 };
    enum BorderStyleValue { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3 };
    enum ShowValue { vbModeless = 0, vbModal = 1 };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once; nothing when the window is loaded already.
    Q_INVOKABLE void Load();
    // From code: runs Form_QueryUnload with vbFormCode, then Form_Unload, and
    // always unloads: the window is hidden and a modal Show returns.
    Q_INVOKABLE void Unload();
    // Loads the window when needed, shows it and runs Form_Activate; a modal
    // Show returns when the window is hidden or unloaded.
    Q_INVOKABLE void Show(int modal = vbModeless);
    Q_INVOKABLE void Hide();
    // Repaints the window and its controls at once.
    Q_INVOKABLE void Refresh();
    // The width of a text in the window's font, in its scale.
    Q_INVOKABLE double TextWidth(const QString& text) const;
    // The control collection: every control made on the window, nested ones
    // included, in the order they were made.
    Q_INVOKABLE QObject* Controls(int index) const;
    int ControlCount() const;
    QList<QObject*> controls() const;

    bool isLoaded() const { return mState != State::Unloaded; }
    // The window was loaded once and is unloaded now: its controls keep what
    // they showed, where the original would start again from the design.
    bool wasUnloaded() const { return mEverLoaded && mState == State::Unloaded; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString Tag() const { return mTag; }
    void setTag(const QString& tag) { mTag = tag; }
    bool Visible() const { return isVisible(); }
    // True shows the window modeless, False hides it.
    void setVisible(bool visible) override;

    // In twips: Left and Top of the window's frame, Width and Height of the
    // area inside it that holds the controls.
    double Left() const { return pos().x() * double(TwipsPerPixel); }
    double Top() const { return pos().y() * double(TwipsPerPixel); }
    double Width() const { return width() * double(TwipsPerPixel); }
    double Height() const { return height() * double(TwipsPerPixel); }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    // In the middle of the screen, as the program's windows place themselves on loading.
    void centreOnScreen();
    // For Form_QueryUnload: the close box acts like `button` (the window's OK
    // or Exit) while that button is offered and is refused otherwise; an
    // unload from code is never refused. True when the button's action is to run.
    bool closeBoxActsAs(const Control& button, int& Cancel, int UnloadMode) const;

    // 1 twips, 3 pixels.
    int ScaleMode() const { return mScaleMode; }
    void setScaleMode(int mode);
    // 1 and 3 give a fixed size and no minimise or maximise button.
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);
    // False: a dialog owned by the program's active window.
    bool ShowInTaskbar() const { return mShowInTaskbar; }
    void setShowInTaskbar(bool shown) { mShowInTaskbar = shown; }
    // The drawing is always kept; the setting is remembered only.
    bool AutoRedraw() const { return mAutoRedraw; }
    void setAutoRedraw(bool kept) { mAutoRedraw = kept; }
    int MousePointer() const { return mMousePointer; }
    void setMousePointer(int pointer);
    int BackColor() const { return mBackColor; }
    void setBackColor(int color);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    QPixmap Icon() const { return mIcon; }
    void setIcon(const QPixmap& icon);

    double twipsPerUnit() const override;

    // The window an object belongs to: the object itself or its nearest window ancestor.
    static Form* of(const QObject* object);
    // Called by every control when it is made.
    void registerControl(QObject* control);
    // Ends the application's event loop when the last loaded window unloads.
    static void setQuitOnLastUnload(bool quit);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Cancel set to a non-zero value keeps a window that is closed from its
    // title bar (vbFormControlMenu); an unload from code goes ahead.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode);
    virtual void Form_Unload(int& Cancel);

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class State { Unloaded, Loading, Loaded };

    void finishUnload();
    void prepareWindow();
    void resizeTo(const QSize& size);

    State mState = State::Unloaded;
    bool mEverLoaded = false;
    bool mUnloading = false;
    QEventLoop* mModalLoop = nullptr;
    QList<QPointer<QObject>> mControls;
    QString mTag;
    int mScaleMode = vbTwips;
    int mBorderStyle = vbSizable;
    bool mShowInTaskbar = true;
    bool mAutoRedraw = false;
    int mMousePointer = vbDefault;
    int mBackColor;
    QPixmap mIcon;
};

// The original's default instance of a window class: the first use makes the
// window; the first use after it was unloaded makes a fresh one, so that it
// loads again from its design.
template <class T>
class FormInstance {
public:
    FormInstance() = default;
    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;
    ~FormInstance()
    {
        if (QCoreApplication::instance())
            delete mForm.data();
    }

    T* get()
    {
        if (mForm && mForm->wasUnloaded()) {
            mForm->deleteLater();
            mForm = nullptr;
        }
        if (!mForm)
            mForm = new T;
        return mForm;
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    // The window made so far, if any, without making one.
    T* existing() const { return mForm; }

private:
    QPointer<T> mForm;
};

} // namespace forms
