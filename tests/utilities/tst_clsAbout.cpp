/*
 * Drives the About box that clsAbout shows as a modal window. show() queues a zero-delay timer
 * before calling ShowAbout, so the inspection runs inside the modal loop, copies the layout and
 * captions into a shared AboutView, and then closes the box. The slots check that the box grows by
 * one row step for each added program while showing at most three rows, and that a second show
 * starts again from the design. They also check that the 1.0 interface reaches the same object,
 * how the box can be closed, and that releasing the object ends the window. cleanup() replaces
 * mAbout after each slot, so added programs never carry over.
 */
#include "LibraryCopy.h"
#include "WindowsTest.h"

#include <QScreen>
#include <cmath>
#include <QTimer>

#include <functional>

using namespace Utilities;

namespace {

// What the About box showed while it was up.
struct AboutView {
    // Stays false when the timer found no About box.
    bool shown = false;
    // Whether the box was still visible after the close action ran; closing() compares it.
    bool stillShownAfterClose = false;
    QString caption;
    // Window values in twips, read from the box's own properties.
    double top = 0, left = 0, height = 0;
    double infoHeight = 0, geographicTop = 0, distributeTop = 0, line3End = 0, line4End = 0;
    QStringList rows; // "name version" of each visible spare row
    // Caption of each named label, keyed by the label's name.
    QMap<QString, QString> captions;
};

// The top and left of a window centred on the screen at its design size.
double centred(double screenPixels, double designTwips)
{
    // Converts pixels to twips at 15 per pixel, halves the difference from the design size and
    // rounds to whole pixels: a 1080-pixel height gives (16200 - 5100) / 2 = 5550 twips, which is
    // 370 pixels exactly, so 5550.
    return qRound(std::abs(screenPixels * 15 - designTwips) / 2 / 15) * 15.0;
}

} // namespace

class TestClsAbout : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void growsWithAddedPrograms_data();
    void growsWithAddedPrograms();
    void showsProgramServerAndMaker();
    void secondShowStartsFromTheDesign();
    void olderIdentityIsTheSameObject();
    void closing_data();
    void closing();
    void releaseEndsTheWindow();

private:
    // Runs ShowAbout; while the modal box is up, reads it, then `close` ends it
    // (by default its Exit button).
    template <class I>
    AboutView show(I* about, const QString& name = QStringLiteral("Wordglen"),
                   const QString& version = QStringLiteral("1.00.008"),
                   std::function<void(QWidget*)> close = {});
    // Copies first because AddProgramVersion takes its arguments by pointer.
    void add(const QString& name, const QString& version)
    {
        QString n = name, v = version;
        com::check(mAbout->AddProgramVersion(&n, &v));
    }

    LibraryCopy mCopy;
    // Declared after mCopy, so the copy has set the program folder before this object is created.
    com::Ptr<_clsAbout> mAbout = create<_clsAbout>();
};

template <class I>
AboutView TestClsAbout::show(I* about, const QString& name, const QString& version,
                             std::function<void(QWidget*)> close)
{
    // Shared, so the timer's lambda and this function read and write one view.
    auto view = std::make_shared<AboutView>();
    // A zero-delay timer fires only once the modal loop inside ShowAbout processes events.
    QTimer::singleShot(0, this, [view, close] {
        QWidget* box = shownWindow(QStringLiteral("frmAbout"));
        // With no box to read, the lambda still hides any modal widget, so ShowAbout can return.
        if (!box) {
            // Never leave a modal loop running.
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
            return;
        }
        view->shown = true;
        view->caption = box->windowTitle();
        view->top = box->property("Top").toDouble();
        view->left = box->property("Left").toDouble();
        view->height = box->property("Height").toDouble();
        view->infoHeight = read(box, "pnlInfo", "Height").toDouble();
        view->geographicTop = read(box, "pnlGeographic", "Top").toDouble();
        view->distributeTop = read(box, "lblDistribute", "Top").toDouble();
        view->line3End = readGraphic(box, "Line3", "Y2").toDouble();
        view->line4End = readGraphic(box, "Line4", "Y2").toDouble();
        // Rows 3 to 5 are the spare rows; a row counts only when its name and its version are both
        // visible.
        for (int row = 3; row <= 5; ++row) {
            const QString prog = QStringLiteral("lblProg%1").arg(row);
            const QString ver = QStringLiteral("lblVersion%1").arg(row);
            if (read(box, prog, "Visible").toBool() && read(box, ver, "Visible").toBool())
                view->rows << read(box, prog, "Caption").toString() + u' ' + read(box, ver, "Caption").toString();
        }
        for (const char* label : {"lblProgramName", "lblProgramVersion", "lblServerName", "lblServerVersion",
                                  "lblAddress", "lblPhone", "lblEMail", "lblWebSite"})
            view->captions[QLatin1String(label)] = read(box, QLatin1String(label), "Caption").toString();
        if (close)
            close(box);
        else
            click(box, QStringLiteral("cmdExit"));
        view->stillShownAfterClose = box->isVisible();
        // A box that refused to close is unloaded, so later slots do not find it.
        if (box->isVisible()) QMetaObject::invokeMethod(box, "Unload");
    });
    QString n = name, v = version;
    com::check(about->ShowAbout(&n, &v));
    // If ShowAbout returned without a modal loop, the timer has not fired yet; this lets it run
    // before the view is read.
    QCoreApplication::processEvents(); // the inspection runs even when no box came up
    return *view;
}

