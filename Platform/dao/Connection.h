#pragma once
// The open SQLite connection shared by a Database and its recordsets: error
// mapping, statements, and the change counters that tell a table recordset
// when its rows in memory no longer match the table.
#include <QList>
#include <QStringList>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt { class Variant; }

namespace dao::detail {

class RecordsetImpl;
struct CachedRows;
struct IndexKeys;

// A prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    explicit Statement(sqlite3_stmt* statement) : mStatement(statement) {}
    ~Statement();
    Statement(Statement&& other) noexcept : mStatement(other.mStatement) { other.mStatement = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return mStatement; }
    explicit operator bool() const { return mStatement != nullptr; }

private:
    sqlite3_stmt* mStatement = nullptr;
};

struct KeptStatement;

// A statement lent from the connection's kept statements: reset and its
// values unbound when the borrower is done, ready for the next one.
class LentStatement {
public:
    explicit LentStatement(std::shared_ptr<KeptStatement> kept);
    ~LentStatement();
    LentStatement(LentStatement&& other) noexcept = default;
    LentStatement(const LentStatement&) = delete;
    LentStatement& operator=(const LentStatement&) = delete;
    LentStatement& operator=(LentStatement&&) = delete;

    sqlite3_stmt* get() const;

private:
    std::shared_ptr<KeptStatement> mKept;
};

// Counts the rows written to one table through this connection.
struct TableVersion {
    QByteArray name; // UTF-8, as SQLite reports it
    quint64 value = 0;
    // The rows last read from the table by a table recordset.
    std::shared_ptr<CachedRows> rows;
    std::shared_ptr<IndexKeys> indexes;
};

class Connection {
public:
    // Opens an existing file, or creates a new one; raises 3024, 3204, 3049, 3051.
    static std::shared_ptr<Connection> open(const QString& path, bool create);
    // Opens an existing file once it is known, before anything is written to
    // it, to be sound (SQLite's quick check) and to hold every table of
    // `requiredTables`; raises 3049 when it is not, else as open.
    static std::shared_ptr<Connection> openChecked(const QString& path, const QStringList& requiredTables);
    // The same checks on a file opened read only, so that nothing of it (or
    // of a log beside it) changes; false where openChecked would raise.
    static bool isSound(const QString& path, const QStringList& requiredTables);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Closes the recordsets still open, folds the write-ahead log back into
    // the file and closes it.
    void close();
    bool isOpen() const { return mDb != nullptr; }
    // True when a change can be written: the file can, and so can its folder,
    // which takes the log files.
    bool updatable();
    // Makes this the only connection to the file and keeps it so until it
    // closes: false when another program has the file open.
    bool holdAlone();
    sqlite3* handle() const { return mDb; }
    const QString& path() const { return mPath; }

    // Prepares exactly one statement. `what` says what was being done, for
    // the error's description ("Statement \"...\" failed").
    Statement prepare(const QString& sql, const QString& what, const QString& source);
    // Prepares one statement, or returns none when SQLite refuses it.
    Statement tryPrepare(const QString& sql);
    // Binds the values to the statement's parameters in order; raises 3061
    // unless there are exactly as many values as parameters.
    static void bind(sqlite3_stmt* statement, const QList<rt::Variant>& values, const QString& what,
                     const QString& source);
    // Steps a statement to its end.
    void run(sqlite3_stmt* statement, const QString& what, const QString& source);
    // Raises the error of the SQLite call that just failed, after resetting
    // `statement` (if given) so that it can run again.
    [[noreturn]] void fail(const QString& what, const QString& source, sqlite3_stmt* statement = nullptr) const;

    // The exact name and type ("table" or "view") of a table or view, found
    // without regard to case; false when there is none.
    bool findObject(const QString& name, QString& exactName, QString& type);

    // As prepare, for statements run again and again: each is prepared once
    // and kept until anything but rows changes (the epoch); one still lent
    // out is prepared anew. Every kept statement notes what it may change.
    LentStatement prepareKept(const QString& sql, const QString& what, const QString& source);
    // The same for Execute, noting what the statement may change: the
    // tables it writes rows of, or anything (a schema change, a transaction
    // statement, a pragma).
    struct Changes {
        std::vector<QByteArray> tables;
        bool anything = false;
    };
    LentStatement prepareWatchedKept(const QString& sql, const QString& what, const QString& source,
                                     Changes& changes);
    // Counts the changes as made: the tables' counters, or the epoch.
    void changed(const Changes& changes);

    // Bumped by every change that may touch any table.
    quint64 epoch() const { return mEpoch; }
    void bumpEpoch() { ++mEpoch; }
    TableVersion* tableVersion(const QString& table);

    // Transactions, nested as savepoints (see Database::BeginTrans).
    void beginTransaction();
    void commitTransaction();
    void rollbackTransaction();
    // Changes when another connection commits to the file.
    unsigned externalVersion();

    void attach(RecordsetImpl* recordset);
    void detach(RecordsetImpl* recordset);

private:
    Connection() = default;
    static std::shared_ptr<Connection> openFile(const QString& path, bool create, const QStringList* requiredTables);
    void check(const QStringList& requiredTables, const QString& what, const QString& source);
    bool tryPragma(const char* sql, const char* expected = nullptr);
    static void onUpdate(void* self, int operation, const char* database, const char* table, long long rowid);

    sqlite3* mDb = nullptr;
    QString mPath;
    void runFixed(const char* sql, const QString& what);
    Statement prepareWatched(const QString& sql, const QString& what, const QString& source, Changes& changes);
    LentStatement kept(const QString& sql, const QString& what, const QString& source, Changes* changes);
    std::unordered_map<QString, std::shared_ptr<KeptStatement>> mKept;

    quint64 mEpoch = 0;
    int mTransactions = 0; // the depth of BeginTrans
    std::vector<std::unique_ptr<TableVersion>> mTables;
    std::vector<RecordsetImpl*> mRecordsets;
    Statement mDataVersion;
};

// Raises 3420 for an object used after it was closed.
[[noreturn]] void raiseClosed(const QString& source, const QString& what);

} // namespace dao::detail
