/*
 * Implements the Database handle as a thin front over a shared Connection. Each member first goes
 * through connection(), which raises errObjectNotSet for a Nothing handle and 3420 once the file
 * is closed, and then delegates. Execute translates the original's SQL forms and borrows a kept
 * statement that notes which tables it writes. It then bumps those tables' counters so their table
 * recordsets read them again. OpenRecordset resolves a name without regard to case and chooses a
 * table or a query recordset. CreateIndex checks the field and the index name itself, stores the
 * index as "table.index" and bumps the epoch.
 */
#include "Database.h"

#include <sqlite3.h>

#include "Connection.h"
#include "DBEngine.h"
#include "DaoErrors.h"
#include "Error.h"
#include "JetSql.h"
#include "RecordsetImpl.h"

namespace dao {

namespace {

const QString& databaseSource()
{
    static const QString s = QStringLiteral("DAO.Database");
    return s;
}

// The exact name of a table, or 3078.
QString existingTable(detail::Connection& c, const QString& table)
{
    QString exact, type;
    // A view of that name also raises 3078, because only the type "table" is accepted.
    if (!c.findObject(table, exact, type) || type != u"table")
        rt::raise(errTableNotFound, databaseSource(),
                  QStringLiteral("Table \"%1\" not found in \"%2\".").arg(table, c.path()));
    return exact;
}

} // namespace

Database::Database(std::shared_ptr<detail::Connection> connection) : mConnection(std::move(connection)) {}

detail::Connection& Database::connection() const
{
    if (!mConnection)
        rt::raise(rt::errObjectNotSet, databaseSource(), QStringLiteral("The database variable is not set."));
    if (!mConnection->isOpen())
        detail::raiseClosed(databaseSource(), QStringLiteral("The database \"%1\"").arg(mConnection->path()));
    return *mConnection;
}

QString Database::Name() const { return connection().path(); }

bool Database::Updatable() const { return connection().updatable(); }

void Database::Close() { connection().close(); }

void Database::Execute(const QString& sql, int options) { Execute(sql, {}, options); }

void Database::Execute(const QString& sql, const QList<rt::Variant>& parameters, int)
{
    detail::Connection& c = connection();
    const QString what = QStringLiteral("Statement \"%1\" failed").arg(sql);
    detail::Connection::Changes changes;
    // Kept statements are looked up by the translated text, so running the same Execute again
    // reuses its prepared statement.
    const detail::LentStatement s = c.prepareWatchedKept(detail::translateJet(sql), what, databaseSource(), changes);
    // A wrong number of values raises 3061 here, before anything is counted as changed.
    detail::Connection::bind(s.get(), parameters, what, databaseSource());
    // The tables it writes: their table recordsets read them again when next used.
    c.changed(changes);
    // The counters are bumped before the run, so a run that raises still leaves them bumped; at
    // worst a recordset reads again rows that did not change.
    c.run(s.get(), what, databaseSource());
}

Recordset Database::OpenRecordset(const QString& source, int type, const QList<rt::Variant>& parameters)
{
    detail::Connection& c = connection();
    QString exact, kind;
    // findObject ignores case and returns the stored spelling in exact, so "books" opens the table
    // Books.
    const bool named = c.findObject(source, exact, kind);
    // With type 0, a table name becomes dbOpenTable; a view name, or a statement that findObject
    // does not find, becomes dbOpenDynaset.
    if (type == 0) type = named && kind == u"table" ? dbOpenTable : dbOpenDynaset;
    switch (type) {
    case dbOpenTable:
        if (!parameters.isEmpty())
            rt::raise(errInvalidArgument, databaseSource(),
                      QStringLiteral("A table recordset takes no parameters (table \"%1\").").arg(source));
        return Recordset(detail::RecordsetImpl::openTable(
            mConnection, named && kind == u"table" ? exact : existingTable(c, source)));
    case dbOpenDynaset: case dbOpenSnapshot: case dbOpenForwardOnly: {
        // A table or view name becomes a query over all its rows, using its stored spelling in
        // quotes; any other text is used as the statement itself.
        const QString sql = named ? QStringLiteral("SELECT * FROM ") + quoteIdentifier(exact) : source;
        return Recordset(detail::RecordsetImpl::openQuery(mConnection, source, sql, type, parameters));
    }
    default:
        // Any type other than the four handled above raises 3001.
        rt::raise(errInvalidArgument, databaseSource(),
                  QStringLiteral("%1 is not a recordset type (opening \"%2\").").arg(type).arg(source));
    }
}

void Database::BeginTrans() { connection().beginTransaction(); }

void Database::CommitTrans() { connection().commitTransaction(); }

void Database::Rollback() { connection().rollbackTransaction(); }

void Database::CreateIndex(const QString& table, const QString& indexName, const QString& field)
{
    detail::Connection& c = connection();
    const QString exact = existingTable(c, table);
    const QString what = QStringLiteral("Couldn't create index \"%1\" on table \"%2\"").arg(indexName, exact);

    bool hasField = false;
    detail::Statement columns = c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"), what, databaseSource());
    detail::Connection::bind(columns.get(), {exact}, what, databaseSource());
    while (!hasField && sqlite3_step(columns.get()) == SQLITE_ROW)
        hasField = sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)),
                                   field.toUtf8().constData()) == 0;
    if (!hasField)
        rt::raise(errItemNotFound, databaseSource(),
                  QStringLiteral("%1: the table has no field \"%2\".").arg(what, field));

    // Index names are per file in SQLite and per table in the original.
    const QString stored = exact + u'.' + indexName;
    // Example: the index Duplicates on table Books is stored as Books.Duplicates, and an existing
    // index named either Books.Duplicates or plain Duplicates on this table raises 3284.
    detail::Statement indexes = c.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?1)"), what, databaseSource());
    detail::Connection::bind(indexes.get(), {exact}, what, databaseSource());
    while (sqlite3_step(indexes.get()) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 0)));
        if (name.compare(stored, Qt::CaseInsensitive) == 0 || name.compare(indexName, Qt::CaseInsensitive) == 0)
            rt::raise(errIndexExists, databaseSource(), QStringLiteral("%1: the index exists already.").arg(what));
    }

    // Every name is quoted, so a table such as KJV-BookNames or a dotted index name is read as one
    // identifier.
    detail::Statement s = c.prepare(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                        .arg(quoteIdentifier(stored), quoteIdentifier(exact), quoteIdentifier(field)),
                                    what, databaseSource());
    // The epoch moves before the run because the schema changes, so kept statements from before
    // are prepared anew rather than reused.
    c.bumpEpoch();
    c.run(s.get(), what, databaseSource());
}

} // namespace dao