void TestClsAbout::cleanup()
{
    // A fresh object for the next slot; flushDeletes then ends windows that unloaded themselves
    // through deleteLater.
    mAbout = create<_clsAbout>();
    flushDeletes();
}

void TestClsAbout::growsWithAddedPrograms_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("versionReadAfterAdding");
    QTest::addColumn<int>("grownRows");
    QTest::addColumn<QStringList>("rows");
    // grownRows is how far the box grows and rows is what shows: four programs grow it by four
    // steps but only three spare rows exist, and reading VersionInt after adding empties the list.
    QTest::newRow("none") << 0 << false << 0 << QStringList();
    QTest::newRow("one") << 1 << false << 1 << QStringList{"Prog1 1.00.001"};
    QTest::newRow("four: three rows, grown by four")
        << 4 << false << 4 << QStringList{"Prog1 1.00.001", "Prog2 1.00.002", "Prog3 1.00.003"};
    QTest::newRow("VersionInt read after adding empties the list") << 2 << true << 0 << QStringList();
}

void TestClsAbout::growsWithAddedPrograms()
{
    QFETCH(int, added);
    QFETCH(bool, versionReadAfterAdding);
    QFETCH(int, grownRows);
    QFETCH(QStringList, rows);
    for (int i = 1; i <= added; ++i) add(QStringLiteral("Prog%1").arg(i), QStringLiteral("1.00.00%1").arg(i));
    if (versionReadAfterAdding) {
        int16_t version = 0;
        com::check(mAbout->get_VersionInt(&version));
    }

    const AboutView view = show(mAbout.get());
    QVERIFY(view.shown);
    // Each row adds 255 twips: one added program gives 5100 + 255 = 5355.
    QCOMPARE(view.height, 5100.0 + 255 * grownRows);
    // 17 pixels per row equals 255 twips at 15 twips per pixel.
    QCOMPARE(view.infoHeight, 337.0 + 17 * grownRows); // pixels: the window's scale
    QCOMPARE(view.geographicTop, 1425.0 + 255 * grownRows); // twips inside the panel
    QCOMPARE(view.distributeTop, 3600.0 + 255 * grownRows);
    QCOMPARE(view.line3End, 910.0 + 255 * grownRows);
    QCOMPARE(view.line4End, 910.0 + 255 * grownRows);
    QCOMPARE(view.rows, rows);
    // Centred at its design size; a grown box grows downward.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Placed from the design height of 5100 even when the box has grown.
    QCOMPARE(view.top, centred(screen.height(), 5100));
    QCOMPARE(view.left, centred(screen.width(), 5580));
}

