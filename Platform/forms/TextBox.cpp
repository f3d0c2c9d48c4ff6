#include "TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <limits>

#include "Color.h"
#include "Text.h"

namespace forms {

int vbKeyCode(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

namespace {

// The character code a key types, 0 for keys that type none.
int keyAscii(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: return key->text().isEmpty() ? 0 : key->text().at(0).unicode();
    }
}

Qt::Alignment horizontalAlignment(int alignment)
{
    static const Qt::Alignment values[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return values[alignment];
}

// What a one-line box holds at most.
int lineLimit(int maxLength) { return maxLength > 0 ? maxLength : 32767; }

// Where the cut of an entry that made `text` longer than `limit` begins: what
// does not fit goes from the end of what came in (`at` to `end`), between
// characters as the player sees them, but never into what was there before:
// of marks pasted onto a letter already in the box, only the marks go.
int cutStart(const QString& text, int at, int end, int limit)
{
    const int from = qMax(at, end - (int(text.size()) - limit));
    return qMax(at, int(rt::wholeCharacterBoundary(text, from)));
}

} // namespace

TextBox::TextBox(QWidget* container, const QString& name, int index) : Control(container, name, index)
{
    initColors(vbWindowText, vbWindowBackground);
    makeEditor(false);
}

void TextBox::makeEditor(bool multiLine)
{
    const QString text = mLine || mEdit ? Text() : QString();
    delete mLine;
    delete mEdit;
    mLine = nullptr;
    mEdit = nullptr;
    QWidget* editor;
    if (multiLine) {
        mEdit = new QTextEdit(this);
        mEdit->setAcceptRichText(false);
        connect(mEdit->document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
            mChangedAt = at;
            mAdded = added;
        });
        connect(mEdit, &QTextEdit::textChanged, this, &TextBox::textEdited);
        editor = mEdit;
    } else {
        mLine = new QLineEdit(this);
        // The box keeps its own limit (limitEntry): the line edit would cut a character in half.
        mLine->setMaxLength(std::numeric_limits<int>::max());
        connect(mLine, &QLineEdit::textChanged, this, &TextBox::textEdited);
        editor = mLine;
    }
    adopt(editor);
    editor->show();
    mLastText = text;
    setText(text);
    setLocked(mLocked);
    setScrollBars(mScrollBars);
    setMaxLength(mMaxLength);
    setAlignment(mAlignment);
    setBorderStyle(mBorderStyle);
    colorsChanged();
}

void TextBox::setMultiLine(bool multiLine)
{
    if (multiLine != MultiLine())
        makeEditor(multiLine);
}

QString TextBox::Text() const
{
    if (mLine)
        return mLine->text();
    return mEdit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TextBox::setText(const QString& text)
{
    // A one-line box holds no more than its limit, text from code included.
    const QString shown = mLine ? rt::leftWhole(text, lineLimit(mMaxLength)) : text;
    if (shown == Text())
        return;
    const QScopedValueRollback<bool> setting(mSettingText, true);
    if (mLine)
        mLine->setText(shown);
    else
        mEdit->setPlainText(displayText(shown));
}

int TextBox::SelStart() const
{
    if (mLine)
        return mLine->hasSelectedText() ? mLine->selectionStart() : mLine->cursorPosition();
    return mEdit->textCursor().selectionStart();
}

void TextBox::setSelStart(int start)
{
    if (mLine) {
        mLine->setCursorPosition(qBound(0, start, int(mLine->text().size())));
        return;
    }
    QTextCursor cursor = mEdit->textCursor();
    cursor.setPosition(qBound(0, start, mEdit->document()->characterCount() - 1));
    mEdit->setTextCursor(cursor);
}

int TextBox::SelLength() const
{
    if (mLine)
        return int(mLine->selectedText().size());
    const QTextCursor cursor = mEdit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    if (mLine) {
        mLine->setSelection(start, qBound(0, length, int(mLine->text().size()) - start));
        return;
    }
    QTextCursor cursor = mEdit->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(qBound(start, start + length, mEdit->document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    mEdit->setTextCursor(cursor);
}

void TextBox::limitEntry()
{
    const int added = mAdded;
    mAdded = 0;
    if (mSettingText)
        return;
    const QScopedValueRollback<bool> limiting(mLimiting, true);
    if (mLine) {
        const QString text = mLine->text();
        if (text.size() <= lineLimit(mMaxLength))
            return;
        // What came in goes out with its own undo step (a paste, or the run of
        // keys typed), and what fits of it comes back in as that step: undo and
        // redo never bring back what was cut.
        const int end = mLine->cursorPosition();
        const int after = int(text.size()) - end; // was there before, behind the entry
        mLine->undo();
        const QString before = mLine->text();
        int at = 0;
        while (at < end && at < before.size() - after && before.at(at) == text.at(at))
            ++at;
        mLine->setSelection(at, int(before.size()) - after - at);
        mLine->insert(text.mid(at, cutStart(text, at, end, lineLimit(mMaxLength)) - at));
        return;
    }
    if (mMaxLength <= 0 || added <= 0)
        return;
    const QString text = mEdit->toPlainText();
    if (text.size() <= mMaxLength)
        return;
    // (A change that reaches the document's end counts its closing separator too.)
    const int end = qMin(mChangedAt + added, int(text.size()));
    QTextCursor cursor(mEdit->document());
    // The cut is one step with the entry for undo, as in a one-line box.
    cursor.joinPreviousEditBlock();
    cursor.setPosition(cutStart(text, mChangedAt, end, mMaxLength));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void TextBox::textEdited()
{
    // The cut's own steps are no change of their own.
    if (mLimiting)
        return;
    limitEntry();
    const QString text = Text();
    if (text == mLastText)
        return;
    mLastText = text;
    emit Change();
}

void TextBox::insertText(const QString& text)
{
    if (mLine)
        mLine->insert(text);
    else
        mEdit->insertPlainText(text);
}

void TextBox::setLocked(bool locked)
{
    mLocked = locked;
    if (mLine)
        mLine->setReadOnly(locked);
    else
        mEdit->setReadOnly(locked);
}

void TextBox::setScrollBars(int bars)
{
    if (bars < vbSBNone || bars > vbBoth)
        raiseInvalidProperty(objectName());
    mScrollBars = bars;
    if (mEdit) {
        mEdit->setHorizontalScrollBarPolicy(bars & vbHorizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        mEdit->setVerticalScrollBarPolicy(bars & vbVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal scroll bar the lines wrap at the box's width.
        mEdit->setLineWrapMode(bars & vbHorizontal ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    }
}

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        raiseInvalidProperty(objectName());
    mMaxLength = length;
    if (mLine)
        setText(mLine->text());
}

void TextBox::setAlignment(int alignment)
{
    if (alignment < vbLeftJustify || alignment > vbCenter)
        raiseInvalidProperty(objectName());
    mAlignment = alignment;
    if (mLine) {
        mLine->setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
    } else {
        QTextOption option = mEdit->document()->defaultTextOption();
        option.setAlignment(horizontalAlignment(alignment));
        mEdit->document()->setDefaultTextOption(option);
    }
}

void TextBox::setBorderStyle(int style)
{
    mBorderStyle = style ? 1 : 0;
    if (mLine)
        mLine->setFrame(mBorderStyle);
    else
        mEdit->setFrameShape(mBorderStyle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::colorsChanged()
{
    QWidget* editor = inner();
    QPalette colors = editor->palette();
    colors.setColor(QPalette::Base, backQColor());
    colors.setColor(QPalette::Text, foreQColor());
    editor->setPalette(colors);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == inner() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (const int code = vbKeyCode(key->key())) {
            int keyCode = code;
            emit KeyDown(keyCode, shiftState(key->modifiers()));
            if (keyCode == 0)
                return true;
        }
        if (const int ascii = keyAscii(key)) {
            int typed = ascii;
            emit KeyPress(typed);
            if (typed == 0)
                return true;
            if (typed != ascii) {
                insertText(QString(QChar(typed)));
                return true;
            }
        }
    }
    return Control::eventFilter(watched, event);
}

} // namespace forms
