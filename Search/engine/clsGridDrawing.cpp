// Board drawing: the board model shown on the letter boxes, the row writer
// and the whole-board edits of the designer.
#include "Color.h"
#include "MainWindow.h"
#include "clsGrid.h"

namespace {

// Board commands without a published constant.
constexpr int16_t gdRefreshAll = 1;
constexpr int16_t gdShowAll = 10; // the value of gdSearch
// Hides every transparent box and marks it invisible in the model; letter boxes keep their state.
constexpr int16_t gdHideTransparent = 11;

// The letter of a transparent box: GridLine puts it in cells outside its text, and GridClear falls
// back to it.
const QString kBlank = QStringLiteral(" ");

} // namespace

// Brings the boxes in line with the board model for one box, one row, one column or the whole
// board. A missing row covers rows 1 to 10 and a missing column covers columns 1 to 10, so
// Mirror(3) touches row 3 only. A missing command is a full refresh from the model; most other
// commands change one model flag first and then redraw only what that flag governs.
void clsGrid::Mirror(const rt::Variant& Row, const rt::Variant& Col, const rt::Variant& Command)
{
    bool ExitFlag = false;
    int16_t RowStart = 0, RowEnd = 0, ColStart = 0, ColEnd = 0;
    int16_t Index = 0, Cmd = 0, x = 0, y = 0;
    try {
        Cmd = Command.isMissing() ? gdRefreshAll : Command.toInt16();
        if (Row.isMissing()) {
            RowStart = 1;
            RowEnd = 10;
        } else {
            RowStart = RowEnd = Row.toInt16();
        }
        if (Col.isMissing()) {
            ColStart = 1;
            ColEnd = 10;
        } else {
            ColStart = ColEnd = Col.toInt16();
        }
        for (x = RowStart; x <= RowEnd; ++x) {
            for (y = ColStart; y <= ColEnd; ++y) {
                Index = GridIndex(x, y);
                forms::SSCommand* box = frmGrid->cmdBox(Index);
                if (Cmd == gdRefreshAll) box->setCaption(Letters(x, y));
                if (Cmd == gdRefreshAll || Cmd == gdVisible()) {
                    if (Cmd == gdVisible()) BoxVisible(x, y) = true;
                    box->setVisible(BoxVisible(x, y));
                }
                if (Cmd == gdRefreshAll || Cmd == gdHighlightOn() || Cmd == gdHighLightOff()) {
                    if (Cmd == gdHighlightOn()) BoxHighlight(x, y) = true;
                    if (Cmd == gdHighLightOff()) BoxHighlight(x, y) = false;
                    // Highlighted boxes get blue text with a raised heavy font; others get black
                    // text with no 3D effect.
                    if (BoxHighlight(x, y)) {
                        box->setForeColor(forms::RGB(0, 0, 255));
                        box->setFont3D(forms::ssRaisedHeavy);
                    } else {
                        box->setForeColor(forms::RGB(0, 0, 0));
                        box->setFont3D(forms::ssNoneFont3D);
                    }
                }
                // A transparent box at x = 3, y = 2 shows cell 12 * 2 + 3 = 27 of picClip. An
                // opaque box gets an empty pixmap, which takes any earlier picture off.
                if (Cmd == gdRefreshAll || Cmd == gdTransparentOn() || Cmd == gdTransparentOff()) {
                    if (Cmd == gdTransparentOn()) BoxTransparent(x, y) = true;
                    if (Cmd == gdTransparentOff()) BoxTransparent(x, y) = false;
                    // The cell of the background picture that lies under the box.
                    box->setPicture(BoxTransparent(x, y) ? frmGrid->picClip->GraphicCell(12 * y + x) : QPixmap());
                }
                // Flips each box: a transparent box becomes opaque with a random letter, and a
                // letter box becomes a blank transparent one. The inner call has no command, so it
                // fully redraws that single box.
                if (Cmd == gdInverse()) {
                    if (BoxTransparent(x, y)) {
                        Letters(x, y) = RandomLetter(false);
                        BoxTransparent(x, y) = false;
                    } else {
                        Letters(x, y) = kBlank;
                        BoxTransparent(x, y) = true;
                    }
                    Mirror(x, y);
                }
                if (Cmd == gdShowAll) {
                    box->setVisible(false);
                    if (!BoxVisible(x, y)) BoxVisible(x, y) = true;
                    box->setVisible(true);
                }
                if (Cmd == gdHideTransparent && BoxTransparent(x, y)) {
                    BoxVisible(x, y) = false;
                    box->setVisible(false);
                }
                // Both recurse on the single box: a box with no usage turns transparent, and a
                // transparent box still on show turns opaque again.
                if (Cmd == gdShowUnusedBoxes() && BoxUsage(x, y) == 0) Mirror(x, y, gdTransparentOn());
                if (Cmd == gdResetUnusedBoxes() && BoxTransparent(x, y) && BoxVisible(x, y))
                    Mirror(x, y, gdTransparentOff());
                // Each box at once: a whole-board command sweeps the board column by column.
                box->Refresh();
            }
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("Mirror"),
                    {{QStringLiteral("RowStart"), RowStart}, {QStringLiteral("RowEnd"), RowEnd},
                     {QStringLiteral("ColStart"), ColStart}, {QStringLiteral("ColEnd"), ColEnd},
                     {QStringLiteral("Index"), Index}, {QStringLiteral("Command"), Cmd}, {QStringLiteral("x"), x},
                     {QStringLiteral("y"), y}, {QStringLiteral("ExitFlag"), ExitFlag}});
    }
    ExitFlag = true;
}

