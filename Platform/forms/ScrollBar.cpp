/*
 * Wraps a QScrollBar in a Control and turns its signals into two events. Each value change emits
 * Change, except while the player drags the box, when it emits Scroll. On release, one Change
 * follows if the drag moved the value.
 */
#include "ScrollBar.h"

#include <QScrollBar>

namespace forms {

ScrollBar::ScrollBar(QWidget* container, const QString& name, int index, Qt::Orientation orientation)
    : Control(container, name, index), mBar(new QScrollBar(orientation, this))
{
    // The original's design defaults.
    mBar->setRange(0, 32767);
    mBar->setSingleStep(1);
    mBar->setPageStep(1);
    adopt(mBar);
    connect(mBar, &QScrollBar::valueChanged, this, &ScrollBar::valueMoved);
    // A drag's own moves emit only Scroll, so the release compares against the value at press: a
    // drag from 10 to 40 ends with one Change, and a drag back to 10 ends with none.
    connect(mBar, &QScrollBar::sliderPressed, this, [this] { mValueAtPress = Value(); });
    connect(mBar, &QScrollBar::sliderReleased, this, [this] {
        if (Value() != mValueAtPress)
            emit Change();
    });
}

void ScrollBar::valueMoved()
{
    // isSliderDown tells a drag apart from a step, a page click or setValue, each of which emits
    // Change at once.
    if (mBar->isSliderDown())
        emit Scroll();
    else
        emit Change();
}

int ScrollBar::Min() const { return mBar->minimum(); }

void ScrollBar::setMin(int min) { mBar->setMinimum(min); }

int ScrollBar::Max() const { return mBar->maximum(); }

void ScrollBar::setMax(int max) { mBar->setMaximum(max); }

int ScrollBar::Value() const { return mBar->value(); }

void ScrollBar::setValue(int value)
{
    if (value < Min() || value > Max())
        raiseInvalidProperty(objectName());
    mBar->setValue(value);
}

int ScrollBar::SmallChange() const { return mBar->singleStep(); }

void ScrollBar::setSmallChange(int step) { mBar->setSingleStep(step); }

int ScrollBar::LargeChange() const { return mBar->pageStep(); }

void ScrollBar::setLargeChange(int step) { mBar->setPageStep(step); }

HScrollBar::HScrollBar(QWidget* container, const QString& name, int index)
    : ScrollBar(container, name, index, Qt::Horizontal)
{
}

VScrollBar::VScrollBar(QWidget* container, const QString& name, int index)
    : ScrollBar(container, name, index, Qt::Vertical)
{
}

} // namespace forms
