#pragma once
// The 3-D check box and option button. A change of Value, from code or by
// the player, runs Click; setting the value it has already runs nothing.
// Selecting an option button clears the others in its container.
#include "Control.h"

namespace forms {

class FORMS_EXPORT ToggleControl : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    bool Value() const { return mValue; }
    virtual void setValue(bool value) = 0;

signals:
    void Click();

protected:
    ToggleControl(QWidget* container, const QString& name, int index, bool radio);

    // Stores the value and, when it changed, repaints and runs Click.
    void changeValue(bool value, bool click);
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString mCaption;
    bool mValue = false;
    bool mRadio;
};

class FORMS_EXPORT SSCheck : public ToggleControl {
    Q_OBJECT

public:
    SSCheck(QWidget* container, const QString& name, int index = -1);

    void setValue(bool checked) override;

protected:
    void leftClick() override;
};

class FORMS_EXPORT SSOption : public ToggleControl {
    Q_OBJECT

public:
    SSOption(QWidget* container, const QString& name, int index = -1);

    // True clears the other option buttons of the container (without their Click).
    void setValue(bool selected) override;

protected:
    void leftClick() override;
};

} // namespace forms
