#pragma once
// The 3-D panel: a bevelled face with a caption that holds controls (placed
// in twips), or a percentage bar (flood) that fills the face in proportion.
//
// The panel paints its whole face, so what lies beneath it is not painted
// again when it changes. A change of the bar's percentage repaints only the
// part of the bar that changed and its figure, and at most once a screen
// frame: a long computation that sets the bar after every step and yields
// between steps spends its time on the work, while the bar still moves.
#include <QElapsedTimer>
#include <QTimer>

#include "Control.h"

namespace forms {

enum BevelValue { ssNoBevel = 0, ssInsetBevel = 1, ssRaisedBevel = 2 };
enum FloodTypeValue { ssNoFlood = 0, ssLeftToRight = 1, ssRightToLeft = 2, ssTopToBottom = 3, ssBottomToTop = 4 };
// Caption alignment: left, right or centre, each at the top, middle or bottom.
enum PanelAlignmentValue {
    ssLeftTop = 0, ssLeftMiddle = 1, ssLeftBottom = 2, ssRightTop = 3, ssRightMiddle = 4, ssRightBottom = 5,
    ssCenterTop = 6, ssCenterMiddle = 7, ssCenterBottom = 8,
};

class FORMS_EXPORT SSPanel : public Control, public Container {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int FloodType READ FloodType WRITE setFloodType)
    Q_PROPERTY(int FloodPercent READ FloodPercent WRITE setFloodPercent)
    Q_PROPERTY(int FloodColor READ FloodColor WRITE setFloodColor)
    Q_PROPERTY(bool FloodShowPct READ FloodShowPct WRITE setFloodShowPct)
    Q_PROPERTY(int Font3D READ Font3D WRITE setFont3D)

public:
    SSPanel(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    // 0 none, 1 sunken, 2 raised.
    int BevelOuter() const { return mBevelOuter; }
    void setBevelOuter(int bevel);
    int BevelInner() const { return mBevelInner; }
    void setBevelInner(int bevel);
    // In pixels.
    int BevelWidth() const { return mBevelWidth; }
    void setBevelWidth(int width);
    // The gap between the outer and the inner bevel, in pixels.
    int BorderWidth() const { return mBorderWidth; }
    void setBorderWidth(int width);
    int FloodType() const { return mFloodType; }
    void setFloodType(int type);
    // 0..100; raises 380 outside.
    int FloodPercent() const { return mFloodPercent; }
    void setFloodPercent(int percent);
    int FloodColor() const { return mFloodColor; }
    void setFloodColor(int color);
    // The bar shows its percentage as text in place of the caption.
    bool FloodShowPct() const { return mFloodShowPct; }
    void setFloodShowPct(bool shown);
    int Font3D() const { return mFont3D; }
    void setFont3D(int style);

    // The face inside the bevels, where the bar fills.
    QRect faceRect() const;

signals:
    void Click();

protected:
    void leftClick() override { emit Click(); }
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setBevel(int& bevel, int value);
    // The part of the face the bar fills at a percentage.
    QRect floodRect(int percent) const;
    // Where the percentage figure is drawn, wide enough for "100%".
    QRect figureRect() const;
    // Repaints `changed` now, or at the next frame when the last repaint was
    // less than a frame ago.
    void repaintSoon(const QRect& bar, bool figure);
    void flushPending();

    QString mCaption;
    int mAlignment = ssCenterMiddle;
    int mBevelOuter = ssRaisedBevel;
    int mBevelInner = ssNoBevel;
    int mBevelWidth = 1;
    int mBorderWidth = 3;
    int mFloodType = ssNoFlood;
    int mFloodPercent = 0;
    int mFloodColor;
    bool mFloodShowPct = true;
    int mFont3D = 0;

    mutable QRect mFigure, mFigureFace; // figureRect, for the face it was measured in
    QElapsedTimer mLastPaint;
    QTimer mFrame;
    QRect mPending;
    bool mPendingFigure = false;
};

} // namespace forms
