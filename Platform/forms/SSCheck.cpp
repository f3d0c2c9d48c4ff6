/*
 * Check boxes and option buttons share one base. ToggleControl stores the value, paints the
 * style's indicator and the caption, and treats a released Space as a click. Each subclass decides
 * what setValue and a click mean: a check box toggles, and an option button clears its sibling
 * options before it selects itself.
 */
#include "SSCheck.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "Bevel.h"
#include "Color.h"

namespace forms {

// ToggleControl

ToggleControl::ToggleControl(QWidget* container, const QString& name, int index, bool radio)
    : Control(container, name, index), mRadio(radio)
{
    initColors(vbButtonText, vbButtonFace);
    // Takes focus by Tab and by click, so Space can reach it.
    setFocusPolicy(Qt::StrongFocus);
}

void ToggleControl::setCaption(const QString& caption)
{
    mCaption = caption;
    update();
}

void ToggleControl::changeValue(bool value, bool click)
{
    // An unchanged value neither repaints nor runs Click.
    if (value == mValue)
        return;
    mValue = value;
    update();
    if (click)
        emit Click();
}

void ToggleControl::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeated releases are ignored, so holding Space clicks only once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        leftClick();
        return;
    }
    Control::keyReleaseEvent(event);
}

void ToggleControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    const int side = style()->pixelMetric(mRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                          &option, this);
    // The indicator sits at the left edge, centred vertically.
    option.rect = QRect(0, (height() - side) / 2, side, side);
    option.state |= mValue ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(mRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                           &painter, this);
    // The caption starts 4 pixels right of the indicator.
    const QRect text = rect().adjusted(side + 4, 0, 0, 0);
    drawCaption(painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, mCaption, foreQColor(), 0,
                isEnabled(), this);
    if (hasFocus() && !mCaption.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        const QRect used = painter.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                                displayText(mCaption));
        // Intersected with the widget's rect so the dotted focus box stays on the control.
        painter.drawRect(used.adjusted(-1, 0, 0, -1) & rect().adjusted(0, 0, -1, -1));
    }
}

// SSCheck

SSCheck::SSCheck(QWidget* container, const QString& name, int index) : ToggleControl(container, name, index, false) {}

void SSCheck::setValue(bool checked) { changeValue(checked, true); }

// Goes through setValue, so a click toggles the value and runs Click.
void SSCheck::leftClick() { setValue(!Value()); }

// SSOption

SSOption::SSOption(QWidget* container, const QString& name, int index) : ToggleControl(container, name, index, true)
{
}

void SSOption::setValue(bool selected)
{
    if (!selected) {
        changeValue(false, false);
        return;
    }
    // When already selected, the siblings stay as they are and Click does not run.
    if (Value())
        return;
    for (QObject* sibling : parent()->children())
        if (auto* option = qobject_cast<SSOption*>(sibling); option && option != this)
            option->changeValue(false, false);
    // Selects last, after the others are cleared, so Click sees only this one selected.
    changeValue(true, true);
}

void SSOption::leftClick() { setValue(true); }

} // namespace forms
