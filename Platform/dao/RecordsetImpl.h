#pragma once
// The rows of a recordset, held in memory in the recordset's order.
//
// A table recordset reads its table when opened and again whenever the
// table may have changed: after a statement run through Execute, after a
// write to the table by another recordset of the same connection (counted by
// SQLite's update hook), and, at MoveFirst and MoveLast, after a commit by
// another connection. Its own writes go to the file at once and are applied
// to the rows in memory, so Seek and the moves never wait for SQLite: a seek
// is a binary search in the order of the chosen index, made with the index's
// own collation.
//
// A query recordset reads all its rows when opened; its own edits, additions
// (at the end) and deletions are applied to them as DAO's dynasets do.
#include <QAnyStringView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "Cell.h"
#include "Connection.h"
#include "Variant.h"

namespace dao::detail {

struct Column {
    QString name;
    QString origin; // the table's column it is written to; empty when not writable
    Affinity affinity = Affinity::Blob;
    Kind kind = Kind::Any;
};

struct Row {
    qint64 rowid = 0;
    std::vector<Cell> cells;
};

struct IndexKey {
    int column = 0;
    Collation collation = Collation::Binary;
    bool descending = false;
};

class RecordsetImpl {
public:
    // `table` is the table's exact name.
    static std::shared_ptr<RecordsetImpl> openTable(std::shared_ptr<Connection> connection, const QString& table);
    static std::shared_ptr<RecordsetImpl> openQuery(std::shared_ptr<Connection> connection, const QString& name,
                                                    const QString& sql, int type,
                                                    const QList<rt::Variant>& parameters);
    ~RecordsetImpl();
    RecordsetImpl(const RecordsetImpl&) = delete;
    RecordsetImpl& operator=(const RecordsetImpl&) = delete;

    // Frees everything; later use raises 3420.
    void release();

    int type() const { return mType; }
    const QString& name() const { return mName; }
    bool updatable() const { return !mTable.isEmpty(); }

    QString index() const;
    void setIndex(const QString& name);
    bool seek(QAnyStringView comparison, const rt::Variant& key1, const rt::Variant& key2);
    bool noMatch() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof();
    bool eof();
    int32_t recordCount();

    int fieldCount() const;
    int fieldIndex(QAnyStringView name) const;
    QString fieldName(int field) const;
    rt::Variant value(int field);
    void setValue(int field, const rt::Variant& value);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    int editMode() const;

private:
    explicit RecordsetImpl(std::shared_ptr<Connection> connection);

    void checkOpen() const;
    void checkUpdatable() const;
    void checkField(int field) const;
    void checkBackwards() const;
    const Row& current() const;
    bool isTable() const;
    bool fresh() const;
    void ensureRows();
    void ensureRowsChecked();
    void load();
    void readColumns(sqlite3_stmt* statement, int first);
    Row readRow(sqlite3_stmt* statement, bool withRowid) const;
    bool rowLess(const Row& a, const Row& b) const;
    qsizetype upperBound(const Row& row) const;
    quint64 prefixOf(const Row& row) const;
    void sortRows();
    void insertRow(qsizetype at, Row row);
    void eraseRow(qsizetype at);
    void placeRow(Row row, bool replacing);
    void stamp();
    sqlite3_stmt* writeStatement(bool adding);
    std::optional<Row> reread(qint64 rowid);
    [[noreturn]] void raiseNoCurrent() const;
    QString describe() const;

    std::shared_ptr<Connection> mConnection;
    bool mClosed = false;
    int mType = 0;
    QString mName;
    QString mTable; // written to; empty for a read-only query
    std::vector<Column> mColumns;
    std::vector<Row> mRows;
    qsizetype mPos = 0;
    bool mDeleted = false; // the current record was deleted; mPos is the one after it
    Row mDeletedRow;
    bool mNoMatch = false;

    int mEditMode = 0;
    qint64 mEditRowid = 0;
    std::vector<rt::Variant> mBuffer;
    std::vector<bool> mDirty;

    // Table recordsets only.
    QString mIndexName;
    std::vector<IndexKey> mKeys;
    std::vector<quint64> mPrefixes; // keyPrefix of each row's first key field, while there is an index
    TableVersion* mVersion = nullptr;
    bool mLoaded = false;
    quint64 mStampEpoch = 0, mStampVersion = 0;
    unsigned mStampExternal = 0;
    Statement mLoad;

    Statement mReread, mDelete;
    std::vector<std::pair<std::vector<bool>, Statement>> mWrites; // by the fields written, and add or edit
};

} // namespace dao::detail
