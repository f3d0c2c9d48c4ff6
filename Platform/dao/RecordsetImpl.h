#pragma once
// The rows of a recordset, held in memory in the recordset's order.
//
// A table recordset reads its table when opened and again whenever the
// table may have changed: after a statement run through Execute, after a
// write to the table by another recordset of the same connection (counted by
// SQLite's update hook), and, at MoveFirst and MoveLast, after a commit by
// another connection. Its own writes go to the file at once and are applied
// to the rows in memory (the rows it adds when it next reads its rows), so
// Seek and the moves never wait for SQLite: a seek is a binary search in the
// order of the chosen index, made with the index's own collation.
//
// The rows a table recordset reads, in stored order and in the order of each
// index chosen, are kept with the table's change counters: another table
// recordset of the connection opened on the table while it is unchanged
// shares them instead of reading and sorting the table again. A recordset
// copies shared rows before its first change to them.
//
// A seek for "=" or ">=" with a text key on a text index narrows the rows
// down letter by letter through a trie of the rows' leading characters,
// grown as seeks reach it and kept with the rows: the steps of the last
// seek are kept too, so a seek for a key that extends or shortens the last
// one by a letter reads one run of trie entries, or none.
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
#include "Recordset.h"
#include "Variant.h"

namespace dao::detail {

struct Column {
    QString name;
    QString origin; // the table's column it is written to; empty when not writable
    Affinity affinity = Affinity::Blob;
    Kind kind = Kind::Any;
    bool operator==(const Column&) const = default;
};

struct Row {
    qint64 rowid = 0;
    std::vector<Cell> cells;
};

struct IndexKey {
    int column = 0;
    Collation collation = Collation::Binary;
    bool descending = false;
    bool operator==(const IndexKey&) const = default;
};

// The rows of a RowSet whose first key field begins with the same
// characters (as the index compares them), found by text seeks: a trie over
// the sorted rows, grown as seeks reach it. Each entry holds its rows
// [lo, hi) and, once grown, where its children are, one per next character
// in order, side by side: a seek reads one run of entries per character.
//
// The children whose characters lie in the 64 from kTrieWindow on (the
// ASCII letters and the signs among them) are marked in `window`, so that
// the child of such a character, or the one after where it would be, is
// found by counting bits instead of a branching search.
constexpr char16_t kTrieWindow = 0x40;
struct TrieEntry {
    char16_t unit = 0;  // the last character as the index orders it
    bool exact = false; // the first row is the prefix itself
    uint16_t belowWindow = 0; // children before the window
    int32_t lo = 0, hi = 0;
    int32_t firstChild = -1, endChild = -1; // -1: not grown yet
    uint64_t window = 0; // bit u - kTrieWindow: a child of character u
};

// Rows in a recordset's order and, while there is an index, the keyPrefix of
// each row's first key field, and the prefix trie of its text rows (entry 0,
// the empty prefix, holds them all), kept until the rows change.
struct RowSet {
    std::vector<Row> rows;
    std::vector<quint64> prefixes;
    bool asciiKeys = true; // no first key field has a character beyond ASCII
    std::vector<TrieEntry> trie;
};

// What the table recordsets of a connection read from one table, valid while
// the counters it was read at still hold.
struct CachedRows {
    quint64 epoch = 0, version = 0;
    unsigned external = 0;
    std::vector<Column> columns;
    std::shared_ptr<RowSet> stored; // stored order, when read
    std::vector<std::pair<std::vector<IndexKey>, std::shared_ptr<RowSet>>> ordered;
};

// The keys of the indexes that table recordsets chose on one table, by
// index name, valid while nothing but rows changed (the epoch) and no other
// connection committed.
struct IndexKeys {
    quint64 epoch = 0;
    unsigned external = 0;
    std::vector<std::pair<QString, std::vector<IndexKey>>> byName;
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
    bool seek(QAnyStringView comparison, QStringView key);
    bool noMatch() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof();
    bool eof();
    int32_t recordCount();

    int fieldCount() const { return int(mColumns.size()); }
    // The fields as the table has them now.
    int fieldCountNow()
    {
        ensureColumns();
        return fieldCount();
    }
    int fieldIndex(QAnyStringView name);
    // Counts the changes to the fields of a table recordset.
    quint64 shape() const { return mShape; }
    // The number of a field taken at `shape`: after a change to the table's
    // fields it is found again by its name (3265 once it is gone).
    [[gnu::always_inline]] int fieldNow(int& field, quint64& shape, const QString& name)
    {
        checkOpen();
        ensureColumns();
        if (shape != mShape) [[unlikely]] {
            field = fieldIndex(name);
            shape = mShape;
        }
        return field;
    }
    QString fieldName(int field) const;
    rt::Variant value(int field);
    QString text(int field);
    bool startsWith(int field, QStringView prefix, Qt::CaseSensitivity cs);
    void setValue(int field, const rt::Variant& value);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    int editMode() const;

private:
    explicit RecordsetImpl(std::shared_ptr<Connection> connection);

