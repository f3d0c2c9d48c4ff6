#pragma once
// A label: a caption drawn on the container, opaque or transparent, with or
// without a border. A transparent label still catches the mouse.
#include "Control.h"

namespace forms {

class FORMS_EXPORT Label : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    Label(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return mBackStyle; }
    void setBackStyle(int style);
    // 0 none, 1 a sunken single border.
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);

signals:
    void Click();

protected:
    void leftClick() override { emit Click(); }
    void paintEvent(QPaintEvent* event) override;

private:
    QString mCaption;
    int mAlignment = vbLeftJustify;
    int mBackStyle = 1;
    int mBorderStyle = 0;
};

} // namespace forms
