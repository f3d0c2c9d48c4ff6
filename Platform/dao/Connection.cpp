#include "Connection.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

#include "Cell.h"
#include "DaoErrors.h"
#include "Error.h"
#include "RecordsetImpl.h"

namespace dao::detail {

Statement::~Statement() { sqlite3_finalize(mStatement); }

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(mStatement);
        mStatement = other.mStatement;
        other.mStatement = nullptr;
    }
    return *this;
}

namespace {

int errorNumber(int code, const QString& message)
{
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE: case SQLITE_CONSTRAINT_PRIMARYKEY: return errDuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL: return errNullNotAllowed;
    default: break;
    }
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT: return errRuleViolated;
    case SQLITE_BUSY: case SQLITE_LOCKED: return errLocked;
    case SQLITE_READONLY: return errReadOnly;
    case SQLITE_FULL: return errDiskFull;
    case SQLITE_IOERR: return errDiskIO;
    case SQLITE_CORRUPT: case SQLITE_NOTADB: return errNotADatabase;
    case SQLITE_CANTOPEN: return errCantOpen;
    case SQLITE_ERROR:
        if (message.startsWith(u"no such table")) return errTableNotFound;
        if (message.startsWith(u"no such column")) return errParameters;
        return errSyntax;
    default: return errEngine;
    }
}

[[noreturn]] void raiseEngineError(int code, const QString& message, const QString& what, const QString& source)
{
    const int number = errorNumber(code, message);
    const QString detail = number == errDuplicateKey
        ? QStringLiteral("the change would put a duplicate value into a unique index (%1)").arg(message)
        : message;
    rt::raise(number, source, QStringLiteral("%1: %2.").arg(what, detail));
}

} // namespace

std::shared_ptr<Connection> Connection::open(const QString& path, bool create)
{
    return openFile(path, create, nullptr);
}

std::shared_ptr<Connection> Connection::openChecked(const QString& path, const QStringList& requiredTables)
{
    return openFile(path, false, &requiredTables);
}

