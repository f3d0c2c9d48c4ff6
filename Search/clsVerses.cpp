/*
 * Edits the rows of the Verses table through the boxes of frmVerses, showing one row of a table
 * recordset at a time in the order of its CategoryName index. UpdateOrCancel runs before every
 * move, add or category seek. It stores an edited verse whose three boxes are filled, or drops a
 * pending addition, and then reloads the boxes. mbAdding marks a row begun by Add until it is
 * stored or dropped. mbDataChanged is cleared whenever the boxes are loaded. mSomethingChanged is
 * set after each stored change or deletion.
 */
#include "clsVerses.h"

#include "DaoErrors.h"
#include "Forms.h"
#include "MsgBox.h"
#include "Text.h"
#include "clsGrid.h"
#include "frmVerses.h"
#include "modMain.h"

using rt::resumeNext;

namespace {

// Object name given to ReportError by CategoryDisplay and the two category selection routines.
const QString kObject = QStringLiteral("clsVerses");

// Back colour of a box while it has the focus on a shown or new verse; LostFocus puts the window
// colour back.
constexpr int kEditingColor = forms::RGB(128, 128, 255);

} // namespace

// VersionInt divided by 100 with two decimals, so 123 would read "1.23".
QString clsVerses::VersionStr() const { return rt::format(VersionInt() / 100.0, QStringLiteral("#.00")); }

// Starts a new verse with empty boxes; it stays pending until UpdateOrCancel stores or drops it,
// or Delete drops it.
void clsVerses::Add()
{
    // A verse the database refuses stays on show, and no new one begins.
    if (!UpdateOrCancel())
        return;
    frmVerses& w = mWindow;
    resumeNext([&] {
        w.txtCategory->setText(QString());
        w.txtVerse->setText(QString());
        w.txtText->setText(QString());
        // The warning stays on show while adding; ShowCurrent hides it.
        w.lblWarning->setVisible(true);
    });
    resumeNext([&] { mDataRecordSet.AddNew(); });
    resumeNext([&] {
        if (w.txtCategory->Enabled())
            w.txtCategory->SetFocus();
        w.Refresh();
    });
    // Set even when AddNew failed, so that UpdateOrCancel never calls Edit on the verse that was
    // shown.
    mbAdding = true;
}

// Refills the list with each category once, in ascending order; ExitFlag tells the error report
// whether the fault came while filling (false) or while closing (true).
void clsVerses::CategoryDisplay(forms::ListControl& CatListBox)
{
    bool ExitFlag = false;
    dao::Recordset rsCategories;
    const auto report = [&](const rt::Error& e) {
        ReportError(mSupport, e, kObject, QStringLiteral(".CategoryDisplay"), VersionStr(),
                    {{QStringLiteral("ExitFlag"), ExitFlag}});
    };
    try {
        rsCategories = gDatabase.OpenRecordset(
            QStringLiteral("SELECT DISTINCT Category FROM  Verses ORDER BY Category ASC;"), dao::dbOpenForwardOnly);
        // Cleared only after the query opened, so a failed query leaves the old entries.
        CatListBox.Clear();
        for (; !rsCategories.EOF_(); rsCategories.MoveNext())
            CatListBox.AddItem(rsCategories.Fields("Category").Value().toString());
    } catch (const rt::Error& e) {
        report(e);
    }
    ExitFlag = true;
    try {
        if (!rsCategories.isNothing())
            rsCategories.Close();
    } catch (const rt::Error& e) {
        report(e);
    }
}

// True only when the boxes were edited since the last load and all three hold more than blanks;
// false also when reading them fails.
bool clsVerses::Changed()
{
    bool result = false;
    resumeNext([&] {
        const frmVerses& w = mWindow;
        result = mbDataChanged && !rt::trimBlanks(w.txtCategory->Text()).isEmpty() &&
                 !rt::trimBlanks(w.txtVerse->Text()).isEmpty() && !rt::trimBlanks(w.txtText->Text()).isEmpty();
    });
    return result;
}

void clsVerses::DataBaseClose()
{
    resumeNext([&] { mDataRecordSet.Close(); });
}

