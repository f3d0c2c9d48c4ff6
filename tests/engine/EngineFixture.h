#pragma once
// The engine's test bench: a program folder of its own (a copy of the
// library, a fixture Bibles.mdb made from the schema, a small "Custom Grids"
// folder, the settings and the logs), a main window with the real controls
// the engine drives and the main window's handlers that run the engine, and
// the engine's private members for the checks.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include "Client.h"
#include "DBEngine.h"
#include "Files.h"
#include "Forms.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "Program.h"
#include "Registry.h"
#include "Schema.h"
#include "Settings.h"
#include "clsGrid.h"
#include "modMain.h"

Q_DECLARE_METATYPE(rt::Variant)

struct clsGridTestAccess {
    static BoardArray<QString>& Letters(clsGrid& g) { return g.Letters; }
    static BoardArray<bool>& BoxVisible(clsGrid& g) { return g.BoxVisible; }
    static BoardArray<bool>& BoxHighlight(clsGrid& g) { return g.BoxHighlight; }
    static BoardArray<bool>& BoxTransparent(clsGrid& g) { return g.BoxTransparent; }
    static BoardArray<int16_t>& BoxUsage(clsGrid& g) { return g.BoxUsage; }
    static std::array<int16_t, 27>& Distribution(clsGrid& g) { return g.Distribution; }
    static float MaxFrequency(clsGrid& g) { return g.MaxFrequency; }
    static int32_t MaxBuildEffort(clsGrid& g) { return g.MaxBuildEffort; }
    static QStringList& BibleAbbreviations(clsGrid& g) { return g.BibleAbbreviations; }
    static QStringList& ScriptureWords(clsGrid& g) { return g.ScriptureWords; }
    static QStringList& ScriptureWordsPunct(clsGrid& g) { return g.ScriptureWordsPunct; }
    static QString& MessageCell(clsGrid& g, int index, int cell) { return g.MessageCell(index, cell); }
    static QString RandomLetter(clsGrid& g, bool reset) { return g.RandomLetter(reset); }
    static int32_t SearchTreeSize(clsGrid& g, int16_t length, bool start, bool four)
    {
        return g.SearchTreeSize(length, start, four);
    }
    static void GridLine(clsGrid& g, int16_t row, int16_t alignment, bool blank, const QString& text,
                         BoardArray<QString>& letters, BoardArray<bool>& flags)
    {
        g.GridLine(row, alignment, blank, text, letters, flags);
    }
    static void MemorizeGetVerseWords(clsGrid& g, const QString& text) { g.MemorizeGetVerseWords(text); }
    static void StoreLoadGridMessage(clsGrid& g, const QString& text, int16_t index)
    {
        g.StoreLoadGridMessage(text, index);
    }
    static void DisplayLoadGridMessage(clsGrid& g, int16_t index, int16_t alignment, bool blank, int16_t step,
                                       int16_t line, BoardArray<QString>& letters, BoardArray<bool>& flags)
    {
        g.DisplayLoadGridMessage(index, alignment, blank, step, line, letters, flags);
    }
    static void DissolveLoadGridMessage(clsGrid& g, int16_t alignment, int16_t index)
    {
        g.DissolveLoadGridMessage(alignment, index);
    }
    static void InitLoadGridMessages(clsGrid& g) { g.InitLoadGridMessages(); }
    static void setGameSelected(clsGrid& g, int16_t game) { g.mGameSelected = game; }
};
using G = clsGridTestAccess;

// The book-selection window as the engine sees it: it counts the presses of
// its extraction button and what ExtractWords said at each.
class TestSelectBooks : public forms::Form, public SelectBooksWindow {
public:
    TestSelectBooks()
    {
        setObjectName(QStringLiteral("frmSelectBooks"));
        cmdExtract = new forms::SSCommand(this, QStringLiteral("cmdExtract"));
        QObject::connect(cmdExtract, &forms::SSCommand::Click, [this] {
            extractRequests.append(ExtractWords);
            ExtractWords = false;
        });
    }
    QList<bool> extractRequests;
};