bool Connection::isSound(const QString& path, const QStringList& requiredTables)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(file)) return false;
    Connection c;
    c.mPath = file;
    if (sqlite3_open_v2(file.toUtf8().constData(), &c.mDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        return false;
    try {
        c.check(requiredTables, QStringLiteral("Couldn't check the database file \"%1\"").arg(file),
                QStringLiteral("DAO.DBEngine"));
    } catch (const rt::Error&) {
        return false;
    }
    return true;
}

std::shared_ptr<Connection> Connection::openFile(const QString& path, bool create, const QStringList* requiredTables)
{
    const QString source = QStringLiteral("DAO.DBEngine");
    // Absolute, so that a name such as ":memory:" is a file like any other.
    const QString file = QFileInfo(path).absoluteFilePath();
    const bool exists = QFileInfo::exists(file);
    if (!create && !exists)
        rt::raise(errFileNotFound, source, QStringLiteral("Couldn't find the database file \"%1\".").arg(file));
    if (create && exists)
        rt::raise(errDatabaseExists, source, QStringLiteral("The database file \"%1\" already exists.").arg(file));

    const QString what = QStringLiteral("Couldn't open the database file \"%1\"").arg(file);
    std::shared_ptr<Connection> c;
    // SQLite's count of its memory in use takes a lock at every allocation;
    // nothing reads it. It can only be turned off before SQLite's first use.
    static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(uncounted);
    // A file replaced while this open waited for it (the weekly compaction
    // renames a new file into place) is opened again under its name.
    for (int attempt = 0; attempt < 3; ++attempt) {
        c.reset(new Connection);
        c->mPath = file;
        // One thread uses a connection: SQLite's locking of it is pure cost.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(file.toUtf8().constData(), &c->mDb, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(c->mDb ? sqlite3_errmsg(c->mDb) : sqlite3_errstr(rc));
            sqlite3_close(c->mDb);
            c->mDb = nullptr;
            raiseEngineError(rc, message, what, source);
        }
        sqlite3_extended_result_codes(c->mDb, 1);
        sqlite3_busy_timeout(c->mDb, 5000);
        // Until the file has passed its checks nothing of it is written, not
        // even a log found beside it.
        sqlite3_db_config(c->mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // A file that is no database, or a damaged one, shows itself at the first read.
        try {
            Statement check = c->prepare(QStringLiteral("SELECT count(*) FROM sqlite_schema"), what, source);
            c->run(check.get(), what, source);
        } catch (const rt::Error&) {
            sqlite3_close_v2(c->mDb);
            c->mDb = nullptr;
            throw;
        }
        int moved = 0;
        sqlite3_file_control(c->mDb, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
        if (!moved) break;
        sqlite3_close_v2(c->mDb);
        c->mDb = nullptr;
    }
    if (!c->mDb)
        rt::raise(errCantOpen, source, QStringLiteral("%1: the file keeps being replaced.").arg(what));
    if (requiredTables) {
        try {
            c->check(*requiredTables, what, source);
        } catch (const rt::Error&) {
            sqlite3_close_v2(c->mDb);
            c->mDb = nullptr;
            throw;
        }
    }
    sqlite3_db_config(c->mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Write-ahead log with synchronous NORMAL: a commit is one append to the
    // log, and a program killed at any point leaves a file that opens
    // consistent. A read-only file keeps its journal mode and only reads.
    if (!sqlite3_db_readonly(c->mDb, "main")) c->tryPragma("PRAGMA journal_mode=WAL", "wal");
    c->tryPragma("PRAGMA synchronous=NORMAL");
    sqlite3_update_hook(c->mDb, &Connection::onUpdate, c.get());
    return c;
}

void Connection::check(const QStringList& requiredTables, const QString& what, const QString& source)
{
    // Every page of every table and index is read, without the slower
    // comparison of each index with its table.
    Statement quick = prepare(QStringLiteral("PRAGMA quick_check(1)"), what, source);
    const int rc = sqlite3_step(quick.get());
    if (rc != SQLITE_ROW) fail(what, source, quick.get());
    const QString verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(quick.get(), 0)));
    if (verdict != u"ok")
        rt::raise(errNotADatabase, source, QStringLiteral("%1: the file is damaged (%2).").arg(what, verdict));
    for (const QString& table : requiredTables) {
        QString exact, type;
        if (!findObject(table, exact, type) || type != u"table")
            rt::raise(errNotADatabase, source,
                      QStringLiteral("%1: the file is not the expected database (it has no table \"%2\").")
                          .arg(what, table));
    }
}

bool Connection::updatable()
{
    if (sqlite3_db_readonly(mDb, "main")) return false;
    // Only a write shows whether the log beside the file can be written: the
    // header's own value written back, in a transaction that is undone.
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(mDb, "PRAGMA user_version", -1, &s, nullptr) != SQLITE_OK) return false;
    Statement owner(s);
    if (sqlite3_step(s) != SQLITE_ROW) return false;
    const QByteArray write = "PRAGMA user_version=" + QByteArray::number(sqlite3_column_int(s, 0));
    owner = Statement();
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    const bool written = sqlite3_exec(mDb, write.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    return written;
}

bool Connection::holdAlone()
{
    // A file in write-ahead-log mode leaves it only when no other connection
    // has it open; the exclusive lock, once taken, is kept until the close.
    if (!tryPragma("PRAGMA locking_mode=EXCLUSIVE", "exclusive")) return false;
    if (!tryPragma("PRAGMA journal_mode=DELETE", "delete")) return false;
    return sqlite3_exec(mDb, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

Connection::~Connection() { close(); }

void Connection::close()
{
    if (!mDb) return;
    const auto open = std::move(mRecordsets);
    mRecordsets.clear();
    for (RecordsetImpl* r : open) r->release();
    mDataVersion = Statement();
    mKept.clear();
    // Closing gives up a transaction still open, first, so that the file
    // can be left on its own below.
    if (!sqlite3_get_autocommit(mDb)) tryPragma("ROLLBACK");
    mTransactions = 0;
    if (!sqlite3_db_readonly(mDb, "main")) {
        // Leave one self-contained file, without -wal or -shm beside it, so
        // it can be copied, delivered and opened where nothing may be
        // written. While another connection holds the file this cannot be
        // done; the log is then at least folded into the file.
        sqlite3_busy_timeout(mDb, 0);
        if (!tryPragma("PRAGMA journal_mode=DELETE", "delete")) tryPragma("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    sqlite3_close_v2(mDb);
    mDb = nullptr;
}

bool Connection::tryPragma(const char* sql, const char* expected)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(mDb, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    Statement owner(s);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
    if (!expected) return true;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return rc == SQLITE_ROW && text && sqlite3_stricmp(text, expected) == 0;
}

Statement Connection::prepare(const QString& sql, const QString& what, const QString& source)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(mDb, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, &tail)
        != SQLITE_OK)
        fail(what, source);
    Statement statement(s);
    const char* end = utf8.constData() + utf8.size();
    const bool onlySeparators =
        std::all_of(tail, end, [](char ch) { return ch == ';' || ch == ' ' || (ch >= '\t' && ch <= '\r'); });
    if (!onlySeparators)
        rt::raise(errExtraStatement, source,
                  QStringLiteral("%1: there is text after the end of the statement, and only one statement "
                                 "can be run at a time.").arg(what));
    if (!s)
        rt::raise(errSyntax, source, QStringLiteral("%1: there is no statement to run.").arg(what));
    return statement;
}

Statement Connection::tryPrepare(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(mDb, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

void Connection::bind(sqlite3_stmt* statement, const QList<rt::Variant>& values, const QString& what,
                      const QString& source)
{
    const int expected = sqlite3_bind_parameter_count(statement);
    if (values.size() != expected)
        rt::raise(errParameters, source,
                  QStringLiteral("%1: the statement has %2 parameter(s), and %3 value(s) were given.")
                      .arg(what).arg(expected).arg(values.size()));
    for (int i = 0; i < expected; ++i) bindVariant(statement, i + 1, values[i]);
}

void Connection::run(sqlite3_stmt* statement, const QString& what, const QString& source)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) fail(what, source, statement);
    sqlite3_reset(statement);
}

void Connection::fail(const QString& what, const QString& source, sqlite3_stmt* statement) const
{
    // Read the error before the reset.
    const int code = sqlite3_extended_errcode(mDb);
    const QString message = QString::fromUtf8(sqlite3_errmsg(mDb));
    if (statement) sqlite3_reset(statement);
    raiseEngineError(code, message, what, source);
}

namespace {

int noteChange(void* changes, int action, const char* first, const char*, const char*, const char*)
{
    auto& c = *static_cast<Connection::Changes*>(changes);
    switch (action) {
    case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE:
        if (first) c.tables.emplace_back(first);
        break;
    case SQLITE_READ: case SQLITE_SELECT: case SQLITE_FUNCTION: case SQLITE_RECURSIVE:
        break;
    default:
        c.anything = true;
        break;
    }
    return SQLITE_OK;
}

} // namespace

Statement Connection::prepareWatched(const QString& sql, const QString& what, const QString& source, Changes& changes)
{
    // Trigger programs are compiled with the statement, so their writes are seen too.
    sqlite3_set_authorizer(mDb, &noteChange, &changes);
    struct Unset {
        sqlite3* db;
        ~Unset() { sqlite3_set_authorizer(db, nullptr, nullptr); }
    } unset{mDb};
    return prepare(sql, what, source);
}

struct KeptStatement {
    Statement statement;
    Connection::Changes changes;
    quint64 epoch = 0;
    bool lent = false;
};

LentStatement::LentStatement(std::shared_ptr<KeptStatement> kept) : mKept(std::move(kept)) { mKept->lent = true; }

LentStatement::~LentStatement()
{
    if (!mKept) return;
    sqlite3_reset(mKept->statement.get());
    sqlite3_clear_bindings(mKept->statement.get());
    mKept->lent = false;
}

sqlite3_stmt* LentStatement::get() const { return mKept->statement.get(); }

LentStatement Connection::kept(const QString& sql, const QString& what, const QString& source, Changes* changes)
{
    std::shared_ptr<KeptStatement>& slot = mKept[sql];
    std::shared_ptr<KeptStatement> k = slot;
    if (!k || k->lent || k->epoch != mEpoch) {
        k = std::make_shared<KeptStatement>();
        // Watched whoever asks first: Execute may send a text that the layer
        // keeps for itself ("ROLLBACK TO dao"), and must see what it changes.
        k->statement = prepareWatched(sql, what, source, k->changes);
        k->epoch = mEpoch;
        // One lent out stays with its borrower; the new one is kept after it.
        if (!slot || !slot->lent) slot = k;
    }
    if (changes) *changes = k->changes;
    return LentStatement(std::move(k));
}

LentStatement Connection::prepareKept(const QString& sql, const QString& what, const QString& source)
{
    return kept(sql, what, source, nullptr);
}

LentStatement Connection::prepareWatchedKept(const QString& sql, const QString& what, const QString& source,
                                             Changes& changes)
{
    return kept(sql, what, source, &changes);
}

void Connection::changed(const Changes& changes)
{
    if (changes.anything) bumpEpoch();
    for (const QByteArray& table : changes.tables)
        for (const auto& t : mTables)
            if (sqlite3_stricmp(t->name.constData(), table.constData()) == 0) ++t->value;
}

void Connection::runFixed(const char* sql, const QString& what)
{
    const QString source = QStringLiteral("DAO.Database");
    const LentStatement s = prepareKept(QString::fromLatin1(sql), what, source);
    run(s.get(), what, source);
}

void Connection::beginTransaction()
{
    // One the engine gave up and nobody rolled back is gone all the same.
    if (sqlite3_get_autocommit(mDb)) mTransactions = 0;
    runFixed("SAVEPOINT dao", QStringLiteral("Couldn't begin a transaction in \"%1\"").arg(mPath));
    ++mTransactions;
}

void Connection::commitTransaction()
{
    const QString what = QStringLiteral("Couldn't commit the transaction in \"%1\"").arg(mPath);
    if (mTransactions == 0)
        rt::raise(errNoTransaction, QStringLiteral("DAO.Database"),
                  QStringLiteral("%1: no transaction was begun.").arg(what));
    // The engine rolled the whole transaction back after an error; the
    // caller's Rollback closes it.
    if (sqlite3_get_autocommit(mDb))
        rt::raise(errEngine, QStringLiteral("DAO.Database"),
                  QStringLiteral("%1: the engine gave it up after an earlier error, and its changes are "
                                 "undone.").arg(what));
    runFixed("RELEASE dao", what);
    --mTransactions;
}

void Connection::rollbackTransaction()
{
    const QString what = QStringLiteral("Couldn't roll back the transaction in \"%1\"").arg(mPath);
    if (mTransactions == 0)
        rt::raise(errNoTransaction, QStringLiteral("DAO.Database"),
                  QStringLiteral("%1: no transaction was begun.").arg(what));
    // Rows in memory are read again.
    bumpEpoch();
    if (sqlite3_get_autocommit(mDb)) {
        mTransactions = 0; // undone already by the engine
        return;
    }
    runFixed("ROLLBACK TO dao", what);
    runFixed("RELEASE dao", what);
    --mTransactions;
}

bool Connection::findObject(const QString& name, QString& exactName, QString& type)
{
    const QString what = QStringLiteral("Couldn't read the tables of \"%1\"").arg(mPath);
    const LentStatement s = prepareKept(QStringLiteral("SELECT name, type FROM sqlite_schema WHERE type IN "
                                                       "('table', 'view') AND name = ?1 COLLATE NOCASE"),
                                        what, QStringLiteral("DAO.Database"));
    sqlite3_bind_text16(s.get(), 1, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        exactName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
        type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1)));
        return true;
    }
    if (rc != SQLITE_DONE) fail(what, QStringLiteral("DAO.Database"));
    return false;
}

