/*
 * Builds the book-selection window, with one check box per book on two panels, and rebuilds the
 * WordList table from the books that are checked. A click on any box sets ExtractWords, and
 * cmdExtract_Click rebuilds only while that flag is set, so a second press with nothing changed
 * does no work. Form_Activate fills the captions from the current translation's book-name table
 * and clears the flag. OK goes through the Extract button before hiding the window. Errors go to
 * ReportError with the method's local variables, and the rest of the method still runs.
 */
#include "frmSelectBooks.h"

#include "ContextIDs.h"
#include "DesignPicture.h"
#include "DBEngine.h"
#include "Events.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

using namespace forms;

namespace {

const QString kObject = QStringLiteral("frmSelectBooks");

// Every button is 375 high; only the name, position, width, caption and tip differ.
SSCommand* makeButton(QWidget* container, const QString& name, double left, double top, double width,
                      const QString& caption, const QString& tip)
{
    auto* button = new SSCommand(container, name);
    button->place(left, top, width, 375);
    button->setCaption(caption);
    button->setToolTipText(tip);
    return button;
}

} // namespace

frmSelectBooks::frmSelectBooks()
{
    setObjectName(kObject);
    setCaption(QStringLiteral("Bible Book Selection"));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setWidth(7935);
    setHeight(6480);
    setIcon(designPicture(QStringLiteral("Wordglen.png")));

    auto* SSPanel2 = new SSPanel(this, QStringLiteral("SSPanel2"));
    SSPanel2->place(120, 120, 3735, 6255);
    SSPanel2->setAlignment(ssCenterTop);
    SSPanel2->setCaption(QStringLiteral("Old Testament"));
    auto* SSPanel3 = new SSPanel(this, QStringLiteral("SSPanel3"));
    SSPanel3->place(3960, 120, 3855, 4575);
    SSPanel3->setAlignment(ssCenterTop);
    SSPanel3->setCaption(QStringLiteral("New Testament"));

    // Two columns a panel, rows 240 apart: 1..20 and 21..39, 40..53 and 54..66.
    for (int n = 1; n <= 66; ++n) {
        // Worked example: book 25 has first 1 and 20 a column, so row 4 in the right column, at
        // left 1920 and top 360 + 960 = 1320; book 54 is 14 past 40, so row 0 of the right column
        // of the New Testament panel.
        const bool old = n <= 39;
        const int first = old ? 1 : 40;
        const int perColumn = old ? 20 : 14;
        const int row = (n - first) % perColumn;
        const bool right = n - first >= perColumn;
        // The box gets index n, so chkBook(n) is book n everywhere else in the window.
        auto* box = chkBook.add(new SSCheck(old ? SSPanel2 : SSPanel3, QStringLiteral("chkBook"), n));
        box->place(right ? 1920 : 120, 360 + 240 * row, 1695, 255);
        // A fixed caption that stays until DisplayInit, run on each activation, writes the book's
        // name over it.
        box->setCaption(QStringLiteral("123456789012345"));
        box->setValue(n >= 40 && n <= 43); // the four Gospels
        // Connected only after the starting value is set, so just the player's later changes mark
        // the word list for rebuilding.
        connect(box, &SSCheck::Click, this, [this] { ExtractWords = true; });
    }

    cmdSelectOld = makeButton(SSPanel2, QStringLiteral("cmdSelectOld"), 360, 5520, 1095, QStringLiteral("Select All"),
                              QStringLiteral("Check All Old Testament Books"));
    cmdDeselectOld = makeButton(SSPanel2, QStringLiteral("cmdDeselectOld"), 2280, 5520, 1095,
                                QStringLiteral("Deselect All"), QStringLiteral("Uncheck All Old Testament Books"));
    cmdSelectNew = makeButton(SSPanel3, QStringLiteral("cmdSelectNew"), 480, 3960, 1095, QStringLiteral("Select All"),
                              QStringLiteral("Check All New Testament Books"));
    cmdDeselectNew = makeButton(SSPanel3, QStringLiteral("cmdDeselectNew"), 2400, 3960, 1095,
                                QStringLiteral("Deselect All"), QStringLiteral("Uncheck All New Testament Books"));

    auto* SSPanel4 = new SSPanel(this, QStringLiteral("SSPanel4"));
    SSPanel4->place(3960, 4800, 3855, 1575);
    auto* SSPanel1 = new SSPanel(SSPanel4, QStringLiteral("SSPanel1"));
    SSPanel1->place(480, 600, 1335, 285);
    SSPanel1->setCaption(QStringLiteral("Word Count"));
    txtWordCount = new TextBox(SSPanel4, QStringLiteral("txtWordCount"));
    txtWordCount->place(1800, 600, 1575, 285);
    txtWordCount->setLocked(true);
    txtWordCount->setAlignment(vbCenter);
    txtWordCount->setBackColor(vbButtonFace);
    txtWordCount->setText(QStringLiteral("0"));
    txtWordCount->setToolTipText(QStringLiteral("Unique Word Count for Selected Books"));
    cmdExtract = makeButton(SSPanel4, QStringLiteral("cmdExtract"), 480, 120, 2895,
                            QStringLiteral("Extract Words From Bible"), QStringLiteral("Update Word Count"));
    cmdExit = makeButton(SSPanel4, QStringLiteral("cmdExit"), 2520, 1080, 1215, QStringLiteral("OK"),
                         QStringLiteral("Use Currently Selected Books and Close Window"));
    cmdHelp = makeButton(SSPanel4, QStringLiteral("cmdHelp"), 1320, 1080, 855, QStringLiteral("Help"),
                         QStringLiteral("Display Help Window"));

    // Books 1..39 are the Old Testament panel and 40..66 the New, the same split the layout loop
    // uses.
    connect(cmdSelectOld, &SSCommand::Click, this, [this] { SetBookChecks(1, 39, true); });
    connect(cmdDeselectOld, &SSCommand::Click, this, [this] { SetBookChecks(1, 39, false); });
    connect(cmdSelectNew, &SSCommand::Click, this, [this] { SetBookChecks(40, 66, true); });
    connect(cmdDeselectNew, &SSCommand::Click, this, [this] { SetBookChecks(40, 66, false); });
    connect(cmdExtract, &SSCommand::Click, this, &frmSelectBooks::cmdExtract_Click);
    connect(cmdExit, &SSCommand::Click, this, &frmSelectBooks::cmdExit_Click);
    connect(cmdHelp, &SSCommand::Click, this, [] { HelpShowContext(HelpContextSelectBooks); });
}

