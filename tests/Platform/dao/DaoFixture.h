#pragma once
// Small databases for the tests: the tables and indexes the program's
// working tables have, text columns compared without regard to case.
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "DBEngine.h"
#include "Error.h"

namespace fixture {

// The error number `f` raises, 0 when it raises nothing.
template <class F>
int32_t errorOf(F&& f, QString* description = nullptr)
{
    try {
        f();
    } catch (const rt::Error& e) {
        if (description) *description = e.Description;
        return e.Number;
    }
    return 0;
}

inline dao::Database create(const QTemporaryDir& dir, const QString& name = QStringLiteral("test.db"))
{
    dao::Database db = dao::CreateDatabase(dir.filePath(name));
    for (const char* sql : {
             "CREATE TABLE WordList (Word TEXT COLLATE NOCASE)",
             "CREATE INDEX \"WordList.Duplicates\" ON WordList (Word)",
             "CREATE TABLE WordsFound (Word TEXT COLLATE NOCASE)",
             "CREATE UNIQUE INDEX \"WordsFound.PrimaryKey\" ON WordsFound (Word)",
             "CREATE TABLE UserWordsFound (Word TEXT COLLATE NOCASE)",
             "CREATE INDEX \"UserWordsFound.Duplicates\" ON UserWordsFound (Word)",
             "CREATE TABLE WordsNotFound (Word TEXT COLLATE NOCASE)",
             "CREATE TABLE Verses (Category TEXT COLLATE NOCASE, VerseName TEXT COLLATE NOCASE, "
             "Verse TEXT COLLATE NOCASE)",
             "CREATE INDEX \"Verses.CategoryName\" ON Verses (Category, VerseName)",
             "CREATE TABLE HighScores (GameName TEXT COLLATE NOCASE, PlayerName TEXT COLLATE NOCASE, "
             "Score INTEGER, StartTime SMALLINT, NewScore BOOLEAN)",
             "CREATE TABLE \"KJV-BookNames\" (BookName TEXT COLLATE NOCASE)",
         })
        db.Execute(QString::fromUtf8(sql));
    return db;
}

inline void insertWords(dao::Database& db, const QString& table, const QStringList& words)
{
    for (const QString& w : words)
        db.Execute(QStringLiteral("INSERT INTO %1 (Word) VALUES (?)").arg(dao::quoteIdentifier(table)), {w});
}

// The field's text in every row from the current one to the end.
inline QStringList remaining(dao::Recordset& rs, const char* field = "Word")
{
    QStringList out;
    for (; !rs.EOF_(); rs.MoveNext()) out << rs.Fields(field).Value().toString();
    return out;
}

// The first field of every row of a query.
inline QStringList column(dao::Database& db, const QString& sql)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenForwardOnly);
    QStringList out;
    for (; !rs.EOF_(); rs.MoveNext()) out << rs.Fields(0).Value().toString();
    return out;
}

} // namespace fixture
