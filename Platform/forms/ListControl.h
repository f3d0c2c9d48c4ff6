#pragma once
// List boxes and drop-down lists. Both hold texts with an item number each
// (ItemData), kept in case-insensitive order when Sorted. Selecting an entry
// from code (ListIndex) runs Click only when the selection changes to an
// entry; every pick of the player runs Click.
#include "Control.h"

class QComboBox;
class QListView;
class QStandardItem;
class QStandardItemModel;

namespace forms {

class FORMS_EXPORT ListControl : public Control {
    Q_OBJECT
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(int NewIndex READ NewIndex)
    Q_PROPERTY(bool Sorted READ Sorted)
    Q_PROPERTY(QString Text READ Text)

public:
    // Adds at index, or at the end (in sorted place when Sorted); raises 5 for
    // an index outside 0..ListCount.
    Q_INVOKABLE void AddItem(const QString& item, int index = -1);
    // Raises 5 for an index outside the list.
    Q_INVOKABLE void RemoveItem(int index);
    Q_INVOKABLE void Clear();
    // The text of entry index; "" outside the list.
    Q_INVOKABLE QString List(int index) const;
    // Raises 381 for an index outside the list.
    Q_INVOKABLE int ItemData(int index) const;
    Q_INVOKABLE void SetItemData(int index, int data);

    int ListCount() const;
    // -1 for no selection. Raises 380 outside -1..ListCount - 1.
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    // The index of the entry added last.
    int NewIndex() const { return mNewIndex; }
    bool Sorted() const { return mSorted; }
    // Design time.
    void setSorted(bool sorted) { mSorted = sorted; }
    // The selected entry's text, "" without a selection.
    QString Text() const { return List(ListIndex()); }

signals:
    void Click();

protected:
    ListControl(QWidget* container, const QString& name, int index);

    QStandardItemModel* model() const { return mModel; }
    QStandardItem* item(int index) const;
    virtual int currentRow() const = 0;
    // Selects a row (-1: none) without running Click.
    virtual void selectRow(int row) = 0;
    virtual QStandardItem* makeItem(const QString& text) const;
    // A pick by the player.
    void userPicked();
    // Raises error for an index outside the list.
    void checkIndex(int index, int error) const;
    void colorsChanged() override;

private:
    // Runs a change of the list made by code: the selection it moves runs no Click.
    template <class Change>
    void fromCode(Change change)
    {
        const bool outer = mSelectingFromCode;
        mSelectingFromCode = true;
        change();
        mSelectingFromCode = outer;
    }
    void select(int row);

    QStandardItemModel* mModel;
    int mNewIndex = -1;
    bool mSorted = false;
    bool mSelectingFromCode = false;
};

enum ListStyleValue { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };

class FORMS_EXPORT ListBox : public ListControl {
    Q_OBJECT
    Q_PROPERTY(int Columns READ Columns WRITE setColumns)
    Q_PROPERTY(int Style READ ListStyle)

public:
    ListBox(QWidget* container, const QString& name, int index = -1);

    // 0 one column that scrolls up and down; n > 0 columns side by side that scroll sideways.
    int Columns() const { return mColumns; }
    void setColumns(int columns);
    // 0 standard, 1 a check box per entry. Design time, before entries are added.
    int ListStyle() const { return mStyle; }
    void setListStyle(int style);
    // Checked (check-box style) or selected (standard style).
    Q_INVOKABLE bool Selected(int index) const;
    Q_INVOKABLE void SetSelected(int index, bool selected);

protected:
    int currentRow() const override;
    void selectRow(int row) override;
    QStandardItem* makeItem(const QString& text) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutColumns();

    QListView* mView;
    int mColumns = 0;
    int mStyle = vbListBoxStandard;
    int mRowAtPress = -1;
};

// A drop-down list: the player picks an entry and cannot type.
class FORMS_EXPORT ComboBox : public ListControl {
    Q_OBJECT

public:
    ComboBox(QWidget* container, const QString& name, int index = -1);

protected:
    int currentRow() const override;
    void selectRow(int row) override;

private:
    QComboBox* mCombo;
};

} // namespace forms
