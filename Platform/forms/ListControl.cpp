/*
 * Implements the shared list logic over one QStandardItemModel, plus a list box and a drop-down
 * view that both display that model. Each entry holds its text and an integer in Qt::UserRole. The
 * subclasses report and set the selection through currentRow and selectRow. Changes made by code
 * run inside fromCode, which sets mSelectingFromCode and afterwards restores the outer value, so
 * the view signals that reach userPicked during the change emit no Click. setListIndex decides on
 * its own whether Click runs.
 */
#include "ListControl.h"

#include <QComboBox>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include "Color.h"

namespace forms {

namespace {

// Only for this error number does checkIndex attach a message.
constexpr int errInvalidArrayIndex = 381;

} // namespace

// ListControl

ListControl::ListControl(QWidget* container, const QString& name, int index)
    : Control(container, name, index), mModel(new QStandardItemModel(this))
{
    initColors(vbWindowText, vbWindowBackground);
}

int ListControl::ListCount() const { return mModel->rowCount(); }

QStandardItem* ListControl::item(int index) const { return mModel->item(index); }

QStandardItem* ListControl::makeItem(const QString& text) const
{
    auto* entry = new QStandardItem(text);
    entry->setEditable(false);
    // A new entry starts with item data 0.
    entry->setData(0, Qt::UserRole);
    return entry;
}

void ListControl::checkIndex(int index, int error) const
{
    // Valid indices are 0..ListCount-1, so an empty list rejects every index.
    if (index < 0 || index >= ListCount())
        rt::raise(error, objectName(),
                  error == errInvalidArrayIndex ? QStringLiteral("Invalid property array index") : QString());
}

void ListControl::AddItem(const QString& text, int index)
{
    // An index equal to ListCount appends the entry. An explicit index also bypasses sorted
    // placement.
    if (index < -1 || index > ListCount())
        rt::raise(rt::errInvalidCall, objectName());
    int row = index;
    if (row < 0) {
        row = ListCount();
        if (mSorted) {
            // After the entries that sort before or equal to it, letter case aside.
            row = 0;
            // This is a linear scan that puts the new entry after its case-insensitive equals.
            // Example: with "apple", "Banana", "cherry", adding "banana" passes both of the first
            // two and stops before "cherry", so it lands at row 2.
            while (row < ListCount() && QString::compare(List(row), text, Qt::CaseInsensitive) <= 0)
                ++row;
        }
    }
    // The selection is captured before the insert: if inserting leaves a row selected where none
    // was selected before, that selection is cleared.
    const int selected = ListIndex();
    fromCode([&] {
        mModel->insertRow(row, makeItem(text));
        // Adding selects nothing by itself.
        if (selected < 0 && ListIndex() >= 0)
            selectRow(-1);
    });
    // NewIndex records the row actually used, which is the sorted position when sorting applied.
    mNewIndex = row;
}

void ListControl::RemoveItem(int index)
{
    checkIndex(index, rt::errInvalidCall);
    // This is compared before removal because the rows shift afterwards. Removing the selected
    // entry leaves no selection instead of moving it to a neighbour.
    const bool wasSelected = index == ListIndex();
    fromCode([&] {
        mModel->removeRow(index);
        if (wasSelected)
            selectRow(-1);
    });
}

void ListControl::Clear()
{
    fromCode([&] {
        // The selection is cleared before the rows go, inside fromCode, so emptying the list runs
        // no Click.
        selectRow(-1);
        mModel->removeRows(0, ListCount());
    });
    mNewIndex = -1;
}

QString ListControl::List(int index) const
{
    // Text depends on this returning "" for ListIndex -1.
    return index >= 0 && index < ListCount() ? item(index)->text() : QString();
}

int ListControl::ItemData(int index) const
{
    checkIndex(index, errInvalidArrayIndex);
    return item(index)->data(Qt::UserRole).toInt();
}

void ListControl::SetItemData(int index, int data)
{
    checkIndex(index, errInvalidArrayIndex);
    item(index)->setData(data, Qt::UserRole);
}

void ListControl::select(int row)
{
    fromCode([&] { selectRow(row); });
}

void ListControl::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        raiseInvalidProperty(objectName());
    const int previous = ListIndex();
    select(index);
    // Click runs only on a move to an entry. Example: with ListIndex 2, setting 2 or -1 runs
    // nothing, while setting 0 runs Click once.
    if (index != previous && index >= 0)
        emit Click();
}

void ListControl::userPicked()
{
    // Every user pick from a view arrives here; while code is changing the list, the pick is
    // ignored.
    if (!mSelectingFromCode)
        emit Click();
}

void ListControl::colorsChanged()
{
    // The inner widget's Base colour paints the background and its Text colour paints the entries.
    QPalette colors = inner()->palette();
    colors.setColor(QPalette::Base, backQColor());
    colors.setColor(QPalette::Text, foreQColor());
    inner()->setPalette(colors);
}

