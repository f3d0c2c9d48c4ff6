// Board designs through the real file dialogs, answered at the folder they
// open: a design saved, listed, loaded, and still there after a restart; the
// lock of the dialogs' own settings that a killed run left.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include "MsgBox.h"
#include "ProgramFolder.h"

namespace {

// What a file dialog showed when it came up.
struct DialogSeen {
    QString title;
    QString folder;
    QString name;
};

// Answers the file dialogs that come up next, in order: each name is typed
// into the dialog and accepted, an empty one cancels it. After half a minute
// without a dialog the modal window is closed, so that a test fails instead
// of hanging.
class DialogTyper {
public:
    explicit DialogTyper(QStringList names) : mNames(std::move(names))
    {
        mDeadline = QDeadlineTimer(30000);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start(20);
    }

    const std::vector<DialogSeen>& seen() const { return mSeen; }

private:
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (!dialog || !dialog->isVisible() || dialog == mLast) continue;
            mLast = dialog;
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            mSeen.push_back({dialog->windowTitle(), dialog->directory().absolutePath(), edit ? edit->text() : QString()});
            const QString name = mNames.value(int(mSeen.size()) - 1);
            if (name.isEmpty() || !edit) {
                dialog->reject();
            } else {
                edit->setText(name);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
            mDeadline = QDeadlineTimer(30000);
            if (mSeen.size() == std::size_t(mNames.size())) mTimer.stop();
            return;
        }
        if (mDeadline.hasExpired()) {
            mTimer.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
        }
    }

    QStringList mNames;
    std::vector<DialogSeen> mSeen;
    QPointer<QFileDialog> mLast;
    QTimer mTimer;
    QDeadlineTimer mDeadline;
};

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The boxes out of the design (those that show a cell of the picture), as
// the design file writes them.
QByteArray shapeOf(frmMain& window)
{
    QByteArray marks;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) marks += window.cmdBox((y - 1) * 10 + x)->Picture().isNull() ? '0' : '1';
    return marks;
}

// Every file and folder under a folder, with its size.
QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        entries << it.next() + ':' + QString::number(it.fileInfo().size());
    entries.sort();
    return entries;
}

// The design list's entries and its text.
QStringList designList(frmMain& window)
{
    QStringList entries;
    for (int i = 0; i < window.cboGame->ListCount(); ++i) entries << window.cboGame->List(i);
    return entries << window.cboGame->Text();
}

// The texts of the boxes shown, for a failure message.
QString boxTexts(const rt::MsgBoxAnswerer& answerer)
{
    QStringList texts;
    for (const rt::MsgBoxRecord& box : answerer.log()) texts << box.title + ": " + box.text;
    return texts.join("; ");
}

} // namespace

class TestDesignFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init() { mFolder->reset(); }
    void savedDesignStays();
    void wildcardNameDeletesNothing();
    void unsavableNameRefused_data();
    void unsavableNameRefused();
    void dialogSettingsLock_data();
    void dialogSettingsLock();

private:
    QString designs() const { return QFileInfo(mFolder->path("Custom Grids")).absoluteFilePath(); }
    std::unique_ptr<ProgramFolder> mFolder;
};

void TestDesignFiles::savedDesignStays()
{
    const QByteArray leftColumn = QByteArray(10, '1') + QByteArray(90, '0');
    rt::MsgBoxAnswerer boxes;
    {
        RunningProgram program;
        program->Show();
        program->tabMode->setTab(1);
        for (int y = 1; y <= 10; ++y) QTest::mouseClick(program->cmdBox((y - 1) * 10 + 1), Qt::LeftButton);
        QCOMPARE(shapeOf(program.window()), leftColumn);

        DialogTyper save({"MyHeart"});
        QTest::mouseClick(program->cmdSave, Qt::LeftButton);
        QCOMPARE(int(save.seen().size()), 1);
        QCOMPARE(save.seen()[0].title, QString("Save Game Grid As"));
        QCOMPARE(save.seen()[0].folder, designs());
        // Written in the designs folder, listed, selected and loaded back.
        QCOMPARE(bytesOf(designs() + "/MyHeart.grd"), leftColumn + "\r\n");
        QVERIFY(!QFile::exists(mFolder->path("MyHeart.grd")));
        QCOMPARE(program->cboGame->Text(), QString("MyHeart"));
        QCOMPARE(shapeOf(program.window()), leftColumn);

        // Loaded through the open dialog, which offers the design's own file.
        QTest::mouseClick(program->cmdPaint, Qt::LeftButton);
        QCOMPARE(shapeOf(program.window()), QByteArray(100, '0'));
        DialogTyper open({"MyHeart.grd", ""});
        QTest::mouseClick(program->cmdLoad, Qt::LeftButton);
        QCOMPARE(int(open.seen().size()), 2);
        QCOMPARE(open.seen()[0].title, QString("Open Game Grid"));
        QCOMPARE(open.seen()[0].folder, designs());
        QCOMPARE(open.seen()[1].title, QString("Open Picture"));
        QCOMPARE(open.seen()[1].folder, designs());
        QCOMPARE(shapeOf(program.window()), leftColumn);
        QCOMPARE(program->cboGame->Text(), QString("MyHeart"));
    }
    {
        RunningProgram program;
        const int listed = program->cboGame->ListCount();
        int at = -1;
        for (int i = 0; i < listed; ++i)
            if (program->cboGame->List(i) == "MyHeart") at = i;
        QVERIFY(at > 0);
        program->cboGame->setListIndex(at);
        QCOMPARE(shapeOf(program.window()), leftColumn);
    }
    QVERIFY2(boxes.log().empty(), qPrintable(boxTexts(boxes)));
}

