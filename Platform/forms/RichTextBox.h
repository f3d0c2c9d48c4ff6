#pragma once
// A rich text box, used through its text and the colour of a selection.
// Positions count characters from 0. Setting SelColor colours the selected
// characters, or, with nothing selected, the text typed or set next.
#include "Control.h"

class QTextEdit;

namespace forms {

class FORMS_EXPORT RichTextBox : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(int SelColor READ SelColor WRITE setSelColor)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)

public:
    RichTextBox(QWidget* container, const QString& name, int index = -1);

    QString Text() const;
    // The new text takes the colour of the insertion point; the selection goes to the start.
    void setText(const QString& text);
    int SelStart() const;
    // Clears the selection.
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    // The colour of the first selected character, or of the insertion point.
    int SelColor() const;
    void setSelColor(int color);
    bool Locked() const;
    void setLocked(bool locked);

    // The colour of the character at a position, for whoever checks the colouring.
    int colorAt(int position) const;

signals:
    void Click();

protected:
    void leftClick() override { emit Click(); }
    void colorsChanged() override;

private:
    QTextEdit* mEdit;
};

} // namespace forms