// With no current row the question is skipped; an addition is then dropped without asking.
void clsVerses::Delete()
{
    bool onVerse = false;
    resumeNext([&] { onVerse = !mDataRecordSet.BOF() && !mDataRecordSet.EOF_(); });
    if (onVerse &&
        rt::MsgBox(QStringLiteral("Are you sure you want to\r\ndelete this Scripture verse?"),
                   rt::vbYesNo | rt::vbQuestion, QStringLiteral("Confirm Scripture Verse Delete")) == rt::vbNo)
        return;
    if (mbAdding) {
        // Filled or not, a new verse is dropped, never stored.
        CancelAddition();
        ShowCurrent();
        return;
    }
    QString shownName;
    // Read before the delete, for the message shown if another user changed the row.
    resumeNext([&] { shownName = mDataRecordSet.Fields("VerseName").Value().toString(); });
    try {
        mDataRecordSet.Delete();
    } catch (const rt::Error& e) {
        // The delete refuses a row that another user changed or deleted since it was read.
        if (e.Number == dao::errWriteConflict) {
            ShowChangedByAnotherUser(shownName, true);
            return;
        }
        // A verse the database refuses to delete is still stored, and still shown.
        if (onVerse) {
            rt::MsgBox(QStringLiteral("The Scripture verse could not be deleted from the database:\r\n") +
                           e.Description,
                       rt::vbExclamation, QStringLiteral("Scripture Verse Not Deleted"));
            return;
        }
    }
    // Reached after a delete, or after a failed one with no current row: the next verse is shown,
    // or the last when the deleted verse ended the table.
    resumeNext([&] { mDataRecordSet.MoveNext(); });
    resumeNext([&] {
        if (mDataRecordSet.EOF_())
            mDataRecordSet.MoveLast();
    });
    CategoryDisplay(*mWindow.cboCategory);
    TextBoxLoadData();
    // The category list was refilled above, since the deleted verse may have held the only use of
    // its category.
    mSomethingChanged = true;
}

// Colours the box only when there is a row to edit or an addition under way.
void clsVerses::GotFocus(forms::TextBox& DataTextBox)
{
    resumeNext([&] {
        // Without a verse there is nothing to edit: the player is sent to Add.
        if ((mDataRecordSet.BOF() || mDataRecordSet.EOF_()) && mDataRecordSet.EditMode() == dao::dbEditNone)
            Reposition();
        else
            DataTextBox.setBackColor(kEditingColor);
    });
}

void clsVerses::LostFocus(forms::TextBox& DataTextBox) { DataTextBox.setBackColor(forms::vbWindowBackground); }

// SeekCategory seeks on this index by category alone, and UpdateOrCancel seeks by category and
// name.
void clsVerses::DataBaseOpen()
{
    resumeNext([&] { mDataRecordSet = gDatabase.OpenRecordset(QStringLiteral("Verses"), dao::dbOpenTable); });
    // Setting the index moves to the first verse; an empty table leaves the recordset at its end.
    resumeNext([&] { mDataRecordSet.setIndex(QStringLiteral("CategoryName")); });
}

// 1 moves to the first verse, 4 to the last, 2 to the next, and any other value to the previous
// one. Next from the last verse, or previous from the first, stays where it is.
void clsVerses::Navigate(int16_t Command)
{
    if (!UpdateOrCancel())
        return;
    dao::Recordset& rs = mDataRecordSet;
    switch (Command) {
    case 1:
        resumeNext([&] { rs.MoveFirst(); });
        break;
    case 4:
        resumeNext([&] { rs.MoveLast(); });
        break;
    case 2:
        resumeNext([&] {
            if (!rs.EOF_()) {
                rs.MoveNext();
                if (rs.EOF_())
                    rs.MoveLast();
            }
        });
        break;
    default:
        resumeNext([&] {
            if (!rs.BOF()) {
                rs.MovePrevious();
                if (rs.BOF())
                    rs.MoveFirst();
            }
        });
        break;
    }
    TextBoxLoadData();
}