void TestClsAbout::showsProgramServerAndMaker()
{
    const AboutView view = show(mAbout.get(), QStringLiteral("Wordglen"), QStringLiteral("1.00.008"));
    QCOMPARE(view.caption, QStringLiteral("About Wordglen"));
    QCOMPARE(view.captions["lblProgramName"], QStringLiteral("Wordglen"));
    QCOMPARE(view.captions["lblProgramVersion"], QStringLiteral("1.00.008"));
    QCOMPARE(view.captions["lblServerName"], QStringLiteral("Utilities"));
    // The server's version, not the program version passed to ShowAbout.
    QCOMPARE(view.captions["lblServerVersion"], QStringLiteral("1.00.009"));

    // The maker's details must match what clsServerInfo returns.
    com::Ptr<_clsServerInfo> info = create<_clsServerInfo>();
    QString value;
    com::check(info->get_Address(&value));
    QCOMPARE(view.captions["lblAddress"], value);
    com::check(info->get_Phone(&value));
    QCOMPARE(view.captions["lblPhone"], value);
    com::check(info->get_Email(&value));
    QCOMPARE(view.captions["lblEMail"], value);
    com::check(info->get_WebSite(&value));
    QCOMPARE(view.captions["lblWebSite"], value);
}

void TestClsAbout::secondShowStartsFromTheDesign()
{
    add(QStringLiteral("Prog1"), QStringLiteral("1.00.001"));
    show(mAbout.get(), QStringLiteral("First"));
    const AboutView again = show(mAbout.get(), QStringLiteral("Second"));
    QCOMPARE(again.caption, QStringLiteral("About Second"));
    // One row of growth, not two: the second show starts from the design rather than from the
    // grown box.
    QCOMPARE(again.height, 5100.0 + 255);
    QCOMPARE(again.geographicTop, 1425.0 + 255);
    QCOMPARE(again.rows, QStringList{"Prog1 1.00.001"});
}

void TestClsAbout::olderIdentityIsTheSameObject()
{
    // Created directly under the 1.0 interface rather than queried.
    com::Ptr<_clsAbout_1_0> older = com::CreateObject<_clsAbout_1_0>(CLSID_clsAbout, IID_clsAbout_1_0);
    int16_t version = 0;
    com::check(older->get_VersionInt(&version));
    QCOMPARE(version, int16_t(101));
    QString text;
    com::check(older->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.01"));
    QCOMPARE(show(older.get()).caption, QStringLiteral("About Wordglen"));

    // The current interface of that object: its rows show through the older one.
    com::Ptr<_clsAbout> current = older.query<_clsAbout>();
    QVERIFY(current);
    // Same IUnknown pointer, so the two interfaces belong to one object.
    QCOMPARE(current.query<com::IUnknown>().get(), older.query<com::IUnknown>().get());
    QString name = QStringLiteral("Extra"), extraVersion = QStringLiteral("2.00");
    com::check(current->AddProgramVersion(&name, &extraVersion));
    // The program added through the current interface shows through the older one, so both share
    // one object's state.
    QCOMPARE(show(older.get()).rows, QStringList{"Extra 2.00"});
}

void TestClsAbout::closing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("exitEnabled");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Exit button") << false << true << true;
    QTest::newRow("close box acts as Exit") << true << true << true;
    // The close box is refused while Exit is disabled.
    QTest::newRow("close box refused while Exit is disabled") << true << false << false;
}

void TestClsAbout::closing()
{
    QFETCH(bool, closeBox);
    QFETCH(bool, exitEnabled);
    QFETCH(bool, closes);
    const AboutView view = show(mAbout.get(), QStringLiteral("Wordglen"), QStringLiteral("1.00.008"),
                                [&](QWidget* box) {
                                    // Exit's Enabled state is set before the close action, so the
                                    // close box can follow it.
                                    control(box, QStringLiteral("cmdExit"))->setProperty("Enabled", exitEnabled);
                                    if (closeBox)
                                        box->close();
                                    else
                                        click(box, QStringLiteral("cmdExit"));
                                });
    QVERIFY(view.shown);
    QCOMPARE(view.stillShownAfterClose, !closes);
}

void TestClsAbout::releaseEndsTheWindow()
{
    QVERIFY(show(mAbout.get()).shown);
    // Releasing the last reference ends the window; flushDeletes completes any deleteLater still
    // pending.
    mAbout.reset();
    flushDeletes();
    // No frmAbout may remain as a top-level widget at all, hidden or shown.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QLatin1String("frmAbout"));
}

QTEST_MAIN(TestClsAbout)
#include "tst_clsAbout.moc"
