#pragma once
// The program folder of the program's tests: a temporary folder made the
// program folder, with a copy of the built library, the build's pictures,
// designs and help file, and a small Bibles.mdb made from the schema. The
// settings, the component registry and the instance lock live beside it.
// One per test program (the library, once loaded from it, stays loaded);
// reset() gives each test a fresh database, no log, no backup and settings
// that hold only a measured computer speed, so that no speed question comes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

#include "LockHolder.h"
#include "Program.h"
#include "Registry.h"
#include "Schema.h"
#include "Settings.h"
#include "frmMain.h"
#include "modMain.h"

// The words of the fixture's KJV: (BookID, Word). "light" and "Jesus" come
// in several books, "light" twice in one.
inline const std::vector<std::pair<int, QString>>& kjvWords()
{
    static const std::vector<std::pair<int, QString>> words = {
        {1, "beginning"}, {1, "light"}, {1, "God"},    {19, "praise"}, {40, "Jesus"}, {40, "light"},
        {40, "light"},    {41, "Jesus"}, {41, "gospel"}, {42, "grace"}, {43, "word"},  {43, "light"},
        {43, "Jesus"},    {45, "faith"}, {66, "amen"},   {66, "light"},
    };
    return words;
}

// The distinct words of these books of the fixture's KJV, sorted.
inline QStringList kjvWordsOf(const QSet<int>& books)
{
    QSet<QString> distinct;
    for (const auto& [book, word] : kjvWords())
        if (books.contains(book)) distinct.insert(word);
    QStringList sorted(distinct.cbegin(), distinct.cend());
    sorted.sort();
    return sorted;
}

inline QSet<int> bookRange(int first, int last)
{
    QSet<int> books;
    for (int n = first; n <= last; ++n) books.insert(n);
    return books;
}

enum class NivTable { None, WithoutIndexes, WithIndexes };

class ProgramFolder {
public:
    ProgramFolder()
    {
        QVERIFY2(mDir.isValid(), "no temporary folder");
        const QString built = qEnvironmentVariable("WORDGLEN_PROGRAM_DIR");
        QVERIFY2(!built.isEmpty(), "WORDGLEN_PROGRAM_DIR is not set");
        QVERIFY(QFile::copy(built + "/libutilities.so", path("libutilities.so")));
        QVERIFY(QFile::copy(built + "/SEARCH.HLP", path("SEARCH.HLP")));
        for (const char* folder : {"Pictures", "Custom Grids"}) {
            QDir().mkpath(path(folder));
            const QDir source(built + '/' + folder);
            for (const QString& file : source.entryList(QDir::Files))
                QVERIFY(QFile::copy(source.filePath(file), path(folder) + '/' + file));
        }
        rt::setProgramFolder(mDir.path());
        rt::setSettingsFolder(path("settings"));
        rt::setInstanceLockFile(path("Search.lock"));
        com::setRegistryFolder(path("registry"));
        com::setFallbackLibrary("libutilities.so");
        gErrorLogFile = log(); // as the start-up sets it
    }

    ~ProgramFolder() { rt::setInstanceLockFile(QString()); } // lets go of the lock before the folder goes

    QString path(const QString& name) const { return mDir.filePath(name); }
    QString database() const { return path("Bibles.mdb"); }
    QString backup() const { return path("Compacted.bak"); }
    QString log() const { return path("Wordglen.txt"); }
    QByteArray logText() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void reset(NivTable niv = NivTable::None)
    {
        for (const QString& file : {database(), backup(), log()}) QFile::remove(file);
        // Damaged files kept aside, copies left by a killed run.
        for (const QString& name : QDir(mDir.path()).entryList({"Bibles.mdb*", "Compacted.bak*"}, QDir::Files))
            QFile::remove(path(name));
        rt::DeleteSetting("Wordglen");
        rt::SaveSetting("Wordglen", "OptionDefaults", "ComputerSpeed", "131000");
        writeDatabase(database(), niv);
    }

    // A database of the schema with the translations KJV and WEB.
    static void writeDatabase(const QString& file, NivTable niv = NivTable::None)
    {
        QString sql = schema::commonSql() + schema::translationSql("KJV") + schema::translationSql("WEB");
        if (niv == NivTable::WithoutIndexes) sql += schema::translationTablesSql("NIV");
        if (niv == NivTable::WithIndexes) sql += schema::translationSql("NIV");
        sql += "INSERT INTO Bibles VALUES ('King James Version', 'KJV'), ('World English Bible', 'WEB');";
        for (const char* prefix : {"KJV", "WEB"}) {
            for (int n = 1; n <= 66; ++n)
                sql += QString("INSERT INTO \"%1-BookNames\" VALUES ('%1 Book %2');").arg(prefix).arg(n);
            for (int n = 1; n <= 26; ++n)
                sql += QString("INSERT INTO \"%1-Histogram\" VALUES (%2);").arg(prefix).arg(n * 10000 / 26);
        }
        for (const auto& [book, word] : kjvWords())
            sql += QString("INSERT INTO KJV VALUES (%1, '%2');").arg(book).arg(word);
        sql += "INSERT INTO WEB VALUES (40, 'Jesus'), (43, 'life');";
        // One transaction: a commit for every row would wait on the disk each time.
        execute(file, "BEGIN;" + sql + "COMMIT;");
    }

    static void execute(const QString& file, const QString& sql)
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
        char* message = nullptr;
        const int status = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        const QByteArray why = message ? QByteArray(message) : QByteArray();
        sqlite3_free(message);
        sqlite3_close(db);
        QVERIFY2(status == SQLITE_OK, why.constData());
    }

    // The first column of a query on the fixture database, sorted.
    QStringList query(const QString& sql) const
    {
        QStringList values;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(database().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW)
                    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        values.sort();
        return values;
    }
    QStringList wordList() const { return query("SELECT Word FROM WordList"); }

private:
    QTemporaryDir mDir;
};

// Starts a main window as the program does (construction, then load) and
// shuts it down with Exit when the test is done with it, if it still runs.
class RunningProgram {
public:
    RunningProgram() : mWindow(std::make_unique<frmMain>()) { mWindow->Load(); }
    ~RunningProgram() { exit(); }

    frmMain& window() const { return *mWindow; }
    frmMain* operator->() const { return mWindow.get(); }

    void exit()
    {
        if (mWindow && mWindow->isLoaded()) mWindow->cmdExit->setValue(true);
    }

private:
    std::unique_ptr<frmMain> mWindow;
};

// This test program started again as the child that `variable` selects.
inline void startChild(QProcess& child, const QString& variable, const QString& value)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
}