// VersionLong of 100 becomes 1.0 before it is formatted with the pattern #.00.
QString frmSelectBooks::VersionStr() const { return rt::format(VersionLong() / 100.0, QStringLiteral("#.00")); }

void frmSelectBooks::Form_Load()
{
    centreOnScreen();
}

void frmSelectBooks::Form_Activate()
{
    // The captions follow the translation chosen at this moment.
    DisplayInit();
    ExtractWords = false;
    cmdExtract->setValue(false);
}

void frmSelectBooks::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The main window's shut-down unloads the window (from code) without applying anything.
    if (closeBoxActsAs(*cmdExit, Cancel, UnloadMode)) cmdExit_Click();
}

// Puts each book's name into its box's caption from the table named by the translation's
// BiblePrefix followed by -BookNames. ExitFlag tells a report from the reading (false) apart from
// one from the closing (true), and Index names the box being filled. A failed read is reported and
// the closing still runs.
void frmSelectBooks::DisplayInit()
{
    bool ExitFlag = false;
    int16_t Index = 0;
    dao::Recordset tbBookNames;
    // Captures by reference, so a report shows ExitFlag and Index as they stood when the error was
    // thrown.
    const auto report = [&](const rt::Error& e) {
        ReportError(mSupport, e, kObject, QStringLiteral(".DisplayInit"), VersionStr(),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("Index"), Index}});
    };
    try {
        // Row n of the table, in stored order, names book n.
        tbBookNames = gDatabase.OpenRecordset(gGrid->BiblePrefix() + QStringLiteral("-BookNames"), dao::dbOpenTable);
        tbBookNames.MoveFirst();
        Index = 1;
        while (!tbBookNames.EOF_()) {
            chkBook(Index)->setCaption(tbBookNames.Fields("BookName").Value().toString());
            tbBookNames.MoveNext();
            ++Index;
        }
    } catch (const rt::Error& e) {
        report(e);
    }
    ExitFlag = true;
    try {
        // The recordset is still unset when OpenRecordset itself failed, and then there is nothing
        // to close.
        if (!tbBookNames.isNothing())
            tbBookNames.Close();
    } catch (const rt::Error& e) {
        report(e);
    }
}

