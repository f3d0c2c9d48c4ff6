// Board designs and pictures on the program's own main window: saving and
// loading design files through the dialogs and the lists, the files that are
// missing or malformed, the unsaved design "Custom", and the designer
// refused while a board is built or a game is played.
#include <QDirIterator>
#include <QTimer>

#include "FullDisk.h"
#include "GameFixture.h"
#include "Random.h"

class tst_Designs : public GameTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveNewDesign();
    void saveOverExisting_data();
    void saveOverExisting();
    void failedSaveKeepsTheFolder_data();
    void failedSaveKeepsTheFolder();
    void saveAsCustomWritesNothing();
    void unsavableNameRefused_data();
    void unsavableNameRefused();
    void loadDesignText_data();
    void loadDesignText();
    void loadMissingFiles();
    void failedLoadIsReported_data();
    void failedLoadIsReported();
    void unreadableDesign_data();
    void unreadableDesign();
    void cancelledDialog();
    void customFoundBesideLowerCaseNames_data();
    void customFoundBesideLowerCaseNames();
    void designerRefused_data();
    void designerRefused();

private:
    // Builds a 100-character string of '1' for a transparent box and '0' for an opaque one, column
    // by column: the first ten characters are column 1, rows 1 to 10. A board whose column 1 alone
    // is transparent reads as ten '1' and then ninety '0', the same order the design file holds.
    QString transparency() const
    {
        QString marks;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) marks += G::BoxTransparent(*gGrid)(x, y) ? u'1' : u'0';
        return marks;
    }
    // Writes raw bytes under the designs folder; the file closes when the QFile leaves scope. If
    // it cannot be opened, QVERIFY records the failure and returns from this helper only, and the
    // calling test goes on.
    void writeBytes(const QString& name, const QByteArray& content) const
    {
        QFile file(fixture.designs() + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare equal here.
    QByteArray bytes(const QString& name) const
    {
        QFile file(fixture.designs() + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file under the designs folder, subfolders included, with its content.
    QMap<QString, QByteArray> designFiles() const
    {
        // Keys are paths relative to the designs folder, hidden files and subfolders included.
        // Comparing two snapshots shows any file written, added or removed anywhere under the
        // folder.
        QMap<QString, QByteArray> files;
        const QDir designs(fixture.designs());
        for (QDirIterator it(designs.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString name = designs.relativeFilePath(it.next());
            files[name] = bytes(name);
        }
        return files;
    }
    // The design list's entries and its text.
    QStringList designList() const
    {
        // The list's text goes last, after the entries, so a changed selection shows even when the
        // entries stay the same.
        QStringList entries;
        for (int x = 0; x < w->cboGame->ListCount(); ++x) entries << w->cboGame->List(x);
        return entries << w->cboGame->Text();
    }

    // What the designer can change: the board's letters and design, the two
    // lists, the picture behind the board, the dialogs shown.
    QString designerState(const forms::DialogAnswerer& dialogs) const
    {
        // Each box gives its letter followed by '1' or '0' for transparency. The design text, the
        // picture text, the colour of pixel (5,5) of the background and the count of dialogs
        // follow. Open and Save count as acting through the dialog count even when the dialog is
        // cancelled.
        QString state;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                state += G::Letters(*gGrid)(x, y) + (G::BoxTransparent(*gGrid)(x, y) ? u'1' : u'0');
        return state + u'|' + w->cboGame->Text() + u'|' + w->cboPicture->Text() + u'|' +
               w->picBackground->Picture().toImage().pixelColor(5, 5).name() + u'|' +
               QString::number(dialogs.log().size());
    }
    // Returns the index of the first entry equal to text, or -1 when there is none.
    static int entry(forms::ComboBox* list, const QString& text)
    {
        for (int x = 0; x < list->ListCount(); ++x)
            if (list->List(x) == text) return x;
        return -1;
    }
    // Maps each action name of the designerRefused data to one press or list pick on the real
    // window; an unknown name fails the test.
    void designerAction(const QString& action)
    {
        if (action == QLatin1String("box click")) w->cmdBox(1)->setValue(true);
        else if (action == QLatin1String("Clear")) w->cmdClear->setValue(true);
        else if (action == QLatin1String("Paint")) w->cmdPaint->setValue(true);
        else if (action == QLatin1String("Invert")) w->cmdInvert->setValue(true);
        else if (action == QLatin1String("Open")) w->cmdLoad->setValue(true);
        else if (action == QLatin1String("Save")) w->cmdSave->setValue(true);
        else if (action == QLatin1String("design list")) w->cboGame->setListIndex(entry(w->cboGame, QStringLiteral("Heart")));
        else if (action == QLatin1String("picture list")) w->cboPicture->setListIndex(entry(w->cboPicture, QStringLiteral("Dove")));
        else QFAIL("unknown action");
    }
};

// Seed 2 makes each test's random draws repeat from run to run.
void tst_Designs::init() { openMainWindow(2); }

void tst_Designs::cleanup() { closeMainWindow(); }

void tst_Designs::saveNewDesign()
{
    // The designer tab, where the tests also press Save and Invert.
    w->tabMode->setTab(1);
    // Inverting every box of column 1 makes exactly those ten boxes transparent. That is where the
    // ten leading '1' of the expected file and transparency come from.
    for (int16_t y = 1; y <= 10; ++y) gGrid->Mirror(int16_t(1), y, gGrid->gdInverse());
    // The extension typed in capitals is not added again.
    forms::DialogAnswerer dialogs({fixture.designs() + QStringLiteral("/Left.GRD")});
    // The answerer returns the typed path, so no real dialog waits for input.
    gGrid->SaveDelete(gGrid->gdSave());

    QCOMPARE(dialogs.log().size(), std::size_t(1));
    QVERIFY(dialogs.log().front().save);
    QCOMPARE(dialogs.log().front().title, QStringLiteral("Save Game Grid As"));
    QCOMPARE(dialogs.log().front().filter, QStringLiteral("Grid (*.grd)|*.grd"));
    QCOMPARE(dialogs.log().front().fileName, QString());
    // One line of 100 marks in transparency's column order, ended by CRLF.
    QCOMPARE(bytes(QStringLiteral("Left.GRD")), QByteArray(10, '1') + QByteArray(90, '0') + "\r\n");
    // One new entry in its alphabetical place, selected; its handler loaded it back.
    QCOMPARE(w->cboGame->ListCount(), 4);
    QCOMPARE(w->cboGame->List(3), QStringLiteral("Left"));
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Left"));
    QCOMPARE(transparency(), QString(10, u'1') + QString(90, u'0'));
    QCOMPARE(boxes->log().size(), std::size_t(0)); // found whatever the case of its extension
}

void tst_Designs::saveOverExisting_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    // answer is the reply to the overwrite question; typed is the name the save dialog returns,
    // once in lower case to match "Cross.grd" regardless of case.
    QTest::newRow("No keeps the file") << int(rt::vbNo) << "Cross";
    QTest::newRow("Yes writes it") << int(rt::vbYes) << "Cross";
    QTest::newRow("Yes, the name typed in lower case") << int(rt::vbYes) << "cross";
}

void tst_Designs::saveOverExisting()
{
    QFETCH(int, answer);
    QFETCH(QString, typed);
    // Kept so the No row can prove the file was left byte for byte.
    const QByteArray before = bytes(QStringLiteral("Cross.grd"));
    // Exactly one reply is queued; the check below it shows only the overwrite question was asked.
    rt::MsgBoxAnswerer answers(std::vector<int>{answer});
    forms::DialogAnswerer dialogs({fixture.designs() + u'/' + typed + QStringLiteral(".grd")});
    gGrid->SaveDelete(gGrid->gdSave());
    QCOMPARE(answers.log().size(), std::size_t(1));
    QCOMPARE(answers.log().front().title, QStringLiteral("Overwrite Warning"));
    QCOMPARE(answers.log().front().text, QStringLiteral("Do you want to overwrite this file?\r\n\r\n") +
                                             fixture.designs() + u'/' + typed + QStringLiteral(".grd"));
    QCOMPARE(w->cboGame->ListCount(), 3); // listed once either way
    // The file written over keeps its name.
    QCOMPARE(rt::listFiles(fixture.designs(), QStringLiteral("*.grd")).size(), 2);
    // With No the board stays the unsaved design "Custom". With Yes the file holds the board as it
    // stands, all opaque here, and the list selects the overwritten design.
    if (answer == rt::vbNo) {
        QCOMPARE(bytes(QStringLiteral("Cross.grd")), before);
        QCOMPARE(w->cboGame->Text(), QStringLiteral("Custom"));
    } else {
        QCOMPARE(bytes(QStringLiteral("Cross.grd")), QByteArray(100, '0') + "\r\n");
        QCOMPARE(w->cboGame->Text(), QStringLiteral("Cross"));
    }
}

void tst_Designs::failedSaveKeepsTheFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("over a design") << "Cross";
    QTest::newRow("a new design") << "Mine";
}

void tst_Designs::failedSaveKeepsTheFolder()
{
    QFETCH(QString, typed);
    // Sorted so the later comparison does not depend on the order the listing returns.
    QStringList folder = rt::listFiles(fixture.designs(), QStringLiteral("*"));
    folder.sort();
    const QByteArray before = bytes(QStringLiteral("Cross.grd"));
    // The disk is full while the design is written, and has room again for its report.
    std::optional<FullDisk> full;
    // Answers Yes to the overwrite question so the write is attempted. Any other box is taken as
    // the error report and frees the disk first, so the report and its log have room.
    rt::MsgBoxAnswerer answers([&](const rt::MsgBoxRecord& box) {
        if (box.title == QStringLiteral("Overwrite Warning")) return int(rt::vbYes);
        full.reset();
        return 0;
    });
    // Typed without an extension.
    forms::DialogAnswerer dialogs({fixture.designs() + u'/' + typed});
    full.emplace();
    gGrid->SaveDelete(gGrid->gdSave());
    // Also frees the disk when no error box was shown.
    full.reset();
    // Every file as it was, none added: the old design whole, no empty new one.
    QStringList after = rt::listFiles(fixture.designs(), QStringLiteral("*"));
    after.sort();
    QCOMPARE(after, folder);
    QCOMPARE(bytes(QStringLiteral("Cross.grd")), before);
    // Reported (the log, on the full disk, adds a box of its own).
    QVERIFY(errorBoxes(answers) >= 1);
    QCOMPARE(w->cboGame->ListCount(), 3);
}

void tst_Designs::saveAsCustomWritesNothing()
{
    // No box, no file under the typed name with ".grd", and the list keeps its three entries.
    forms::DialogAnswerer dialogs({fixture.designs() + QStringLiteral("/Custom.old")});
    gGrid->SaveDelete(gGrid->gdSave());
    QVERIFY(!QFile::exists(fixture.designs() + QStringLiteral("/Custom.old.grd")));
    QCOMPARE(boxes->log().size(), std::size_t(0));
    QCOMPARE(w->cboGame->ListCount(), 3);
}

void tst_Designs::unsavableNameRefused_data()
{
    // typed is the name returned by the save dialog, relative to the designs folder.
    QTest::addColumn<QString>("typed"); // in the designs folder
    QTest::addColumn<QString>("folder"); // made there first
    QTest::addColumn<QString>("reason");
    const QString backslash = QStringLiteral("The name of a design or of its folder cannot hold \"\\\".");
    QTest::newRow("a backslash") << "back\\slash" << "" << backslash;
    QTest::newRow("a leading backslash") << "\\slash.grd" << "" << backslash;
    QTest::newRow("a trailing backslash") << "slash\\" << "" << backslash;
    // Read as a path, it would be a design in that folder, written over.
    QTest::newRow("a backslash, a folder of that name") << "back\\slash" << "back" << backslash;
    QTest::newRow("a folder that does not exist") << "nowhere/Mine" << ""
                                                  << "The folder of this design does not exist.";
}

void tst_Designs::unsavableNameRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    // The folder holds a slash.grd, so reading the backslash as a separator would hit an existing
    // file. The snapshot below includes that file, so writing over it would show.
    if (!folder.isEmpty()) {
        QVERIFY(QDir(fixture.designs()).mkdir(folder));
        writeBytes(folder + QStringLiteral("/slash.grd"), QByteArray(100, '1') + "\r\n");
    }
    const QMap<QString, QByteArray> files = designFiles();
    w->tabMode->setTab(1);
    const QStringList list = designList();
    const QString chosen = fixture.designs() + u'/' + typed;
    forms::DialogAnswerer dialogs({chosen});
    // A Yes is queued so an overwrite question, if one were asked, would be answered and would
    // show as a second box.
    rt::MsgBoxAnswerer answers(std::vector<int>{rt::vbYes});
    w->cmdSave->setValue(true);
    // Said plainly, as the player chose it; nothing asked, nothing written, the list as it was.
    QCOMPARE(answers.log().size(), std::size_t(1));
    QCOMPARE(answers.log().front().title, QStringLiteral("Design Not Saved"));
    QCOMPARE(answers.log().front().icon, int(rt::vbInformation));
    QCOMPARE(answers.log().front().text,
             reason + QStringLiteral("\r\n\r\n") + chosen + (typed.endsWith(QStringLiteral(".grd")) ? "" : ".grd"));
    QCOMPARE(designFiles(), files);
    QCOMPARE(designList(), list);
    // An empty log means no error was reported besides the information box.
    QCOMPARE(fixture.log(), QString());
}

void tst_Designs::loadDesignText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("transparent");
    // Each row gives the file's bytes and the transparency expected after loading. Boxes beyond
    // the text read as opaque; a character other than '1' reads as '0'; a second line is ignored.
    QTest::newRow("without a line end") << QByteArray(100, '1') << QString(100, u'1');
    QTest::newRow("only a line end") << QByteArray("\r\n") << QString(100, u'0');
    QTest::newRow("40 characters") << QByteArray(40, '1') + "\r\n" << QString(40, u'1') + QString(60, u'0');
    QTest::newRow("other characters, a second line")
        << QByteArray("1x").append(QByteArray(98, '1')).append("\r\n0000\r\n") << QStringLiteral("10") + QString(98, u'1');
}

