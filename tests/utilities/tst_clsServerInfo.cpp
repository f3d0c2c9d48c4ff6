/*
 * Checks the fixed names and versions _clsServerInfo reports, the version box it shows, and its
 * contact fields, which depend on today's date as rt::setNow sets it. For dates before a cut-off,
 * Address and Phone return text sending the reader to the web site instead of the postal address
 * and phone number, while Email and WebSite are the same on any date. One object made in
 * initTestCase serves every test, and cleanup resets the clock after each test and row.
 */
#include "LibraryCopy.h"
#include "MsgBox.h"
#include "Clock.h"

using namespace Utilities;

class TestClsServerInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mInfo = create<_clsServerInfo>(); }
    // A row that sets no date runs with the clock as setNow(QDateTime()) leaves it, since this
    // runs after every test and row.
    void cleanup() { rt::setNow(QDateTime()); }
    void contactBeforeSeptember1997_data();
    void contactBeforeSeptember1997();
    void environmentSetsNoDate();
    void fixedValues();
    void versionBox();

private:
    QString text(Status (_clsServerInfo::*member)(QString*))
    {
        QString value;
        com::check((mInfo.get()->*member)(&value));
        return value;
    }

    LibraryCopy mCopy;
    com::Ptr<_clsServerInfo> mInfo;
};

// Year and month are judged apart: the October row comes before the July rows yet gets the current
// contacts, so a late month counts as late in any year, as does a later year.
void TestClsServerInfo::contactBeforeSeptember1997_data()
{
    QTest::addColumn<QByteArray>("today");
    QTest::addColumn<bool>("seeWebSite");
    QTest::newRow("July 1997") << QByteArray("1997-07-15") << true;
    QTest::newRow("end of August 1997") << QByteArray("1997-08-31") << true;
    QTest::newRow("January 1990") << QByteArray("1990-01-01") << true;
    QTest::newRow("September 1997") << QByteArray("1997-09-01") << false;
    QTest::newRow("October 1996") << QByteArray("1996-10-10") << false;
    QTest::newRow("March 1998") << QByteArray("1998-03-03") << false;
    QTest::newRow("today") << QByteArray() << false;
}

void TestClsServerInfo::contactBeforeSeptember1997()
{
    QFETCH(QByteArray, today);
    QFETCH(bool, seeWebSite);
    if (!today.isEmpty()) rt::setNow(QDateTime(QDate::fromString(QString::fromLatin1(today), Qt::ISODate), QTime(12, 0)));
    const QString address = QStringLiteral("Quorvane\r\n" WORDGLEN_MAKER_ADDRESS1 "\r\n" WORDGLEN_MAKER_ADDRESS2);
    QCOMPARE(text(&_clsServerInfo::get_Address), seeWebSite ? QStringLiteral("See Web Site") : address);
    QCOMPARE(text(&_clsServerInfo::get_Phone),
             seeWebSite ? QStringLiteral("See Website") : QStringLiteral(WORDGLEN_MAKER_PHONE));
    QCOMPARE(text(&_clsServerInfo::get_Email), QStringLiteral(WORDGLEN_MAKER_EMAIL));
    QCOMPARE(text(&_clsServerInfo::get_WebSite), QStringLiteral(WORDGLEN_MAKER_WEBSITE));
}

// The shipped library takes today's date from the clock, whatever the environment holds.
void TestClsServerInfo::environmentSetsNoDate()
{
    // The variable holds an early date, yet Phone gives the current number; it is removed so later
    // tests run without it.
    qputenv("WORDGLEN_UTILITIES_TODAY", "1997-07-15");
    QCOMPARE(text(&_clsServerInfo::get_Phone), QStringLiteral(WORDGLEN_MAKER_PHONE));
    qunsetenv("WORDGLEN_UTILITIES_TODAY");
}

void TestClsServerInfo::fixedValues()
{
    QCOMPARE(text(&_clsServerInfo::get_ServerVersionStr), QStringLiteral("1.00.009"));
    QCOMPARE(text(&_clsServerInfo::get_CompanyName), QStringLiteral("Quorvane"));
    QCOMPARE(text(&_clsServerInfo::get_ServerName), QStringLiteral("Utilities"));
    QCOMPARE(text(&_clsServerInfo::get_Name), QStringLiteral("ServerInfo"));
    QCOMPARE(text(&_clsServerInfo::get_VersionStr), QStringLiteral("1.00"));
    int32_t version = 0;
    // The long form 100009 and the text 1.00.009 carry the same digits.
    com::check(mInfo->get_ServerVersionLong(&version));
    QCOMPARE(version, 100009);
    int16_t versionInt = 0;
    com::check(mInfo->get_VersionInt(&versionInt));
    QCOMPARE(versionInt, int16_t(100));
}

void TestClsServerInfo::versionBox()
{
    // Records the single box, which lists the server version and then each class with its version
    // on a tab-aligned line.
    rt::MsgBoxAnswerer ok;
    int32_t result = -1;
    com::check(mInfo->DisplayVersion(&result));
    QCOMPARE(result, 0);
    QCOMPARE(ok.log().size(), size_t(1));
    const rt::MsgBoxRecord& box = ok.log().front();
    QCOMPARE(box.title, QStringLiteral("Version Information"));
    QCOMPARE(box.text, QStringLiteral("Utilities server = 1.00.009\r\n\r\n"
                                      "   MultiTask\t= 1.00\r\n"
                                      "   FileHandler\t= 1.01\r\n"
                                      "   Support\t\t= 1.00\r\n"
                                      "   ServerInfo\t= 1.00"));
    QCOMPARE(box.buttons, int(rt::vbOKOnly));
    // Icon 0: the box sets no icon constant.
    QCOMPARE(box.icon, 0);
}

QTEST_GUILESS_MAIN(TestClsServerInfo)
#include "tst_clsServerInfo.moc"
