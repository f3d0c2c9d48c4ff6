#pragma once
// Scroll bars. Change runs when the value changes, from code or after the
// player's step; Scroll runs while the player drags the box.
#include "Control.h"

class QScrollBar;

namespace forms {

class FORMS_EXPORT ScrollBar : public Control {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int SmallChange READ SmallChange WRITE setSmallChange)
    Q_PROPERTY(int LargeChange READ LargeChange WRITE setLargeChange)

public:
    int Min() const;
    void setMin(int min);
    int Max() const;
    void setMax(int max);
    int Value() const;
    // Raises 380 outside Min..Max.
    void setValue(int value);
    int SmallChange() const;
    void setSmallChange(int step);
    int LargeChange() const;
    void setLargeChange(int step);

signals:
    void Change();
    void Scroll();

protected:
    ScrollBar(QWidget* container, const QString& name, int index, Qt::Orientation orientation);

private:
    void valueMoved();

    QScrollBar* mBar;
    int mValueAtPress = 0;
};

class FORMS_EXPORT HScrollBar : public ScrollBar {
    Q_OBJECT
public:
    HScrollBar(QWidget* container, const QString& name, int index = -1);
};

class FORMS_EXPORT VScrollBar : public ScrollBar {
    Q_OBJECT
public:
    VScrollBar(QWidget* container, const QString& name, int index = -1);
};

} // namespace forms