void tst_Designs::loadDesignText()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, transparent);
    writeBytes(QStringLiteral("Heart.grd"), content);
    QString design = QStringLiteral("Heart");
    QString picture;
    // The third argument loads the named design without the open dialog (cancelledDialog shows the
    // dialog when it is left out). An empty picture name loads no picture.
    gGrid->Load(design, picture, true);
    QCOMPARE(transparency(), transparent);
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Heart"));
    QCOMPARE(errorBoxes(*boxes), 0);
}

void tst_Designs::loadMissingFiles()
{
    QString design = QStringLiteral("Nowhere");
    QString picture = QStringLiteral("Dove");
    gGrid->Load(design, picture, true);
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(boxes->log().back().title, QStringLiteral("Load unsuccessfull"));
    QCOMPARE(boxes->log().back().icon, int(rt::vbInformation));
    // Load writes the path it tried back into design, with backslashes.
    QVERIFY(design.endsWith(QStringLiteral("Custom Grids\\Nowhere.grd")));
    // The player reads the path in the system's own form, one separator throughout.
    QCOMPARE(boxes->log().back().text,
             QStringLiteral("Unable to locate file.\r\n\r\n") + fixture.designs() + QStringLiteral("/Nowhere.grd"));
    QCOMPARE(w->cboPicture->Text(), QStringLiteral("Cross")); // no picture loaded

    // A missing picture leaves the one shown.
    QFile::remove(fixture.designs() + QStringLiteral("/Dove.bmp"));
    w->cboPicture->setListIndex(1);
    QCOMPARE(boxes->log().back().text.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Unable to locate picture file."));
    // The pixel keeps the colour of the picture already shown.
    QCOMPARE(w->picBackground->Picture().toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(errorBoxes(*boxes), 0);
}

void tst_Designs::failedLoadIsReported_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("numberOneHeld");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");
    // FileHandle is the file number the design was opened with.
    QTest::addColumn<QString>("fileHandle"); // the design file's number; 0 when none was opened
    QTest::addColumn<QString>("closeFlag");  // the design file open when the load failed
    QTest::newRow("design read, then no bitmap")
        << "Cross" << "Broken" << false << "LoadPicture" << "481:  Invalid picture" << "1" << "False";
    QTest::newRow("design read, number 1 held, then no bitmap")
        << "Cross" << "Broken" << true << "LoadPicture" << "481:  Invalid picture" << "2" << "False";
    QTest::newRow("no design, no bitmap") << "" << "Broken" << false << "LoadPicture" << "481:  Invalid picture"
                                          << "0" << "False";
}

void tst_Designs::failedLoadIsReported()
{
    QFETCH(QString, design);
    QFETCH(QString, picture);
    QFETCH(bool, numberOneHeld);
    QFETCH(QString, source);
    QFETCH(QString, error);
    QFETCH(QString, fileHandle);
    QFETCH(QString, closeFlag);
    // Text under a bitmap's name, so loading it as a picture fails.
    rt::writeText(fixture.designs() + QStringLiteral("/Broken.bmp"), QStringLiteral("no bitmap"));
    rt::TextFile held;
    // Holds file number 1 for the whole test, so the next free number is 2.
    if (numberOneHeld) held.open(fixture.path(QStringLiteral("held.txt")), rt::TextFile::Append, 1);
    gGrid->Load(design, picture, true);
    QCOMPARE(errorBoxes(*boxes), 1);
    const QStringList report = fixture.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(report.value(0), source + QStringLiteral(".Wordglen.clsGrid.Load 1.00"));
    QCOMPARE(report.value(2), error);
    QStringList names;
    QMap<QString, QString> values;
    for (const QString& line : report.mid(3)) {
        names << line.section(QStringLiteral(" = "), 0, 0).trimmed();
        values[names.last()] = line.section(QStringLiteral(" = "), 1);
    }
    QCOMPARE(names, (QStringList{"PictureFileName", "GridFileName", "FileHandle", "GridData", "CloseFlag", "ExitFlag"}));
    QCOMPARE(values["FileHandle"], fileHandle);
    QCOMPARE(values["CloseFlag"], closeFlag);
    // The design file is closed again.
    QCOMPARE(rt::FreeFile(), int16_t(numberOneHeld ? 2 : 1));
}

void tst_Designs::unreadableDesign_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray(40, '1');
}