// The main window's controls that the engine drives, at their places, and
// the handlers of the translation and picture lists and of the tabs that
// call the engine back. The design list has no handler here: the tests of
// designs run the program's own window and its handler.
class TestMainWindow : public forms::Form, public MainWindow {
public:
    TestMainWindow()
    {
        using namespace forms;
        setObjectName(QStringLiteral("frmMain"));
        setScaleMode(vbPixels);
        setWidth(7290);
        setHeight(6570);
        auto* grid = new SSPanel(this, QStringLiteral("pnlGridPanel"));
        grid->place(75, 75, 4425, 4425);
        pnlGridPanel = grid;
        picBackground = new PictureBox(grid, QStringLiteral("picBackground"));
        picBackground->place(45, 45, 4335, 4335);
        picBackground->setBorderStyle(0);
        picBackground->setScaleMode(vbPixels);
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 10; ++x) {
                auto* box = cmdBox.add(new SSCommand(picBackground, QStringLiteral("cmdBox"), (y - 1) * 10 + x));
                box->place(360 + 360 * (x - 1), 360 + 360 * (y - 1), 375, 375);
                box->setCaption(QStringLiteral("A"));
            }
        pnlMessage = new SSPanel(picBackground, QStringLiteral("pnlMessage"));
        pnlMessage->place(1560, 15, 1215, 315);
        pnlMessage->setVisible(false);
        pnlBonusScore = new SSPanel(this, QStringLiteral("pnlBonusScore"));
        pnlBonusScore->setVisible(false);
        txtWord = new TextBox(this, QStringLiteral("txtWord"));
        lblScore = new Label(this, QStringLiteral("lblScore"));
        lblScore->setCaption(QStringLiteral("0"));
        tabMode = new SSTab(this, QStringLiteral("tabMode"));
        tabMode->place(4680, 120, 2535, 4335);
        tabMode->setTabs(3);
        pnlGameName = new SSPanel(tabMode->page(0), QStringLiteral("pnlGameName"));
        cboBibleVersion = new ComboBox(tabMode->page(0), QStringLiteral("cboBibleVersion"));
        cboGame = new ComboBox(tabMode->page(1), QStringLiteral("cboGame"));
        cboGame->setSorted(true);
        cboPicture = new ComboBox(tabMode->page(1), QStringLiteral("cboPicture"));
        cboPicture->setSorted(true);
        StopWatch = new Timer(this, QStringLiteral("StopWatch"));
        StopWatch->setEnabled(false);
        StopWatch->setInterval(5000);
        CommonDialog1 = new CommonDialog(this, QStringLiteral("CommonDialog1"));
        picClip = new PictureClip(this, QStringLiteral("picClip"));
        picClip->setRows(12);
        picClip->setCols(12);
        QImage stored(289, 289, QImage::Format_RGB32);
        stored.fill(Qt::darkGreen);
        picClip->setPicture(QPixmap::fromImage(stored));

        QObject::connect(cboBibleVersion, &ComboBox::Click, [] { gGrid->InitGridProperties(); });
        QObject::connect(cboPicture, &ComboBox::Click, [this] {
            QString design;
            QString picture = cboPicture->Text();
            gGrid->Load(design, picture, true);
        });
        QObject::connect(tabMode, &SSTab::Click, [](int) { gGrid->TabChange(); });
        // The speed measurement counts until the stopwatch turns itself off.
        QObject::connect(StopWatch, &Timer::Tick, [this] { StopWatch->setEnabled(false); });
    }

    forms::Form& window() override { return *this; }
    void cmdBox_Click(int) override {}
    void cmdOK_Click() override {}
    void picBackground_MouseDown(int16_t, int16_t, float, float) override {}
    forms::Form& frmSelectBooks() override { return books; }

    TestSelectBooks books;
};

