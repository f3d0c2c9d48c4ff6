#include "SSTab.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace forms {

namespace {

// A page covers the whole tab control beneath the tabs, so that its controls
// are placed from the control's corner; it draws the frame of the body.
class TabPage : public QWidget, public Container {
public:
    explicit TabPage(SSTab* tab) : QWidget(tab), mTab(tab) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        paintWithGraphics(this, [this](QPainter& painter) {
            painter.fillRect(rect(), palette().color(QPalette::Window));
            QStyleOptionTabWidgetFrame frame;
            frame.initFrom(this);
            frame.rect = mTab->bodyRect();
            style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
        });
    }

private:
    SSTab* mTab;
};

} // namespace

SSTab::SSTab(QWidget* container, const QString& name, int index)
    : Control(container, name, index), mBar(new QTabBar(this))
{
    mBar->setExpanding(true);
    mBar->setDrawBase(false);
    // A click on a tab gives the tab control the focus before the page
    // changes: the focus then never rests on a control of the page being
    // hidden, which would pass it on to the next in line (Exit, say).
    mBar->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mBar);
    guardInput(mBar);
    connect(mBar, &QTabBar::currentChanged, this, [this](int tab) {
        if (mSettingFromCode || tab < 0)
            return;
        const int previous = mCurrent;
        showTab(tab);
        emit Click(previous);
    });
    setTabs(3);
}

QWidget* SSTab::page(int tab) const
{
    checkTab(tab);
    return mPages.at(tab);
}

int SSTab::Tabs() const { return int(mPages.size()); }

void SSTab::checkTab(int tab) const
{
    if (tab < 0 || tab >= Tabs())
        raiseInvalidProperty(objectName());
}

void SSTab::setTabs(int count)
{
    if (count < 1)
        raiseInvalidProperty(objectName());
    mSettingFromCode = true;
    while (Tabs() < count) {
        mBar->addTab(QStringLiteral("Tab %1").arg(Tabs()));
        mPages.append(new TabPage(this));
    }
    while (Tabs() > count) {
        mBar->removeTab(Tabs() - 1);
        delete mPages.takeLast();
    }
    mSettingFromCode = false;
    showTab(qMin(mCurrent, count - 1));
    layoutParts();
}

void SSTab::setTab(int tab)
{
    checkTab(tab);
    const int previous = mCurrent;
    if (tab == previous)
        return;
    mSettingFromCode = true;
    mBar->setCurrentIndex(tab);
    mSettingFromCode = false;
    showTab(tab);
    emit Click(previous);
}

void SSTab::showTab(int tab)
{
    mCurrent = tab;
    for (int i = 0; i < Tabs(); ++i)
        mPages.at(i)->setVisible(i == tab);
    mBar->raise();
}

QString SSTab::TabCaption(int tab) const
{
    checkTab(tab);
    return mBar->tabText(tab);
}

void SSTab::SetTabCaption(int tab, const QString& caption)
{
    checkTab(tab);
    mBar->setTabText(tab, caption);
}

QRect SSTab::bodyRect() const
{
    const int top = mBar->height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    return QRect(0, top, width(), height() - top);
}

void SSTab::layoutParts()
{
    mBar->setGeometry(0, 0, width(), mBar->sizeHint().height());
    for (QWidget* page : mPages)
        page->setGeometry(rect());
    mBar->raise();
}

void SSTab::resizeEvent(QResizeEvent* event)
{
    Control::resizeEvent(event);
    layoutParts();
}

void SSTab::changeEvent(QEvent* event)
{
    Control::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutParts();
}

} // namespace forms