void tst_Designs::unreadableDesign()
{
    QFETCH(QByteArray, content);
    writeBytes(QStringLiteral("Mine.grd"), content);
    // Loading Cross without a picture first gives a known board to compare against after the
    // failed load.
    QString cross = QStringLiteral("Cross");
    QString none;
    gGrid->Load(cross, none, true);
    const QString board = transparency();
    QString design = QStringLiteral("Mine");
    QString picture = QStringLiteral("Dove");
    // Mine.grd is empty or shorter than 100 marks, and Dove is named so the test can see that no
    // picture follows.
    gGrid->Load(design, picture, true);
    // Said plainly, naming the file; the board keeps its design, no picture is loaded.
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(boxes->log().back().title, QStringLiteral("Load unsuccessfull"));
    QCOMPARE(boxes->log().back().icon, int(rt::vbInformation));
    QCOMPARE(boxes->log().back().text, QStringLiteral("Unable to read file: it is empty or cut short.\r\n\r\n") +
                                           fixture.designs() + QStringLiteral("/Mine.grd"));
    QCOMPARE(transparency(), board);
    QCOMPARE(w->cboPicture->Text(), QStringLiteral("Cross"));
    // The unreadable file is an information box, not an error report.
    QCOMPARE(fixture.log(), QString());
}