void TestDesignFiles::wildcardNameDeletesNothing()
{
    const QByteArray cross = bytesOf(designs() + "/Cross.grd");
    QVERIFY(!cross.isEmpty());
    rt::MsgBoxAnswerer boxes;
    RunningProgram program;
    program->Show();
    program->tabMode->setTab(1);
    DialogTyper save({"Cros?"});
    QTest::mouseClick(program->cmdSave, Qt::LeftButton);
    QCOMPARE(int(save.seen().size()), 1);
    // No file of that name: nothing to overwrite, and Cross.grd stays.
    QVERIFY2(boxes.log().empty(), qPrintable(boxTexts(boxes)));
    QCOMPARE(bytesOf(designs() + "/Cross.grd"), cross);
    QCOMPARE(bytesOf(designs() + "/Cros?.grd"), QByteArray(100, '0') + "\r\n");
}

void TestDesignFiles::unsavableNameRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // The dialog takes a "\\" as part of the name: no folder "back" is meant.
    QTest::newRow("a backslash") << "back\\slash" << "The name of a design or of its folder cannot hold \"\\\".";
    QTest::newRow("a folder that does not exist") << "nowhere/Mine" << "The folder of this design does not exist.";
}

void TestDesignFiles::unsavableNameRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    const QStringList files = entriesUnder(designs());
    rt::MsgBoxAnswerer boxes;
    RunningProgram program;
    program->Show();
    program->tabMode->setTab(1);
    const QStringList list = designList(program.window());
    DialogTyper save({typed});
    QTest::mouseClick(program->cmdSave, Qt::LeftButton);
    QCOMPARE(int(save.seen().size()), 1);
    // Said plainly, naming the file as typed; nothing written, the list as it was.
    QCOMPARE(int(boxes.log().size()), 1);
    QCOMPARE(boxes.log().front().title, QString("Design Not Saved"));
    QCOMPARE(boxes.log().front().text, reason + "\r\n\r\n" + designs() + '/' + typed + ".grd");
    QCOMPARE(entriesUnder(designs()), files);
    QCOMPARE(designList(program.window()), list);
}

void TestDesignFiles::dialogSettingsLock_data()
{
    QTest::addColumn<bool>("held"); // by a running process; else left empty by a kill
    QTest::newRow("left empty by a kill") << false;
    QTest::newRow("held by a running process") << true;
}

void TestDesignFiles::dialogSettingsLock()
{
    QFETCH(bool, held);
    // Where the dialogs keep their settings: beside the program's.
    const QString conf = QSettings(QSettings::UserScope, "QtProject").fileName();
    QCOMPARE(QFileInfo(conf).absolutePath(), QFileInfo(rt::settingsFile("Wordglen")).absolutePath());
    const QString lock = conf + ".lock";
    for (const QString& file : {conf, lock}) QFile::remove(file);
    QProcess holder;
    auto endHolder = qScopeGuard([&] {
        holder.closeWriteChannel();
        holder.waitForFinished();
    });
    if (held) {
        QCOMPARE(startLockHolder(holder, lock, 10000), QStringLiteral("0"));
    } else {
        QFile empty(lock);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    const QByteArray left = bytesOf(lock);

    rt::MsgBoxAnswerer boxes;
    QElapsedTimer clock;
    {
        RunningProgram program;
        QVERIFY(program->isLoaded());
        if (held) {
            QVERIFY(QFile::exists(lock));
            QCOMPARE(bytesOf(lock), left);
            return;
        }
        QVERIFY(!QFile::exists(lock));
        program->Show();
        program->tabMode->setTab(1);
        DialogTyper save({"Quick"});
        clock.start();
        QTest::mouseClick(program->cmdSave, Qt::LeftButton);
        QCOMPARE(int(save.seen().size()), 1);
        QVERIFY(QFile::exists(designs() + "/Quick.grd"));
    }
    // A lock that stayed holds the dialog's close or the exit until it is
    // stale, half a minute; without one both take well under a second.
    QVERIFY2(clock.elapsed() < 10000,
             qPrintable(QString("the save and the exit took %1 ms").arg(clock.elapsed())));
    // The dialog wrote the file whose lock was cleared, and let go of it.
    QVERIFY(QFile::exists(conf));
    QVERIFY(!QFile::exists(lock));
    QVERIFY2(boxes.log().empty(), qPrintable(boxTexts(boxes)));
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kLockHolder)) return lockHolderMain();
    QApplication app(argc, argv);
    TestDesignFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DesignFiles.moc"
