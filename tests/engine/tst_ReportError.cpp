// The program's reports of errors that its own event handlers raise while a
// library member yields to the event loop: a board build's MultiTask, the
// speed measurement, the load of a message window. They name the program as
// the errors' source, as the handler's report does at any other time.
#include <QTimer>

#include "GameFixture.h"

using LibraryYield = std::function<void(frmMain&)>;
Q_DECLARE_METATYPE(LibraryYield)

class tst_ReportError : public GameTest {
    Q_OBJECT

private slots:
    void init() { openMainWindow(1); }
    void cleanup();

    void handlerErrorWhileTheLibraryYields_data();
    void handlerErrorWhileTheLibraryYields();
};

void tst_ReportError::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMessage") && window->isVisible())
            QMetaObject::invokeMethod(window, "Unload");
    closeMainWindow();
}

void tst_ReportError::handlerErrorWhileTheLibraryYields_data()
{
    QTest::addColumn<LibraryYield>("yield");
    QTest::newRow("a board build's step") << LibraryYield([](frmMain&) {
        const auto tasks = com::CreateObject<Utilities::_clsMultiTask>(Utilities::CLSID_clsMultiTask);
        bool started = false;
        com::check(tasks->StartMultiTasking(int16_t(1), &started));
        bool running = false;
        com::check(tasks->MultiTask(int16_t(1), &running));
        QVERIFY(running);
    });
    QTest::newRow("the speed measurement") << LibraryYield([](frmMain& w) {
        const auto speed = com::CreateObject<Utilities::_clsComputerSpeed>(Utilities::CLSID_clsComputerSpeed);
        int32_t measured = 0;
        com::check(speed->GetComputerSpeed(&w, w.StopWatch, &measured));
        QVERIFY(measured > 0);
    });
    QTest::newRow("a message window opening") << LibraryYield([](frmMain& w) { w.cmdMessage(1)->setValue(true); });
}

void tst_ReportError::handlerErrorWhileTheLibraryYields()
{
    QFETCH(LibraryYield, yield);
    // The player picks a missed word that has no path, which the bonus
    // account reports (error 91); the event waits for the library's yield.
    bool handled = false;
    QTimer::singleShot(0, w.get(), [this, &handled] {
        w->lstWordsNotFound->AddItem(QStringLiteral("LOST"));
        w->lstWordsNotFound->setListIndex(0);
        w->StopWatch->setEnabled(false); // as its tick does: a measurement ends
        handled = true;
    });
    yield(*w);
    QVERIFY(handled);
    QCOMPARE(errorBoxes(*boxes), 1);
    const QStringList report = fixture.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(report.value(0), QStringLiteral("Wordglen.Wordglen.clsBonus.BuyLetter 1.00"));
    QCOMPARE(report.value(2), QStringLiteral("91:  Object variable or With block variable not set"));
}

QTEST_MAIN(tst_ReportError)
#include "tst_ReportError.moc"