void tst_Designs::cancelledDialog()
{
    // std::nullopt answers the dialog as cancelled.
    forms::DialogAnswerer dialogs({std::nullopt});
    QString design = QStringLiteral("Cross");
    QString picture = QStringLiteral("Cross");
    const QString before = transparency();
    // Without the third argument Load shows the open dialog, proposing "Cross.grd".
    gGrid->Load(design, picture);
    QCOMPARE(dialogs.log().size(), std::size_t(1));
    QCOMPARE(dialogs.log().front().title, QStringLiteral("Open Game Grid"));
    QCOMPARE(dialogs.log().front().fileName, QStringLiteral("Cross.grd"));
    QCOMPARE(transparency(), before);
    QCOMPARE(boxes->log().size(), std::size_t(0));
}

void tst_Designs::customFoundBesideLowerCaseNames_data()
{
    QTest::addColumn<QString>("name");
    // Both sort before "Custom" when letter case is ignored, as the list sorts.
    QTest::newRow("lower case") << QStringLiteral("angel");
    QTest::newRow("underscore") << QStringLiteral("_x");
}

void tst_Designs::customFoundBesideLowerCaseNames()
{
    QFETCH(QString, name);
    // The save dialog returns a new name that sorts ahead of "Custom".
    forms::DialogAnswerer dialogs({fixture.designs() + u'/' + name + QStringLiteral(".grd")});
    w->tabMode->setTab(1);
    w->cmdSave->setValue(true);
    QCOMPARE(w->cboGame->List(0), name);
    QCOMPARE(w->cboGame->Text(), name);
    // An edit makes the board the unsaved design again, and it plays as such.
    w->cmdInvert->setValue(true);
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Custom"));
    w->tabMode->setTab(0);
    QCOMPARE(w->pnlGameName->Caption(), QStringLiteral("Custom"));

    // The next start selects "Custom" beside that design.
    closeMainWindow();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    w = std::make_unique<frmMain>();
    QVERIFY(gGrid->Initialize(*w));
    QCOMPARE(w->cboGame->List(0), name);
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Custom"));
    QCOMPARE(w->pnlGameName->Caption(), QStringLiteral("Custom"));
    QCOMPARE(errorBoxes(*boxes), 0);
}