// Both ends are included: 1..39 covers every Old Testament book.
void frmSelectBooks::SetBookChecks(int16_t First, int16_t Last, bool Value)
{
    // Each box that changes runs its click, which marks the list for rebuilding.
    for (int16_t n = First; n <= Last; ++n)
        chkBook(n)->setValue(Value);
}

// Empties WordList and fills it with the distinct words of the checked books of the current
// translation, then shows how many rows it holds. The work runs only while ExtractWords is set; a
// success clears the flag. The cursors go back to normal in a second step, whatever the first one
// did.
void frmSelectBooks::cmdExtract_Click()
{
    bool ExitFlag = false;
    int x = 0;
    QString Bible;
    QString SQL;
    QString WhereClause;
    const auto report = [&](const rt::Error& e) {
        ReportError(mSupport, e, kObject, QStringLiteral(".cmdExtract_Click"), VersionStr(),
                    {{QStringLiteral("WhereClause"), WhereClause},
                     {QStringLiteral("x"), int32_t(x)},
                     {QStringLiteral("Bible"), Bible},
                     {QStringLiteral("ExitFlag"), ExitFlag},
                     {QStringLiteral("SQL"), SQL}});
    };
    try {
        if (ExtractWords) {
            setMousePointer(vbHourglass);
            cmdExtract->setMousePointer(vbHourglass);
            // Refresh and DoEvents let the hourglass show before the queries run.
            Refresh();
            rt::DoEvents();
            // Emptying the table first makes the insert a replacement, not an addition.
            gDatabase.Execute(QStringLiteral("DELETE WordList.* FROM WordList"), dao::dbDenyWrite);
            Bible = gGrid->BiblePrefix();
            // The prefix comes from the database's own list of translations;
            // quoted, a prefix of any spelling names its table and nothing else.
            const QString table = dao::quoteIdentifier(Bible);
            SQL = QStringLiteral("INSERT INTO WordList SELECT DISTINCT ") + table + QStringLiteral(".Word FROM ") +
                  table;
            // x lives outside the loop so a report shows the book reached. With books 40 and 42
            // checked the clause reads " WHERE T.BookID = 40 OR T.BookID = 42", T being the quoted
            // table name.
            for (x = 1; x <= 66; ++x) {
                if (chkBook(x)->Value()) {
                    WhereClause += WhereClause.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" OR ");
                    WhereClause += table + QStringLiteral(".BookID = ") + QString::number(x);
                }
            }
            // No book checked leaves WordList empty.
            if (!WhereClause.isEmpty())
                gDatabase.Execute(SQL + WhereClause, dao::dbDenyWrite);
            // Opened only to count the new rows; the recordset is closed again before the method
            // ends.
            gGrid->mtbWordList = gDatabase.OpenRecordset(QStringLiteral("WordList"), dao::dbOpenTable);
            dao::Recordset& words = gGrid->mtbWordList;
            // A recordset at BOF and EOF together has no rows.
            if (words.BOF() && words.EOF_()) {
                txtWordCount->setText(QStringLiteral("0"));
            } else {
                // Visiting the last row makes RecordCount take in the whole table.
                words.MoveFirst();
                words.MoveLast();
                txtWordCount->setText(QString::number(words.RecordCount()));
            }
            // The word search opens a recordset of its own.
            words.Close();
            ExtractWords = false;
        }
    } catch (const rt::Error& e) {
        // ExtractWords stays set: the next press tries the whole rebuild again.
        report(e);
    }
    // From here a report belongs to the clean-up step.
    ExitFlag = true;
    try {
        cmdExtract->setMousePointer(vbDefault);
        setMousePointer(vbDefault);
    } catch (const rt::Error& e) {
        report(e);
    }
}

void frmSelectBooks::cmdExit_Click()
{
    // Each step that fails is reported and the next one runs, so the window is hidden all the same.
    const auto step = [this](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(mSupport, e, kObject, QStringLiteral(".cmdExit_Click"), VersionStr());
        }
    };
    step([this] {
        // Hourglass on the OK button while the word list may be rebuilt.
        cmdExit->setMousePointer(vbHourglass);
        Refresh();
        rt::DoEvents();
    });
    // Rebuilds only when the selection changed since the last rebuild.
    step([this] { cmdExtract->setValue(true); });
    step([this] {
        cmdExit->setMousePointer(vbDefault);
        Refresh();
        rt::DoEvents();
    });
    // Hidden and not unloaded, so the checks are still there at the next showing.
    step([this] { Hide(); });
}
