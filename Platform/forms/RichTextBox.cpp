/*
 * Wraps a QTextEdit that holds plain text, with colour kept in character formats. Text, the
 * selection properties and SelColor all work through the edit's cursor and current format, and
 * colorsChanged copies the control's colours into the edit's palette.
 */
#include "RichTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "Color.h"

namespace forms {

RichTextBox::RichTextBox(QWidget* container, const QString& name, int index)
    : Control(container, name, index), mEdit(new QTextEdit(this))
{
    initColors(vbWindowText, vbWindowBackground);
    // Pasted or dropped rich text goes in as plain text.
    mEdit->setAcceptRichText(false);
    adopt(mEdit);
    colorsChanged();
}

QString RichTextBox::Text() const { return mEdit->toPlainText(); }

void RichTextBox::setText(const QString& text)
{
    // Kept so that the replaced text and later typing both take the insertion point's colour.
    const QTextCharFormat format = mEdit->currentCharFormat();
    QTextCursor cursor(mEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(displayText(text), format);
    cursor.setPosition(0);
    mEdit->setTextCursor(cursor);
    // Restored last, after the cursor moves, so the next typed text takes the saved colour.
    mEdit->setCurrentCharFormat(format);
}

int RichTextBox::SelStart() const { return mEdit->textCursor().selectionStart(); }

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = mEdit->textCursor();
    // Clamped to 0..length of the text; no anchor is kept, so the selection collapses.
    cursor.setPosition(qBound(0, start, int(Text().size())));
    mEdit->setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = mEdit->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = mEdit->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // The end is clamped between start and the text's length, so a negative length selects nothing
    // and a length that is too long selects up to the end.
    cursor.setPosition(qBound(start, start + length, int(Text().size())), QTextCursor::KeepAnchor);
    mEdit->setTextCursor(cursor);
}

int RichTextBox::colorAt(int position) const
{
    QTextCursor cursor(mEdit->document());
    // A cursor's format is that of the character before it, so position + 1 reads the character at
    // position; the result is clamped to the text.
    cursor.setPosition(qBound(0, position + 1, int(Text().size())));
    const QBrush foreground = cursor.charFormat().foreground();
    // No brush means no colour was set on that text, so it shows in the control's fore colour.
    return fromQColor(foreground.style() == Qt::NoBrush ? foreQColor() : foreground.color());
}

int RichTextBox::SelColor() const
{
    const QTextCursor cursor = mEdit->textCursor();
    if (!cursor.hasSelection()) {
        const QBrush foreground = mEdit->currentCharFormat().foreground();
        return fromQColor(foreground.style() == Qt::NoBrush ? foreQColor() : foreground.color());
    }
    return colorAt(cursor.selectionStart());
}

void RichTextBox::setSelColor(int color)
{
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    // Colours the selection, or the insertion point when nothing is selected.
    mEdit->mergeCurrentCharFormat(format);
}

bool RichTextBox::Locked() const { return mEdit->isReadOnly(); }

void RichTextBox::setLocked(bool locked) { mEdit->setReadOnly(locked); }

void RichTextBox::colorsChanged()
{
    QPalette colors = mEdit->palette();
    colors.setColor(QPalette::Base, backQColor());
    colors.setColor(QPalette::Text, foreQColor());
    mEdit->setPalette(colors);
}

} // namespace forms
