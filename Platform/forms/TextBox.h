#pragma once
// A text box: one line, or several lines with scroll bars. Its key events
// carry the original's key codes (13 for Enter, 65..90 for the letters);
// setting KeyCode or KeyAscii to 0 swallows the key, another KeyAscii types
// that character instead.
#include "Control.h"

class QLineEdit;
class QTextEdit;

namespace forms {

enum ScrollBarsValue { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

class FORMS_EXPORT TextBox : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool MultiLine READ MultiLine)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)

public:
    TextBox(QWidget* container, const QString& name, int index = -1);

    // Lines end with CR LF.
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const { return mLocked; }
    void setLocked(bool locked);
    bool MultiLine() const { return mEdit != nullptr; }
    // Design time only.
    void setMultiLine(bool multiLine);
    // 0 none, 1 horizontal, 2 vertical, 3 both; for a multi-line box.
    int ScrollBars() const { return mScrollBars; }
    void setScrollBars(int bars);
    // 0 means no limit (a one-line box then holds 32767). It limits what the
    // player types, pastes or drops, counted in UTF-16 code units, a line break
    // counting one: what does not fit is cut from the end of what came in, at a
    // boundary between characters as the player sees them (extended grapheme
    // clusters), so such a character is kept whole or left out whole, never
    // half a surrogate pair; text that was in the box before is never cut. Text
    // set from code is cut the same way in a one-line box, kept whole in a
    // multi-line one.
    int MaxLength() const { return mMaxLength; }
    void setMaxLength(int length);
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return mBorderStyle; }
    void setBorderStyle(int style);
    // The selection in characters of the editor's text; setting SelStart
    // moves the cursor there and selects nothing, SelLength then selects
    // from there (both kept inside the text).
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);

signals:
    void Change();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);

protected:
    void colorsChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeEditor(bool multiLine);
    void textEdited();
    void insertText(const QString& text);
    void limitEntry();

    QLineEdit* mLine = nullptr;
    QTextEdit* mEdit = nullptr;
    QString mLastText;
    // The last change to a multi-line box's text, for the length limit.
    int mChangedAt = 0;
    int mAdded = 0;
    bool mSettingText = false;
    bool mLimiting = false;
    bool mLocked = false;
    int mScrollBars = vbSBNone;
    int mMaxLength = 0;
    int mAlignment = 0;
    int mBorderStyle = 1;
};

// The original's key code of a Qt key, 0 for keys without one.
FORMS_EXPORT int vbKeyCode(int qtKey);

} // namespace forms