// The program folder of one test executable, and a runtime folder of its
// own: the main window's start takes the program's one-instance lock there,
// so a second run of the same test (another checkout, another build) never
// finds it held.
class EngineFixture {
public:
    EngineFixture()
    {
        QVERIFY2(mFolder.isValid(), "no temporary folder");
        QVERIFY(QDir().mkdir(path(QStringLiteral("run"))));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("run")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path(QStringLiteral("run"))));
        QVERIFY2(QFile::copy(QStringLiteral(UTILITIES_LIBRARY), path(QStringLiteral("libutilities.so"))),
                 UTILITIES_LIBRARY);
        com::setRegistryFolder(mFolder.path());
        com::setFallbackLibrary(QStringLiteral("libutilities.so"));
        rt::setProgramFolder(mFolder.path());
        rt::setSettingsFolder(path(QStringLiteral("settings")));
        gErrorLogFile = path(QStringLiteral("Wordglen.txt"));
    }

    // Lets go of the lock before its folder goes.
    ~EngineFixture() { rt::setInstanceLockFile(QString()); }

    QString path(const QString& name) const { return mFolder.filePath(name); }
    QString designs() const { return path(QStringLiteral("Custom Grids")); }

    // A fresh database with KJV (a letter distribution whose largest step,
    // E, is 1270) and WEB (every letter an A); the designs folder holding
    // Cross and Heart with the pictures Cross and Dove; no settings, no log.
    void reset()
    {
        gGrid.reset();
        // A main window that ended its start has closed the database already.
        if (gDatabaseOpen) rt::resumeNext([] { gDatabase.Close(); });
        gDatabaseOpen = false;
        QFile::remove(path(QStringLiteral("Bibles.mdb")));
        QFile::remove(gErrorLogFile);
        QDir(path(QStringLiteral("settings"))).removeRecursively();
        QDir(designs()).removeRecursively();
        QVERIFY(QDir().mkpath(designs()));
        QString sql = schema::commonSql() + schema::translationSql(QStringLiteral("KJV")) +
                      schema::translationSql(QStringLiteral("WEB")) +
                      QStringLiteral("INSERT INTO Bibles VALUES ('King James Version', 'KJV'), "
                                     "('World English Bible', 'WEB');");
        const int steps[26] = {800, 150, 300, 400, 1270, 200, 200, 600, 700, 20, 80, 400, 250,
                               700, 750, 200, 10, 600, 650, 900, 280, 100, 200, 20, 200, 20};
        int sum = 0;
        for (int step : steps) {
            sum += step;
            sql += QStringLiteral("INSERT INTO \"KJV-Histogram\" VALUES (%1);").arg(sum);
            sql += QStringLiteral("INSERT INTO \"WEB-Histogram\" VALUES (10000);");
        }
        execute(sql);
        writeDesign(QStringLiteral("Cross.grd"), QStringLiteral("1").repeated(10) + QStringLiteral("0").repeated(90));
        writeDesign(QStringLiteral("Heart.grd"), QStringLiteral("0").repeated(100));
        writePicture(QStringLiteral("Cross.bmp"), Qt::red);
        writePicture(QStringLiteral("Dove.bmp"), Qt::blue);
        gDatabase = dao::OpenDatabase(path(QStringLiteral("Bibles.mdb")));
        gDatabaseOpen = true;
    }

    // Runs statements on the fixture database (closed for it when open).
    void execute(const QString& sql)
    {
        const bool wasOpen = gDatabaseOpen;
        if (wasOpen) gDatabase.Close();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(path(QStringLiteral("Bibles.mdb")).toUtf8().constData(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const QByteArray failure = message ? QByteArray(message) : QByteArray();
        sqlite3_free(message);
        sqlite3_close(db);
        QVERIFY2(rc == SQLITE_OK, failure.constData());
        if (wasOpen) gDatabase = dao::OpenDatabase(path(QStringLiteral("Bibles.mdb")));
    }

    void writeDesign(const QString& name, const QString& line)
    {
        rt::writeText(designs() + u'/' + name, line + QStringLiteral("\r\n"));
    }

    void writePicture(const QString& name, Qt::GlobalColor color)
    {
        QImage image(289, 289, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(designs() + u'/' + name, "BMP"));
    }

    // The options of a computer measured before: no speed question at start.
    static void storeMeasuredSpeed(const QString& speed = QStringLiteral("131000"))
    {
        rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("ComputerSpeed"),
                        speed);
    }

    QString log() const { return rt::fileExists(gErrorLogFile) ? rt::readText(gErrorLogFile) : QString(); }

private:
    QTemporaryDir mFolder;
};

// The title of the error boxes that clsSupport.ErrorHandler shows.
inline const QString kErrorBoxTitle = QStringLiteral("Sorry.  An Unanticipated Error Has Occurred");

inline int errorBoxes(const rt::MsgBoxAnswerer& answerer)
{
    int n = 0;
    for (const rt::MsgBoxRecord& box : answerer.log())
        if (box.title == kErrorBoxTitle) ++n;
    return n;
}

// The captions of one row of boxes, joined.
inline QString boxRow(MainWindow& w, int y)
{
    QString row;
    for (int x = 1; x <= 10; ++x) row += w.cmdBox((y - 1) * 10 + x)->Caption();
    return row;
}

// One row of a letter array, joined (empty cells add nothing).
inline QString letterRow(const BoardArray<QString>& letters, int y)
{
    QString row;
    for (int x = 1; x <= 10; ++x) row += letters(x, y);
    return row;
}