// ListBox

ListBox::ListBox(QWidget* container, const QString& name, int index)
    : ListControl(container, name, index), mView(new QListView(this))
{
    mView->setModel(model());
    mView->setSelectionMode(QAbstractItemView::SingleSelection);
    mView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mView->setUniformItemSizes(true);
    adopt(mView);
    colorsChanged();
    connect(mView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // After the selection is cleared or a row is removed, the current index can become
                // invalid; there is no pick to report then.
                if (!current.isValid())
                    return;
                // The view moves to the entry before it selects it; the pick
                // is reported with its entry selected, so Text names it.
                mView->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
                userPicked();
            });
    // A click on the entry that is selected already is a pick too.
    connect(mView, &QListView::clicked, this, [this](const QModelIndex& clicked) {
        // mRowAtPress is taken by eventFilter before the press changes the selection. A different
        // row was already reported through currentRowChanged, so only a click on the entry that
        // was already selected is reported here, and a pick never runs Click twice.
        if (clicked.row() == mRowAtPress)
            userPicked();
    });
}

int ListBox::currentRow() const
{
    const QModelIndex current = mView->currentIndex();
    // Clearing the selection leaves a current index behind, so the current row counts only while
    // it is also selected.
    return current.isValid() && mView->selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListBox::selectRow(int row)
{
    if (row < 0) {
        mView->selectionModel()->clear();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    mView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Keeps an entry that was selected from code visible.
    mView->scrollTo(index);
}

QStandardItem* ListBox::makeItem(const QString& text) const
{
    QStandardItem* entry = ListControl::makeItem(text);
    // Entries added before the style changes keep their earlier form.
    if (mStyle == vbListBoxCheckbox) {
        entry->setCheckable(true);
        entry->setCheckState(Qt::Unchecked);
    }
    return entry;
}

void ListBox::setListStyle(int style)
{
    if (style != vbListBoxStandard && style != vbListBoxCheckbox)
        raiseInvalidProperty(objectName());
    mStyle = style;
}

bool ListBox::Selected(int index) const
{
    checkIndex(index, errInvalidArrayIndex);
    if (mStyle == vbListBoxCheckbox)
        return item(index)->checkState() == Qt::Checked;
    return index == ListIndex();
}

void ListBox::SetSelected(int index, bool selected)
{
    checkIndex(index, errInvalidArrayIndex);
    // In standard style, selection goes through setListIndex, so Click can run. Deselecting clears
    // the selection only when that entry is the selected one.
    if (mStyle == vbListBoxCheckbox)
        item(index)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    else if (selected)
        setListIndex(index);
    else if (index == ListIndex())
        setListIndex(-1);
}

void ListBox::setColumns(int columns)
{
    if (columns < 0)
        raiseInvalidProperty(objectName());
    mColumns = columns;
    layoutColumns();
}

void ListBox::layoutColumns()
{
    if (mColumns == 0) {
        mView->setFlow(QListView::TopToBottom);
        mView->setWrapping(false);
        mView->setGridSize(QSize());
        mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    mView->setFlow(QListView::TopToBottom);
    mView->setWrapping(true);
    // Wrapping with top-to-bottom flow fills one column and then starts the next to its right, so
    // the list scrolls sideways.
    mView->setResizeMode(QListView::Adjust);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int rowHeight = mView->fontMetrics().height() + 2;
    const int inside = mView->width() - 2 * mView->frameWidth();
    // Each cell's width is the inner width divided by the column count. Example: a width of 200
    // with a 1-pixel frame gives 198 inside, and 3 columns give 66-pixel cells. qMax keeps the
    // width at least 1 when the box is narrower than the column count.
    mView->setGridSize(QSize(qMax(1, inside / mColumns), rowHeight));
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    ListControl::resizeEvent(event);
    // The cell width depends on the view's width, so it is recomputed on every resize.
    if (mColumns > 0)
        layoutColumns();
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mView->viewport() && event->type() == QEvent::MouseButtonPress)
        mRowAtPress = ListIndex();
    return ListControl::eventFilter(watched, event);
}

// ComboBox

ComboBox::ComboBox(QWidget* container, const QString& name, int index)
    : ListControl(container, name, index), mCombo(new QComboBox(this))
{
    mCombo->setModel(model());
    mCombo->setEditable(false);
    adopt(mCombo);
    colorsChanged();
    // QComboBox emits activated only for a choice the user makes, including a re-choice of the
    // current entry.
    connect(mCombo, &QComboBox::activated, this, [this] { userPicked(); });
}

int ComboBox::currentRow() const { return mCombo->currentIndex(); }

// A row of -1 leaves the combo box with no current entry.
void ComboBox::selectRow(int row) { mCombo->setCurrentIndex(row); }

} // namespace forms