// Writes Text into one row of the given arrays, whose first index is the column. With Alignment 1
// the text is centred: "LOVE" gives StartPoint 6 - 2 = 4 and EndPoint 4 + 4 - 1 = 7. Alignment 2
// spans cells 1 to 10. Any other value leaves 0 and 0, which clamp to 1 and 0, so every cell is
// blanked.
void clsGrid::GridLine(int16_t Row, int16_t Alignment, bool BlankFlag, const QString& Text,
                       BoardArray<QString>& letters, BoardArray<bool>& flags)
{
    int16_t TextIndex = 0, StartPoint = 0, EndPoint = 0, x = 0;
    try {
        const auto length = int16_t(Text.size());
        if (Alignment == 1) {
            StartPoint = int16_t(6 - length / 2);
            EndPoint = int16_t(length + StartPoint - 1);
        } else if (Alignment == 2) {
            StartPoint = 1;
            EndPoint = 10;
        }
        // A 13-letter text gives StartPoint 0 and EndPoint 12, clamped to 1 and 10, so only its
        // first ten letters are written.
        if (StartPoint < 1) StartPoint = 1;
        if (EndPoint > 10) EndPoint = 10;
        TextIndex = 1;
        for (x = 1; x <= 10; ++x) {
            if (x < StartPoint || x > EndPoint) {
                letters(x, Row) = kBlank;
                flags(x, Row) = BlankFlag;
            } else {
                // Past the end of a short text the cell gets the empty text.
                letters(x, Row) = Text.mid(TextIndex - 1, 1);
                flags(x, Row) = true;
                ++TextIndex;
            }
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("GridLine"),
                    {{QStringLiteral("Row"), Row}, {QStringLiteral("Alignment"), Alignment},
                     {QStringLiteral("Text"), Text}, {QStringLiteral("TextIndex"), TextIndex},
                     {QStringLiteral("StartPoint"), StartPoint}, {QStringLiteral("EndPoint"), EndPoint},
                     {QStringLiteral("x"), x}});
    }
}

// Only the first character of Fill counts, and a missing or empty Fill means a blank. Ten centred
// copies cover each row, so every box gets that letter and is marked visible. Transparency is left
// as it was, and a full refresh follows.
void clsGrid::GridClear(const rt::Variant& Fill)
{
    QString F = Fill.isMissing() ? QString() : Fill.toString().left(1);
    if (F.isEmpty()) F = kBlank;
    for (int16_t Row = 1; Row <= 10; ++Row) GridLine(Row, 1, true, F.repeated(10), Letters, BoxVisible);
    Mirror();
}

// Making every box transparent first blanks all letters. Making every box opaque puts one random
// letter, the same one, in every box. GridClear's refresh runs before the flags change; the final
// Mirror then sets each box's flag and redraws only its picture.
void clsGrid::ModifyAllSquares(const QString& Command)
{
    try {
        const int16_t Cmd = rt::Variant(Command).toInt16();
        if (Cmd == gdTransparentOn()) GridClear();
        if (Cmd == gdTransparentOff()) GridClear(RandomLetter(false));
        Mirror(rt::Variant::missing(), rt::Variant::missing(), Cmd);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("ModifyAllSquares"), {{QStringLiteral("Command"), Command}});
    }
}