void tst_Designs::designerRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("duringBuild");
    // Each action runs twice: once during the build and once during play.
    for (const char* action : {"box click", "Clear", "Paint", "Invert", "Open", "Save", "design list", "picture list"}) {
        QTest::addRow("%s while the board is built", action) << QString::fromLatin1(action) << true;
        QTest::addRow("%s while the game is played", action) << QString::fromLatin1(action) << false;
    }
}

void tst_Designs::designerRefused()
{
    QFETCH(QString, action);
    QFETCH(bool, duringBuild);
    // A cancel for each dialog the designer might show.
    forms::DialogAnswerer dialogs({std::nullopt, std::nullopt});
    // Starting from Cross makes the design list action, which picks Heart, a visible change once
    // the designer acts.
    w->cboGame->setListIndex(entry(w->cboGame, QStringLiteral("Cross")));
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Cross"));
    bool refused = false;
    // Switches to the designer tab and compares its state before and after the action. No change
    // at all counts as refused.
    const auto tryTheDesigner = [&] {
        w->tabMode->setTab(1);
        const QString before = designerState(dialogs);
        designerAction(action);
        refused = designerState(dialogs) == before;
    };
    if (duringBuild) {
        // At a yield of the build (Exit disabled), not at the one of the translation's pick before it.
        QTimer building;
        // A zero interval fires at each turn of the event loop, so it runs inside startWordSearch
        // whenever the build yields. It acts once, at the first tick with Exit disabled, then
        // stops.
        connect(&building, &QTimer::timeout, [&] {
            if (w->cmdExit->Enabled()) return;
            building.stop();
            tryTheDesigner();
        });
        building.start(0);
        // With stopShowing set the clock starts at once, so the game is running when
        // startWordSearch returns.
        startWordSearch(*w, true);
    } else {
        startWordSearch(*w, true);
        tryTheDesigner();
    }
    QVERIFY(refused);
    // The refused action neither stopped the clock nor locked the word entry.
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY(w->txtWord->Enabled());
    QCOMPARE(w->cboGame->Text(), QStringLiteral("Cross"));

    // Once the game is over the designer acts again.
    w->cmdStop->setValue(true);
    const QString before = designerState(dialogs);
    designerAction(action);
    QVERIFY(designerState(dialogs) != before);
    QCOMPARE(errorBoxes(*boxes), 0);
}

QTEST_MAIN(tst_Designs)
#include "tst_Designs.moc"
