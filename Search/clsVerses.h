#pragma once
// The editing logic of the verse editor (frmVerses): one table recordset on
// Verses in the order of its index CategoryName (category, then verse name),
// whose current record is the verse the window's three boxes show. An edit
// or a new verse is stored by the next UpdateOrCancel (navigation, Add, a
// change of tab, closing) when none of the three boxes is blank, and dropped
// otherwise. The checked categories go to the engine and come back from it.
//
// Most members go on past a failing step without a word, so the window
// never stops on a database hiccup; a verse the database refuses to store
// is the exception: the player is told and keeps the typed text.
#include <QString>
#include <cstdint>

#include "Client.h"
#include "Recordset.h"
#include "Utilities.h"

class frmVerses;

namespace forms {
class ListControl;
class TextBox;
} // namespace forms

class clsVerses {
public:
    explicit clsVerses(frmVerses& window) : mWindow(window) {}

    // The longest verse text stored: the format's limit, which the
    // memorisation game relies on.
    static constexpr int VerseLength = 255;

    void Add();
    // Fills a list box or a drop-down list with the distinct categories, in
    // order; a check list loses its check marks.
    void CategoryDisplay(forms::ListControl& CatListBox);
    // The verse shown was edited and none of its three boxes is blank.
    bool Changed();
    void DataBaseClose();
    void DataChanged() { mbDataChanged = true; }
    dao::Recordset DataRecordSet() const { return mDataRecordSet; }
    void Delete();
    void GotFocus(forms::TextBox& DataTextBox);
    void LostFocus(forms::TextBox& DataTextBox);
    void DataBaseOpen();
    // 1 first, 2 next, 3 previous, 4 last; past either end stays where it is.
    void Navigate(int16_t Command);
    void Reposition();
    void CategorySelectionSave();
    void CategorySelectionLoad();
    void SeekCategory(const QString& Category);
    // A verse was saved or deleted since the window last turned to its editing tab.
    bool SomethingChanged() const { return mSomethingChanged; }
    void setSomethingChanged(bool changed) { mSomethingChanged = changed; }
    void TextBoxLoadData();
    // Saves the pending edit or new verse, or abandons it. False when the
    // database refused to store it: the player was told, the typed text
    // stays in the boxes and the edit stays pending, so the caller stops.
    bool UpdateOrCancel();
    int16_t VersionInt() const { return 101; }
    QString VersionStr() const;

private:
    // A new verse is dropped: the verse before the one current when it was
    // begun is shown (the first verse when there is none).
    void CancelAddition();
    // The end of every save or abandon: the recordset's current verse in the boxes.
    void ShowCurrent();
    // A verse that another user changed or deleted since it was shown:
    // this user's save or delete of it is not done, the verse is shown as
    // it is stored now, and the player is told so.
    void ShowChangedByAnotherUser(const QString& VerseName, bool Deleting);

    frmVerses& mWindow;
    dao::Recordset mDataRecordSet;
    bool mbAdding = false;
    bool mbDataChanged = false;
    bool mSomethingChanged = false;
    com::Ptr<Utilities::_clsSupport> mSupport;
};