// Sends the focus to the Add button, but only while it can take it.
void clsVerses::Reposition()
{
    resumeNext([&] {
        forms::SSCommand* add = mWindow.cmdAdd;
        if (add->Enabled() && add->Visible())
            add->SetFocus();
    });
}

// Hands the selected categories to gGrid after a leading empty entry: with "Faith" and "Hope"
// selected, the list is "", "Faith", "Hope". On an error, x gives the list position reached.
void clsVerses::CategorySelectionSave()
{
    int16_t x = 0;
    try {
        QStringList Categories{QString()};
        const forms::ListBox& list = *mWindow.lstCategory;
        for (x = 0; x < list.ListCount(); ++x)
            if (list.Selected(x))
                Categories.append(list.List(x));
        gGrid->CategoriesSave(Categories);
    } catch (const rt::Error& e) {
        ReportError(mSupport, e, kObject, QStringLiteral(".CategorySelectionSave"), VersionStr(),
                    {{QStringLiteral("x"), x}});
    }
}

// Selects each list item that equals one of entries 1 to n returned by gGrid, adding to the
// selections already made; an empty list asks gGrid nothing.
void clsVerses::CategorySelectionLoad()
{
    int16_t x = 0;
    try {
        forms::ListBox& list = *mWindow.lstCategory;
        const int n = list.ListCount();
        if (n == 0)
            return;
        QStringList Categories(n + 1);
        // Raises when the engine holds more categories than the list has
        // (some vanished since): then nothing is checked.
        gGrid->CategoriesLoad(Categories);
        // Each entry is compared with every item, n times n comparisons, so duplicate items are
        // all selected.
        for (x = 1; x <= n; ++x)
            for (int item = 0; item < n; ++item)
                if (list.List(item) == Categories.at(x)) // letter case counts
                    list.SetSelected(item, true);
    } catch (const rt::Error& e) {
        ReportError(mSupport, e, kObject, QStringLiteral(".CategorySelectionLoad"), VersionStr(),
                    {{QStringLiteral("x"), x}});
    }
}

// A blank category is ignored.
void clsVerses::SeekCategory(const QString& Category)
{
    if (rt::trimBlanks(Category).isEmpty())
        return;
    frmVerses& w = mWindow;
    if (Changed() || mbAdding) {
        // The verse being written takes the category; nothing moves.
        resumeNext([&] {
            w.txtCategory->setText(Category);
            if (w.txtCategory->Enabled())
                w.txtCategory->SetFocus();
        });
        return;
    }
    resumeNext([&] {
        // Goes to the first verse whose category sorts at or after the one given. With categories
        // "Faith" and "Love", seeking "M" finds none and shows "Faith".
        if (!mDataRecordSet.Seek(QStringLiteral(">="), Category))
            mDataRecordSet.MoveFirst();
    });
    TextBoxLoadData();
}

// Empties the boxes when there is no current row.
void clsVerses::TextBoxLoadData()
{
    frmVerses& w = mWindow;
    resumeNext([&] {
        const dao::Recordset& rs = mDataRecordSet;
        if (rs.BOF() || rs.EOF_()) {
            w.txtCategory->setText(QString());
            w.txtVerse->setText(QString());
            w.txtText->setText(QString());
        } else {
            w.txtCategory->setText(rs.Fields("Category").Value().toString());
            w.txtVerse->setText(rs.Fields("VerseName").Value().toString());
            w.txtText->setText(rs.Fields("Verse").Value().toString());
        }
    });
    // Filling the boxes is no edit.
    mbDataChanged = false;
}