TableVersion* Connection::tableVersion(const QString& table)
{
    const QByteArray name = table.toUtf8();
    for (const auto& t : mTables)
        if (sqlite3_stricmp(t->name.constData(), name.constData()) == 0) return t.get();
    mTables.push_back(std::make_unique<TableVersion>(TableVersion{name, 0, nullptr, nullptr}));
    return mTables.back().get();
}

void Connection::onUpdate(void* self, int, const char*, const char* table, long long)
{
    // Few tables are watched at a time, so a plain scan is quickest.
    for (const auto& t : static_cast<Connection*>(self)->mTables)
        if (sqlite3_stricmp(t->name.constData(), table) == 0) {
            ++t->value;
            return;
        }
}

unsigned Connection::externalVersion()
{
    const QString what = QStringLiteral("Couldn't read the state of \"%1\"").arg(mPath);
    if (!mDataVersion) mDataVersion = prepare(QStringLiteral("PRAGMA data_version"), what, QStringLiteral("DAO.Database"));
    const int rc = sqlite3_step(mDataVersion.get());
    const unsigned version = rc == SQLITE_ROW ? unsigned(sqlite3_column_int64(mDataVersion.get(), 0)) : 0;
    sqlite3_reset(mDataVersion.get());
    return version;
}

void Connection::attach(RecordsetImpl* recordset) { mRecordsets.push_back(recordset); }

void Connection::detach(RecordsetImpl* recordset)
{
    mRecordsets.erase(std::remove(mRecordsets.begin(), mRecordsets.end(), recordset), mRecordsets.end());
}

void raiseClosed(const QString& source, const QString& what)
{
    rt::raise(errObjectClosed, source, QStringLiteral("%1 was closed and can no longer be used.").arg(what));
}

} // namespace dao::detail
