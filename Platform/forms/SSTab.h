#pragma once
// A tab control. Each tab has a page that holds its controls; the controls
// are placed relative to the tab control's corner, in twips. Click tells the
// tab shown before; choosing a tab from code (Tab) runs it only when the
// shown tab changes.
#include "Control.h"

class QTabBar;

namespace forms {

class FORMS_EXPORT SSTab : public Control {
    Q_OBJECT
    Q_PROPERTY(int Tab READ Tab WRITE setTab)
    Q_PROPERTY(int Tabs READ Tabs WRITE setTabs)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    SSTab(QWidget* container, const QString& name, int index = -1);

    // The container of the controls on a tab.
    QWidget* page(int tab) const;

    // The tab shown, from 0; raises 380 outside 0..Tabs - 1.
    int Tab() const { return mCurrent; }
    void setTab(int tab);
    int Tabs() const;
    // Design time.
    void setTabs(int count);
    // The caption of the tab shown.
    QString Caption() const { return TabCaption(mCurrent); }
    void setCaption(const QString& caption) { SetTabCaption(mCurrent, caption); }
    Q_INVOKABLE QString TabCaption(int tab) const;
    Q_INVOKABLE void SetTabCaption(int tab, const QString& caption);

    // Where the pages' frame lies, below the tabs.
    QRect bodyRect() const;

signals:
    void Click(int PreviousTab);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void checkTab(int tab) const;
    void showTab(int tab);
    void layoutParts();

    QTabBar* mBar;
    QList<QWidget*> mPages;
    int mCurrent = 0;
    bool mSettingFromCode = false;
};

} // namespace forms