// Returns false when a changed verse could not be stored, so the caller stays on it; true once the
// boxes show the current row again.
bool clsVerses::UpdateOrCancel()
{
    frmVerses& w = mWindow;
    dao::Recordset& rs = mDataRecordSet;
    if (Changed()) {
        QString category, name, text;
        resumeNext([&] {
            category = rt::trimBlanks(w.txtCategory->Text());
            name = rt::trimBlanks(w.txtVerse->Text());
        });
        resumeNext([&] {
            // The text is cut to VerseLength before trimming, so the stored text never exceeds
            // that length.
            if (w.txtText->Text().size() > clsVerses::VerseLength)
                w.txtText->setText(rt::leftWhole(w.txtText->Text(), clsVerses::VerseLength));
            text = rt::trimBlanks(w.txtText->Text());
        });
        QString shownName;
        // A new verse has no stored name to report in a conflict.
        if (!mbAdding)
            resumeNext([&] { shownName = rs.Fields("VerseName").Value().toString(); });
        try {
            // By the flag, not the recordset's mode: a new verse whose AddNew
            // failed must never be written over the verse that was shown.
            if (!mbAdding)
                rs.Edit();
            rs.Fields("Category") = category;
            rs.Fields("VerseName") = name;
            rs.Fields("Verse") = text;
            rs.Update();
        } catch (const rt::Error& e) {
            if (e.Number == dao::errWriteConflict) {
                ShowChangedByAnotherUser(shownName, false);
                return false;
            }
            // The verse is not lost without a word: it stays in the boxes,
            // and the next save tries it again (a new verse stays pending).
            resumeNext([&] {
                if (rs.EditMode() == dao::dbEditInProgress)
                    rs.CancelUpdate();
            });
            rt::MsgBox(QStringLiteral("The Scripture verse could not be saved in the database:\r\n") + e.Description +
                           QStringLiteral("\r\n\r\nIt is still shown. Save it again, or empty one of its three "
                                          "boxes to leave it out."),
                       rt::vbExclamation, QStringLiteral("Scripture Verse Not Saved"));
            return false;
        }
        // Finds the stored verse again by category and name so that it stays on show; when it
        // cannot be found, the first verse is shown.
        resumeNext([&] {
            if (!rs.Seek(QStringLiteral("="), category, name))
                rs.MoveFirst();
        });
        // A stored verse may bring a new category into the list.
        CategoryDisplay(*w.cboCategory);
        mSomethingChanged = true;
    } else if (mbAdding) {
        CancelAddition();
    }
    // An edit of a verse with a blank box is dropped without a message.
    ShowCurrent();
    return true;
}

// Drops the pending row and steps back one row, going to the first row when that passes either end
// of the table.
void clsVerses::CancelAddition()
{
    dao::Recordset& rs = mDataRecordSet;
    resumeNext([&] { rs.CancelUpdate(); });
    resumeNext([&] { rs.MovePrevious(); });
    resumeNext([&] {
        if (rs.BOF() || rs.EOF_())
            rs.MoveFirst();
    });
}

// Ends any addition, hides the warning and shows the current row unedited.
void clsVerses::ShowCurrent()
{
    resumeNext([&] { mWindow.lblWarning->setVisible(false); });
    TextBoxLoadData();
    mbDataChanged = false;
    Reposition();
    mbAdding = false;
}

// Cancels any edit, rereads the current row and tells the player that the save or delete was
// refused. The message says whether the row is gone or shown as stored.
void clsVerses::ShowChangedByAnotherUser(const QString& VerseName, bool Deleting)
{
    dao::Recordset& rs = mDataRecordSet;
    resumeNext([&] {
        if (rs.EditMode() != dao::dbEditNone)
            rs.CancelUpdate();
    });
    // The rows are read again: a verse the other user deleted is gone, and
    // the one after it is shown.
    bool gone = false;
    // Reading a field raises when the other user deleted the row.
    try {
        rs.Fields("VerseName").Value();
    } catch (const rt::Error&) {
        gone = true;
    }
    if (gone)
        resumeNext([&] {
            rs.MoveNext();
            if (rs.EOF_())
                rs.MoveLast();
        });
    CategoryDisplay(*mWindow.cboCategory);
    mSomethingChanged = true;
    ShowCurrent();
    rt::MsgBox(QStringLiteral("The Scripture verse \"%1\" was changed by another user since it was shown here, so "
                              "it was not %2.\r\n\r\n%3")
                   .arg(VerseName, Deleting ? QStringLiteral("deleted") : QStringLiteral("saved"),
                        gone ? QStringLiteral("The other user deleted it; the next verse is shown.")
                             : QStringLiteral("It is shown now as it is stored.")),
               rt::vbExclamation, QStringLiteral("Scripture Verse Changed"));
}
