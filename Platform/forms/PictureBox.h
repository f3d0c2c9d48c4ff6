#pragma once
// A picture box: shows its picture unscaled from its top-left corner and
// holds controls, placed in its own scale (ScaleMode 1 twips, 3 pixels).
#include <QPixmap>

#include "Control.h"

namespace forms {

class FORMS_EXPORT PictureBox : public Control, public Container {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    PictureBox(QWidget* container, const QString& name, int index = -1);

    QPixmap Picture() const { return mPicture; }
    void setPicture(const QPixmap& picture);
    // The drawing is always kept; the setting is remembered only.
    bool AutoRedraw() const { return mAutoRedraw; }
    void setAutoRedraw(bool kept) { mAutoRedraw = kept; }
    int ScaleMode() const { return mScaleMode; }
    void setScaleMode(int mode);
    // 0 none, 1 a sunken border inside which the picture and controls lie.
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);

    // The width of a text in the box's font, in its scale.
    Q_INVOKABLE double TextWidth(const QString& text) const;

    double twipsPerUnit() const override;
    QPoint origin() const override;

signals:
    void Click();

protected:
    void leftClick() override { emit Click(); }
    double mouseScale() const override { return twipsPerUnit(); }
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mPicture;
    bool mAutoRedraw = false;
    int mScaleMode = vbTwips;
    int mBorderStyle = 1;
};

} // namespace forms
