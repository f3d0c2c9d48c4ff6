#pragma once
// An open database file (the original's Database object). A reference:
// copies share one connection; a default-constructed one is Nothing (using it
// raises 91). Obtain one from OpenDatabase or CreateDatabase (DBEngine.h).
//
// The file is kept in SQLite's write-ahead-log mode with synchronous NORMAL
// while open, so each change outside a transaction is committed at once,
// cheaply, and a killed program leaves a consistent file. Close folds the log back and returns the
// file to a single self-contained file (no -wal or -shm beside it).
//
// Indexes: SQLite names indexes per file, while the original named them per
// table ("Duplicates" on three tables). An index named N on table T is
// therefore stored as "T.N" (CreateIndex does so; a schema should too), and
// Recordset::setIndex accepts either "T.N" or a plain "N". "PrimaryKey" also
// finds the table's declared primary key.
#include <QList>
#include <QString>

#include <memory>

#include "Recordset.h"
#include "Variant.h"
#include "dao_export.h"

namespace dao {

namespace detail { class Connection; }

// Execute options of the original. Both are accepted and change nothing:
// every failing statement raises and is undone as a whole, and the file has
// one writer.
enum ExecuteOptions : int {
    dbDenyWrite = 1,
    dbFailOnError = 128,
};

class DAO_EXPORT Database {
public:
    Database() = default;
    explicit Database(std::shared_ptr<detail::Connection> connection);

    bool isNothing() const { return !mConnection; }
    QString Name() const; // the file's absolute path
    // True when changes can be written: the file and its folder, which takes
    // the log files, can both be written.
    bool Updatable() const;

    // Closes the file and every recordset opened from it (their later use
    // raises 3420).
    void Close();

    // Runs one statement. Accepts the original's "DELETE * FROM t" and
    // "DELETE t.* FROM t" forms; names that need quoting are written
    // "KJV-BookNames" or [KJV-BookNames]. Values from the user go in as
    // parameters (?1, ?2 or ?) in order. Raises 3022 on a duplicate key of a
    // unique index, 3078 for a missing table, 3061 for a wrong parameter count
    // or an unknown column, 3075 for other statements SQLite cannot read,
    // 3142 for a second statement in the text.
    void Execute(const QString& sql, int options = 0);
    void Execute(const QString& sql, const QList<rt::Variant>& parameters, int options = 0);

    // `source` is a table name or a statement. `type` 0 (left out) opens a
    // table name as dbOpenTable and a statement as dbOpenDynaset. A table
    // name opened as a query set reads the whole table. Raises 3078 for
    // dbOpenTable on a name that is no table, 3219 for a statement that
    // returns no records or changes the database (run those with Execute).
    Recordset OpenRecordset(const QString& source, int type = 0, const QList<rt::Variant>& parameters = {});

    // A transaction: the changes from BeginTrans on are kept by CommitTrans
    // or undone by Rollback, all of them together; a program killed before
    // the commit leaves the file as it was. Transactions nest (the inner
    // commit keeps its changes for the outer one to commit or undo). Commit
    // and rollback without a transaction raise 3034. A commit that fails
    // raises and leaves the transaction to a Rollback; when the engine itself
    // gave the transaction up after an error (a full disk, say) its changes
    // are undone already, the commit raises 3000 and the Rollback only
    // closes it. Close undoes an open one.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // A non-unique, non-primary index on one field; raises 3284 when the
    // table has an index of that name already, 3078 and 3265 for a missing
    // table or field.
    void CreateIndex(const QString& table, const QString& indexName, const QString& field);

private:
    detail::Connection& connection() const;
    std::shared_ptr<detail::Connection> mConnection;
};

} // namespace dao