    // The checks of every call are inline; what they raise is not.
    void checkOpen() const
    {
        if (mClosed || !mConnection->isOpen()) [[unlikely]]
            raiseClosedRecordset();
    }
    [[noreturn, gnu::cold]] void raiseClosedRecordset() const;
    void checkUpdatable() const;
    std::vector<IndexKey> readIndexKeys(const QString& name, std::size_t columns);
    // The keys of an index, read once while nothing but rows changes.
    std::vector<IndexKey> keysOf(const QString& name, std::size_t columns, unsigned external);
    void checkField(int field) const
    {
        if (field < 0 || field >= fieldCount()) [[unlikely]]
            raiseNoField(field);
    }
    [[noreturn, gnu::cold]] void raiseNoField(int field) const;
    void checkBackwards() const;
    const Row& current() const;
    bool isTable() const { return mType == dbOpenTable; }
    bool fresh() const
    {
        return mLoaded && mStampEpoch == mConnection->epoch() && mStampVersion == mVersion->value;
    }
    bool cacheFresh(unsigned external) const;
    void remember(unsigned external);
    [[gnu::always_inline]] void ensureRows()
    {
        if (isTable() && (!fresh() || !mPendingAdds.empty())) refreshRows();
    }
    // Rows and fields read again when anything but rows changed since they were read.
    [[gnu::always_inline]] void ensureColumns()
    {
        if (isTable() && (!mLoaded || mStampEpoch != mConnection->epoch())) load();
    }
    void refreshRows();
    void placePendingRows();
    void ensureRowsChecked();
    void load();
    // What was prepared or pending for the fields of before is dropped.
    void shapeChanged();
    std::vector<Column> columnsOf(sqlite3_stmt* statement, int first) const;
    Row readRow(sqlite3_stmt* statement, bool withRowid) const;
    bool rowLess(const Row& a, const Row& b) const;
    qsizetype upperBound(const Row& row) const;
    quint64 prefixOf(const Row& row) const;
    bool asciiKey(const Row& row) const;
    void grow(int entry, std::size_t depth);
    void sortRows();
    const std::vector<Row>& rows() const { return mSet->rows; }
    // The rows for a change: copied first when they are shared.
    RowSet& own();
    void setRows(std::shared_ptr<RowSet> set);
    // The comparison of a valid seek.
    int checkSeek(QAnyStringView comparison, int count) const;
    [[noreturn, gnu::cold]] void raiseBadSeek() const;
    bool seekCell(int op, int count, const Cell keys[2]);
    bool narrows(int op, Affinity keyAffinity) const;
    bool seekPrefix(int op, QStringView key);
    // The text seeks that do not walk the trie.
    [[gnu::cold]] bool seekAsValue(QAnyStringView comparison, QStringView key);
    [[gnu::cold]] bool seekTextCell(int op, QStringView key);
    // The first child of `parent` whose character is not before `u`, or its end.
    const TrieEntry* childAtOrAfter(const TrieEntry& parent, char16_t u) const;
    bool found(qsizetype at);
    void insertRow(qsizetype at, Row row);
    void eraseRow(qsizetype at);
    void placeRow(Row row, bool replacing);
    void stamp();
    std::optional<Row> reread(qint64 rowid);
    // Another connection's change to a row since this recordset read it.
    bool storedAsRead(const Row& read);
    void checkUnchanged(const Row& read, const QString& doing);
    struct Write;
    Write& writeStatement(bool adding);
    [[noreturn]] void raiseNoCurrent() const;
    QString describe() const;

    std::shared_ptr<Connection> mConnection;
    bool mClosed = false;
    int mType = 0;
    QString mName;
    QString mTable; // written to; empty for a read-only query
    std::vector<Column> mColumns;
    std::shared_ptr<RowSet> mSet = std::make_shared<RowSet>();
    qsizetype mPos = 0;
    bool mDeleted = false; // the current record was deleted; mPos is the one after it
    Row mDeletedRow;
    bool mNoMatch = false;

    int mEditMode = 0;
    qint64 mEditRowid = 0;
    Row mEditRead; // the edited row as read, to tell another user's change
    std::vector<rt::Variant> mBuffer;
    std::vector<bool> mDirty;

    // Table recordsets only.
    QString mIndexName;
    std::vector<IndexKey> mKeys;
    TableVersion* mVersion = nullptr;
    bool mLoaded = false;
    quint64 mStampEpoch = 0, mStampVersion = 0;
    unsigned mStampExternal = 0;
    quint64 mShape = 0;
    bool mRead = false; // the table was read at least once

    // The narrowing of text seeks: mSteps[d] holds the rows whose first key
    // field begins with the first d characters of mStepKey (folded as the
    // index compares): their trie entry, or -1 and the place where such rows
    // would be.
    struct Step {
        int entry = -1;
        qsizetype lo = 0;
    };
    std::vector<char16_t> mStepKey;
    std::vector<char16_t> mStepChars; // the characters of the last key, unfolded
    std::vector<Step> mSteps;
    std::size_t mStepDepth = 0; // the characters of mStepKey in use
    // The row the last text seek stopped at, while the rows are unchanged,
    // and whether it begins with that seek's key.
    qsizetype mStepRow = -1;
    bool mStepRowBegins = false;
    void forgetSteps();
    bool stepRowBegins(int field, QStringView prefix, Qt::CaseSensitivity cs, bool& begins) const;

    // Rows this table recordset added while its rows in memory were
    // otherwise up to date, read back and placed when the rows are next
    // used: a recordset that is only written to never reads them.
    std::vector<qint64> mPendingAdds;

    Statement mReread, mDelete;
    // A prepared write, by the fields written and add or edit, with what its failure says.
    struct Write {
        std::vector<bool> fields;
        bool adding = false;
        LentStatement statement;
        QString what;
    };
    std::vector<Write> mWrites;
};

} // namespace dao::detail
