/*
 * Keeps the rows of a table or query in memory and serves the DAO-style Recordset and Field
 * handles, which forward every call to RecordsetImpl. A table recordset reuses the rows cached on
 * the connection's version record for the table when they are fresh, and otherwise load reads
 * "SELECT rowid, *" and sorts it by the current index's keys; a query runs once at open and is
 * writable only when it can carry the rowid of one table. Rows sit in a shared RowSet that own()
 * copies before any change. Seeks binary-search packed key prefixes, and text seeks walk a trie
 * grown on demand, remembering their steps between calls. Edits collect values in mBuffer and
 * mDirty until update writes them under WriteLock after checking that the stored row is unchanged,
 * then patch the rows in memory only when the table version moved by exactly one.
 */
#include "Recordset.h"

#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "DBEngine.h"
#include "DaoErrors.h"
#include "Error.h"
#include "JetSql.h"
#include "RecordsetImpl.h"

namespace dao::detail {

namespace {

// The order matters: checkSeek returns the enumerator as an int and seekCell casts it back.
enum class Comparison { Equal, GreaterOrEqual, Greater, LessOrEqual, Less };

std::optional<Comparison> comparisonOf(QAnyStringView text)
{
    // Read in place: each seek of the board search reads it. In Latin-1 or
    // UTF-8 a byte beyond ASCII is no sign of a comparison either way.
    return text.visit([](auto view) -> std::optional<Comparison> {
        const qsizetype n = view.size();
        // Only "=", ">", "<", ">=" and "<=" are accepted; "=>", "<>", empty or longer text give
        // nothing, which makes checkSeek raise.
        if (n < 1 || n > 2) return std::nullopt;
        const auto at = [&](qsizetype i) -> char16_t {
            // A UTF-16 view reads code units; a Latin-1 or UTF-8 view reads bytes as unsigned
            // values.
            if constexpr (std::is_same_v<decltype(view), QStringView>) return view.utf16()[i];
            else return static_cast<unsigned char>(view.data()[i]);
        };
        const char16_t first = at(0);
        if (n == 1) {
            if (first == u'=') return Comparison::Equal;
            if (first == u'>') return Comparison::Greater;
            if (first == u'<') return Comparison::Less;
        } else if (at(1) == u'=') {
            if (first == u'>') return Comparison::GreaterOrEqual;
            if (first == u'<') return Comparison::LessOrEqual;
        }
        return std::nullopt;
    });
}

const QString& recordsetSource()
{
    // Built once, on first use, and shared by every error the recordset raises.
    static const QString s = QStringLiteral("DAO.Recordset");
    return s;
}

std::optional<Collation> collationOf(const QString& name)
{
    // Only SQLite's three built-in collations; any other name gives nothing, which readIndexKeys
    // turns into errNotSupported.
    if (name.compare(u"BINARY", Qt::CaseInsensitive) == 0) return Collation::Binary;
    if (name.compare(u"NOCASE", Qt::CaseInsensitive) == 0) return Collation::NoCase;
    if (name.compare(u"RTRIM", Qt::CaseInsensitive) == 0) return Collation::RTrim;
    return std::nullopt;
}

QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The one table that every column of a query (the rowid first) comes from,
// or nothing when the rows cannot be written back to a single table.
std::optional<QString> singleOriginTable(sqlite3_stmt* statement)
{
    // Column 0 is the rowid added by selectWithRowid; its table sets the one the others must
    // match.
    const char* table = sqlite3_column_table_name(statement, 0);
    if (!table) return std::nullopt;
    for (int i = 1; i < sqlite3_column_count(statement); ++i) {
        const char* t = sqlite3_column_table_name(statement, i);
        // Each other column must be a plain table column (an origin name, so no expression) of
        // that same table, compared case-insensitively, in the main database; a join, an
        // expression or an attached database leaves the query read-only.
        if (!t || !sqlite3_column_origin_name(statement, i) || sqlite3_stricmp(t, table) != 0
            || sqlite3_stricmp(sqlite3_column_database_name(statement, i), "main") != 0)
            return std::nullopt;
    }
    return QString::fromUtf8(table);
}

} // namespace

RecordsetImpl::RecordsetImpl(std::shared_ptr<Connection> connection) : mConnection(std::move(connection))
{
    // The destructor and release both detach; release sets mClosed so the destructor does not
    // detach a second time.
    mConnection->attach(this);
}

RecordsetImpl::~RecordsetImpl()
{
    if (!mClosed) mConnection->detach(this);
}

std::shared_ptr<RecordsetImpl> RecordsetImpl::openTable(std::shared_ptr<Connection> connection, const QString& table)
{
    std::shared_ptr<RecordsetImpl> r(new RecordsetImpl(std::move(connection)));
    r->mType = dbOpenTable;
    r->mName = table;
    r->mTable = table;
    // The connection's version record for the table, whose cached rows and index keys this
    // recordset both reads and fills.
    r->mVersion = r->mConnection->tableVersion(table);
    const unsigned external = r->mConnection->externalVersion();
    // A new recordset has no index yet, so only the unordered stored set fits it, and only when
    // epoch, table version and external version all still match the cache.
    if (r->cacheFresh(external) && r->mVersion->rows->stored) {
        r->mColumns = r->mVersion->rows->columns;
        r->setRows(r->mVersion->rows->stored);
        // Stamps the borrowed rows as read at the current versions, as load would, so that
        // ensureRowsChecked compares against the right external version.
        r->stamp();
        r->mStampExternal = external;
        r->mRead = true;
    } else {
        r->load();
    }
    return r;
}

std::shared_ptr<RecordsetImpl> RecordsetImpl::openQuery(std::shared_ptr<Connection> connection, const QString& name,
                                                        const QString& sql, int type,
                                                        const QList<rt::Variant>& parameters)
{
    std::shared_ptr<RecordsetImpl> r(new RecordsetImpl(std::move(connection)));
    r->mType = type;
    r->mName = name;
    const QString what = QStringLiteral("Query \"%1\" failed").arg(name);
    // The rewritten DELETE form is also what the read-only check below rejects.
    const QString native = translateJet(sql);

    // The statement as given, for its errors; a dynaset then reads the rowids too when it can.
    Statement s = r->mConnection->prepare(native, what, recordsetSource());
    // A recordset only reads: a statement run here would change tables
    // behind what the layer keeps of them.
    const bool noRecords = sqlite3_column_count(s.get()) == 0;
    // Checked before any row is read, so an action query is refused instead of being run.
    if (noRecords || !sqlite3_stmt_readonly(s.get()))
        rt::raise(errInvalidOperation, recordsetSource(),
                  QStringLiteral("Query \"%1\" cannot be opened as a recordset: it %2. Run it with Execute.")
                      .arg(name, noRecords ? QStringLiteral("returns no records") : QStringLiteral("changes the database")));
    // writable means the rows carry rowids and mTable names their table; otherwise mTable stays
    // empty and checkUpdatable raises errReadOnly.
    bool writable = false;
    RowSet& set = r->own();
    // Other types never ask for the rowid, so they stay read-only.
    if (type == dbOpenDynaset) {
        if (const auto withRowid = selectWithRowid(native)) {
            // When the rewritten text does not prepare, the statement as given is kept.
            Statement w = r->mConnection->tryPrepare(*withRowid);
            if (w) {
                if (const auto table = singleOriginTable(w.get())) {
                    r->mTable = *table;
                    // Replaces s only after the single-table check, so the parameters below are
                    // bound to whichever statement actually runs.
                    s = std::move(w);
                    writable = true;
                }
            }
        }
    }
    Connection::bind(s.get(), parameters, what, recordsetSource());
    // Skips the rowid column of a writable statement so field numbers start at the first column
    // the query asked for.
    r->mColumns = r->columnsOf(s.get(), writable ? 1 : 0);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) set.rows.push_back(r->readRow(s.get(), writable));
    // Every row is read here at open; any result other than SQLITE_DONE goes to fail with the
    // statement's error.
    if (rc != SQLITE_DONE) r->mConnection->fail(what, recordsetSource(), s.get());
    return r;
}

void RecordsetImpl::release()
{
    // Closing twice does nothing.
    if (mClosed) return;
    mClosed = true;
    mConnection->detach(this);
    mReread = Statement();
    mDelete = Statement();
    mWrites.clear();
    mPendingAdds.clear();
    // A fresh empty set instead of clearing: other holders of the old set, such as the cache, keep
    // their rows.
    mSet = std::make_shared<RowSet>();
    forgetSteps();
    mBuffer.clear();
    mEditMode = dbEditNone;
}

// --- state checks -----------------------------------------------------------

void RecordsetImpl::raiseClosedRecordset() const
{
    raiseClosed(recordsetSource(), QStringLiteral("The recordset of %1").arg(describe()));
}

void RecordsetImpl::checkUpdatable() const
{
    // Table recordsets always have mTable, so only a query that could not be made writable is
    // read-only here.
    if (mTable.isEmpty())
        rt::raise(errReadOnly, recordsetSource(),
                  mType == dbOpenDynaset
                      ? QStringLiteral("The recordset of %1 is read-only: only a plain query of one table can be "
                                       "written back.").arg(describe())
                      : QStringLiteral("The recordset of %1 was opened read-only.").arg(describe()));
}

void RecordsetImpl::raiseNoField(int field) const
{
    rt::raise(errItemNotFound, QStringLiteral("DAO.Field"),
              QStringLiteral("Field number %1 does not exist in %2.").arg(field).arg(describe()));
}

void RecordsetImpl::checkBackwards() const
{
    if (mType == dbOpenForwardOnly)
        rt::raise(errNotSupported, recordsetSource(),
                  QStringLiteral("The forward-only recordset of %1 can only move to the next record.").arg(describe()));
}

void RecordsetImpl::raiseNoCurrent() const
{
    rt::raise(errNoCurrentRecord, recordsetSource(), QStringLiteral("No current record in %1.").arg(describe()));
}

const Row& RecordsetImpl::current() const
{
    // Checked first: after a delete mPos already names the following row, which must not pass for
    // the current one.
    if (mDeleted)
        rt::raise(errRecordDeleted, recordsetSource(),
                  QStringLiteral("The current record of %1 was deleted.").arg(describe()));
    if (mPos < 0 || mPos >= qsizetype(rows().size())) raiseNoCurrent();
    return rows()[std::size_t(mPos)];
}

QString RecordsetImpl::describe() const
{
    return mType == dbOpenTable ? QStringLiteral("table \"%1\"").arg(mName)
                                : QStringLiteral("query \"%1\"").arg(mName);
}

// --- rows in memory -----------------------------------------------------------

void RecordsetImpl::stamp()
{
    mLoaded = true;
    mStampEpoch = mConnection->epoch();
    mStampVersion = mVersion->value;
}

bool RecordsetImpl::cacheFresh(unsigned external) const
{
    const CachedRows* c = mVersion->rows.get();
    // All three counters must match: the connection's epoch, the table's version and the version
    // of changes made by other connections.
    return c && c->epoch == mConnection->epoch() && c->version == mVersion->value && c->external == external;
}

void RecordsetImpl::remember(unsigned external)
{
    // A stale cache is replaced whole, dropping every ordered set of the older version.
    if (!cacheFresh(external)) {
        auto c = std::make_shared<CachedRows>();
        c->epoch = mConnection->epoch();
        c->version = mVersion->value;
        c->external = external;
        c->columns = mColumns;
        mVersion->rows = std::move(c);
    }
    CachedRows& c = *mVersion->rows;
    // The unsorted set is stored alone; sorted sets are kept one per distinct key list, a repeat
    // replacing its earlier entry.
    if (mKeys.empty()) {
        c.stored = mSet;
        return;
    }
    for (auto& [keys, set] : c.ordered)
        if (keys == mKeys) {
            // The set is shared, not copied; the next change through own() copies it first.
            set = mSet;
            return;
        }
    c.ordered.emplace_back(mKeys, mSet);
}

RowSet& RecordsetImpl::own()
{
    // Copy-on-write: a set also held by the cache or another recordset is copied before this one
    // changes it; the trie is not carried over.
    if (mSet.use_count() > 1) {
        auto copy = std::make_shared<RowSet>();
        copy->rows = mSet->rows;
        copy->prefixes = mSet->prefixes;
        copy->asciiKeys = mSet->asciiKeys;
        mSet = std::move(copy);
    }
    // The trie is grown again as seeks need it.
    mSet->trie.clear();
    // The trie and the seek steps hold row positions, which any change to the rows may shift.
    forgetSteps();
    return *mSet;
}

void RecordsetImpl::forgetSteps()
{
    mSteps.clear();
    // -1 tells startsWith that no seek answer is available.
    mStepRow = -1;
}

void RecordsetImpl::setRows(std::shared_ptr<RowSet> set)
{
    mSet = std::move(set);
    forgetSteps();
}

void RecordsetImpl::refreshRows()
{
    // A table changed since the rows were read is read again whole; otherwise only rows added by
    // update wait to be placed.
    if (!fresh()) load();
    else placePendingRows();
}

void RecordsetImpl::placePendingRows()
{
    std::vector<qint64> added;
    // Emptied first, so that load, which also clears the list, finds nothing left over.
    added.swap(mPendingAdds);
    for (const qint64 rowid : added) {
        auto row = reread(rowid);
        if (!row) {
            // Gone again already (a trigger): read the table as it is.
            mLoaded = false;
            load();
            return;
        }
        placeRow(std::move(*row), false);
    }
}

void RecordsetImpl::ensureRowsChecked()
{
    // Only tables are checked for changes from other connections; MoveFirst and MoveLast pass
    // here, MoveNext and MovePrevious do not.
    if (isTable() && mLoaded && mConnection->externalVersion() != mStampExternal) mLoaded = false;
    ensureRows();
}

std::vector<Column> RecordsetImpl::columnsOf(sqlite3_stmt* statement, int first) const
{
    std::vector<Column> columns;
    for (int i = first; i < sqlite3_column_count(statement); ++i) {
        Column c;
        c.name = QString::fromUtf8(sqlite3_column_name(statement, i));
        const char* declared = sqlite3_column_decltype(statement, i);
        c.affinity = affinityOf(declared);
        c.kind = kindOf(declared);
        // The table column behind each result column, used by reread and writeStatement because a
        // query's result names may be aliases.
        if (!mTable.isEmpty()) c.origin = QString::fromUtf8(sqlite3_column_origin_name(statement, i));
        columns.push_back(std::move(c));
    }
    return columns;
}

Row RecordsetImpl::readRow(sqlite3_stmt* statement, bool withRowid) const
{
    Row row;
    const int first = withRowid ? 1 : 0;
    // Without the rowid column the row's rowid is not set here.
    if (withRowid) row.rowid = sqlite3_column_int64(statement, 0);
    const int count = sqlite3_column_count(statement);
    row.cells.reserve(std::size_t(count - first));
    for (int i = first; i < count; ++i) row.cells.push_back(readCell(statement, i));
    return row;
}

void RecordsetImpl::load()
{
    const bool reloading = mRead;
    const qsizetype oldCount = qsizetype(rows().size());
    // hadCurrent and atEnd capture the position before the rows are replaced; previous is the
    // current row or the one deleted earlier, used to place the position again.
    const bool hadCurrent = reloading && !mDeleted && mPos >= 0 && mPos < oldCount;
    const bool atEnd = reloading && !mDeleted && mPos >= oldCount;
    const Row previous = hadCurrent ? rows()[std::size_t(mPos)] : mDeletedRow;

    const QString what = QStringLiteral("Couldn't read table \"%1\"").arg(mTable);
    const unsigned external = mConnection->externalVersion();
    const LentStatement statement =
        mConnection->prepareKept(QStringLiteral("SELECT rowid, * FROM ") + quoteIdentifier(mTable), what,
                                 recordsetSource());
    sqlite3_stmt* const s = statement.get();
    // The fields are read after the first step: a statement prepared before
    // another connection changed the table is prepared anew by it. Nothing
    // of the recordset changes until the table and its index are read.
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) mConnection->fail(what, recordsetSource(), s);
    // Column 0 is the rowid, so fields start at 1.
    std::vector<Column> columns = columnsOf(s, 1);
    std::vector<IndexKey> keys;
    // Index keys are read with the current column count, so a key that names a column beyond it
    // raises before any row is replaced.
    if (!mIndexName.isEmpty()) keys = keysOf(mIndexName, columns.size(), external);
    auto set = std::make_shared<RowSet>();
    for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) set->rows.push_back(readRow(s, true));
    if (rc != SQLITE_DONE) mConnection->fail(what, recordsetSource(), s);

    // The first read never counts as a reshape; later, a different column list invalidates
    // statements built for the old one.
    const bool reshaped = mRead && columns != mColumns;
    if (reshaped) shapeChanged();
    mColumns = std::move(columns);
    mKeys = std::move(keys);
    mPendingAdds.clear(); // read with the rest
    setRows(std::move(set));
    sortRows();
    stamp();
    mStampExternal = external;
    mRead = true;
    // The new set goes into the connection's cache for other recordsets of the same table.
    remember(external);

    // The current record stays current; one that has gone leaves the
    // position just after the place it had, which rows of other fields
    // cannot tell: then there is no current record.
    if (hadCurrent) {
        // A linear search by rowid, since the order may have changed.
        const auto it = std::find_if(rows().begin(), rows().end(),
                                     [&](const Row& r) { return r.rowid == previous.rowid; });
        if (it != rows().end()) {
            mPos = it - rows().begin();
        } else if (reshaped) {
            // Cells of the old shape cannot be ordered among the new rows, so the position goes to
            // EOF.
            mPos = qsizetype(rows().size());
        } else {
            mDeleted = true;
            mDeletedRow = previous;
            // Example: rows with rowids 1, 2, 3 in order, current 2 deleted by another connection:
            // upperBound gives 1, where row 3 now is, and MoveNext just clears mDeleted to make
            // row 3 current.
            mPos = upperBound(previous);
        }
    } else if (mDeleted && reshaped) {
        // A deleted position cannot be placed among rows of another shape, so it becomes plain
        // EOF.
        mDeleted = false;
        mPos = qsizetype(rows().size());
    } else if (mDeleted) {
        mPos = upperBound(mDeletedRow);
    } else if (atEnd) {
        // A recordset at EOF stays at EOF however many rows the read added.
        mPos = qsizetype(rows().size());
    }
}

void RecordsetImpl::shapeChanged()
{
    // Field handles store the shape at creation and hand it to fieldNow, which can tell when the
    // columns changed under them.
    ++mShape;
    mWrites.clear();
    mReread = Statement();
    mDelete = Statement();
    // The edit buffer matches the old columns, so any edit ends.
    mEditMode = dbEditNone;
}

bool RecordsetImpl::rowLess(const Row& a, const Row& b) const
{
    for (const IndexKey& k : mKeys) {
        const int c = compareCells(a.cells[k.column], b.cells[k.column], k.collation);
        // A descending key reverses only its own comparison.
        if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    // Ties fall to the rowid, so the order is total and each row has one place.
    return a.rowid < b.rowid;
}

qsizetype RecordsetImpl::upperBound(const Row& row) const
{
    // The first position whose row sorts after the given one; for a row not in the set, where it
    // would go.
    return std::upper_bound(rows().begin(), rows().end(), row,
                            [this](const Row& a, const Row& b) { return rowLess(a, b); })
        - rows().begin();
}

void RecordsetImpl::placeRow(Row row, bool replacing)
{
    // A query recordset is not sorted by an index.
    if (!isTable()) {
        // A dynaset keeps its order; rows it adds come at its end.
        RowSet& set = own();
        if (replacing) {
            // The caller has checked that mPos is the edited row.
            set.rows[std::size_t(mPos)] = std::move(row);
        } else {
            // At EOF the position moves with the appended row, so the recordset stays at EOF.
            if (!mDeleted && mPos == qsizetype(set.rows.size())) ++mPos;
            set.rows.push_back(std::move(row));
        }
        return;
    }
    if (replacing) {
        // The edited record stays current at its new place in the order.
        eraseRow(mPos);
        mPos = upperBound(row);
        insertRow(mPos, std::move(row));
        return;
    }
    const qsizetype at = upperBound(row);
    insertRow(at, std::move(row));
    // A row inserted at or before the current one pushes it down; with a deleted current, mPos
    // already names the next row, so a row inserted exactly there becomes the next record instead.
    if (mDeleted ? at < mPos : at <= mPos) ++mPos;
}

bool RecordsetImpl::asciiKey(const Row& row) const
{
    const Cell& c = row.cells[std::size_t(mKeys.front().column)];
    // Non-text cells count as ASCII; the set-wide flag lets stepRowBegins trust ASCII folding.
    return c.type != Cell::Text
        || std::all_of(c.s.cbegin(), c.s.cend(), [](QChar u) { return u.unicode() < 0x80; });
}

quint64 RecordsetImpl::prefixOf(const Row& row) const
{
    const IndexKey& k = mKeys.front();
    const quint64 p = keyPrefix(row.cells[k.column], k.collation);
    // Inverting a descending key's prefix keeps the prefixes ascending in row order, which lets
    // seekCell binary-search them.
    return k.descending ? ~p : p;
}

void RecordsetImpl::sortRows()
{
    RowSet& set = own();
    std::sort(set.rows.begin(), set.rows.end(), [this](const Row& a, const Row& b) { return rowLess(a, b); });
    // prefixes stays parallel to rows only when there are keys; without them it is left empty.
    set.prefixes.clear();
    set.asciiKeys = true;
    if (mKeys.empty()) return;
    set.prefixes.reserve(set.rows.size());
    for (const Row& r : set.rows) {
        set.prefixes.push_back(prefixOf(r));
        set.asciiKeys = set.asciiKeys && asciiKey(r);
    }
}

void RecordsetImpl::insertRow(qsizetype at, Row row)
{
    RowSet& set = own();
    if (!mKeys.empty()) {
        // Keeps prefixes parallel to rows; asciiKeys only ever turns false here.
        set.prefixes.insert(set.prefixes.begin() + at, prefixOf(row));
        set.asciiKeys = set.asciiKeys && asciiKey(row);
    }
    set.rows.insert(set.rows.begin() + at, std::move(row));
}

void RecordsetImpl::eraseRow(qsizetype at)
{
    RowSet& set = own();
    if (!mKeys.empty()) set.prefixes.erase(set.prefixes.begin() + at);
    set.rows.erase(set.rows.begin() + at);
}

std::optional<Row> RecordsetImpl::reread(qint64 rowid)
{
    const QString what = QStringLiteral("Couldn't read back the record of table \"%1\"").arg(mTable);
    // Prepared once and reused for every reread.
    if (!mReread) {
        QString columns = QStringLiteral("*");
        if (!isTable()) {
            QStringList names;
            // For a query, the origin columns in field order, so the cells line up with mColumns;
            // a table takes "*" as load does.
            for (const Column& c : mColumns) names << quoteIdentifier(c.origin);
            columns = names.join(QStringLiteral(", "));
        }
        mReread = mConnection->prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?1")
                                           .arg(columns, quoteIdentifier(mTable)),
                                       what, recordsetSource());
    }
    sqlite3_stmt* s = mReread.get();
    sqlite3_bind_int64(s, 1, rowid);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) mConnection->fail(what, recordsetSource(), s);
    std::optional<Row> row;
    // No row means the rowid is gone from the table.
    if (rc == SQLITE_ROW) row = readRow(s, true);
    // Reset so the statement can be bound and run again.
    sqlite3_reset(s);
    return row;
}

// --- index and seek -----------------------------------------------------------

QString RecordsetImpl::index() const
{
    checkOpen();
    return mIndexName;
}

std::vector<IndexKey> RecordsetImpl::readIndexKeys(const QString& name, std::size_t columns)
{
    std::vector<IndexKey> keys;
    const QString what = QStringLiteral("Couldn't read the indexes of table \"%1\"").arg(mTable);
    // SQLite names indexes per file, so several tables' "Duplicates" are
    // stored as "<table>.Duplicates"; the plain name is accepted too, and
    // "PrimaryKey" finds the table's primary key.
    const QString qualified = mTable + u'.' + name;
    QString found, primary;
    const LentStatement list =
        mConnection->prepareKept(QStringLiteral("SELECT name, origin FROM pragma_index_list(?1)"), what,
                                 recordsetSource());
    Connection::bind(list.get(), {mTable}, what, recordsetSource());
    int rc;
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) {
        const QString n = columnText(list.get(), 0);
        // Either "<table>.<name>" or the plain name matches, case-insensitively; the first match
        // wins.
        if (n.compare(qualified, Qt::CaseInsensitive) == 0 || n.compare(name, Qt::CaseInsensitive) == 0) {
            found = n;
            break;
        }
        if (columnText(list.get(), 1) == u"pk") primary = n;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) mConnection->fail(what, recordsetSource(), list.get());
    // "PrimaryKey" falls back to the primary-key index only when no index carries that name
    // itself.
    if (found.isEmpty() && name.compare(u"PrimaryKey", Qt::CaseInsensitive) == 0) found = primary;
    if (found.isEmpty())
        rt::raise(errNotAnIndex, recordsetSource(),
                  QStringLiteral("\"%1\" is not an index of table \"%2\".").arg(name, mTable));

    const LentStatement info = mConnection->prepareKept(
        QStringLiteral("SELECT cid, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno"),
        what, recordsetSource());
    Connection::bind(info.get(), {found}, what, recordsetSource());
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const int column = sqlite3_column_int(info.get(), 0);
        const auto collation = collationOf(columnText(info.get(), 2));
        // A cid of -1 (rowid) or -2 (expression), or one beyond the columns read, cannot index a
        // row's cells.
        if (column < 0 || std::size_t(column) >= columns || !collation)
            rt::raise(errNotSupported, recordsetSource(),
                      QStringLiteral("Index \"%1\" of table \"%2\" orders by an expression or a collation "
                                     "that a recordset cannot follow.").arg(name, mTable));
        keys.push_back({column, *collation, sqlite3_column_int(info.get(), 1) != 0});
    }
    if (rc != SQLITE_DONE) mConnection->fail(what, recordsetSource(), info.get());
    return keys;
}

std::vector<IndexKey> RecordsetImpl::keysOf(const QString& name, std::size_t columns, unsigned external)
{
    std::shared_ptr<IndexKeys>& known = mVersion->indexes;
    // The known keys are dropped when the epoch or the external version moved.
    if (!known || known->epoch != mConnection->epoch() || known->external != external)
        known = std::make_shared<IndexKeys>(IndexKeys{mConnection->epoch(), external, {}});
    const auto it = std::find_if(known->byName.begin(), known->byName.end(), [&](const auto& entry) {
        return entry.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it != known->byName.end()) return it->second;
    std::vector<IndexKey> keys = readIndexKeys(name, columns);
    // Stored under the name as given; lookups by any case of it find it.
    known->byName.emplace_back(name, keys);
    return keys;
}

void RecordsetImpl::setIndex(const QString& name)
{
    checkOpen();
    if (!isTable())
        rt::raise(errNotSupported, recordsetSource(),
                  QStringLiteral("Only a table recordset has an index; %1 is a query.").arg(describe()));
    // Any edit in progress ends.
    mEditMode = dbEditNone;
    // A read of the table from here on orders it by the new index; a name
    // that is no index leaves the old one.
    const QString previous = mIndexName;
    mIndexName = name;
    std::vector<IndexKey> keys;
    // On failure the old name comes back and mKeys is untouched, so the recordset keeps its old
    // order.
    try {
        // The column count is needed to check the index's columns.
        ensureColumns();
        if (!name.isEmpty()) keys = keysOf(name, mColumns.size(), mConnection->externalVersion());
    } catch (const rt::Error&) {
        mIndexName = previous;
        throw;
    }
    mKeys = std::move(keys);
    // A load here already reads keys for the new name and sorts by them.
    ensureRows();
    // Rows read and put in this order by a recordset before, while the table
    // is unchanged, are taken as they are.
    std::shared_ptr<RowSet> sorted;
    // Only when both the cache and this recordset's rows match the current versions can a cached
    // order stand in for sorting.
    if (cacheFresh(mStampExternal) && fresh()) {
        const CachedRows& c = *mVersion->rows;
        if (mKeys.empty()) sorted = c.stored;
        for (const auto& [k, set] : c.ordered)
            if (!mKeys.empty() && k == mKeys) sorted = set;
    }
    if (sorted) {
        setRows(std::move(sorted));
    } else {
        sortRows();
        // Only fresh rows go into the cache, so it never holds rows older than its version.
        if (fresh()) remember(mStampExternal);
    }
    // Any set index moves to the first position.
    mPos = 0;
    mDeleted = false;
}

// Inline: every seek of the board search passes here.
[[gnu::always_inline]] inline int RecordsetImpl::checkSeek(QAnyStringView comparison, int count) const
{
    checkOpen();
    const auto op = comparisonOf(comparison);
    // One unlikely branch for every failure; raiseBadSeek works out which message applies.
    if (!isTable() || mKeys.empty() || !op || count == 0 || count > int(mKeys.size())) [[unlikely]]
        raiseBadSeek();
    return int(*op);
}

void RecordsetImpl::raiseBadSeek() const
{
    if (!isTable())
        rt::raise(errNotSupported, recordsetSource(),
                  QStringLiteral("Seek needs a table recordset; %1 is a query.").arg(describe()));
    if (mKeys.empty())
        rt::raise(errNoCurrentIndex, recordsetSource(),
                  QStringLiteral("Seek on table \"%1\" needs an index: set Index first.").arg(mTable));
    // Reached for an unknown comparison, no key at all, or more keys than the index has fields.
    rt::raise(errInvalidArgument, recordsetSource(),
              QStringLiteral("Seek on index \"%1\" of table \"%2\" needs a comparison (=, >=, >, <=, <) and "
                             "one key for each of at most %3 field(s).")
                  .arg(mIndexName, mTable).arg(mKeys.size()));
}

bool RecordsetImpl::seek(QAnyStringView comparison, const rt::Variant& key1, const rt::Variant& key2)
{
    // A missing first key makes the count 0 whatever the second is, and checkSeek rejects it.
    const int count = key1.isMissing() ? 0 : (key2.isMissing() ? 1 : 2);
    const int op = checkSeek(comparison, count);
    mEditMode = dbEditNone;
    ensureRows();
    // Each key is converted with the affinity of the column it is compared with.
    const Cell keys[2] = {toCell(key1, mColumns[mKeys[0].column].affinity),
                          count > 1 ? toCell(key2, mColumns[mKeys[1].column].affinity) : Cell()};
    // Only a single text key with a narrowing comparison can walk the trie.
    if (count == 1 && keys[0].type == Cell::Text && narrows(op, Affinity::Text)) return seekPrefix(op, keys[0].s);
    return seekCell(op, count, keys);
}

// Inline in SeekText, with the trie walk: one call a seek.
[[gnu::always_inline]] inline bool RecordsetImpl::seek(QAnyStringView comparison, QStringView key)
{
    const int op = checkSeek(comparison, 1);
    // A column of numeric affinity compares numeric text as a number, so the key takes the Variant
    // path below.
    const Affinity affinity = mColumns[mKeys[0].column].affinity;
    // A numeric column compares numeric text as a number: the general road.
    if (affinity == Affinity::Integer || affinity == Affinity::Real || affinity == Affinity::Numeric) [[unlikely]]
        return seekAsValue(comparison, key);
    mEditMode = dbEditNone;
    ensureRows();
    if (narrows(op, affinity)) [[likely]]
        return seekPrefix(op, key);
    // Descending or RTRIM keys and >, <, <= fall back to the binary search.
    return seekTextCell(op, key);
}

bool RecordsetImpl::seekAsValue(QAnyStringView comparison, QStringView key)
{
    return seek(comparison, rt::Variant(key.toString()), rt::Variant::missing());
}

bool RecordsetImpl::seekTextCell(int op, QStringView key)
{
    Cell keys[2];
    keys[0].type = Cell::Text;
    keys[0].s = key.toString();
    return seekCell(op, 1, keys);
}

bool RecordsetImpl::found(qsizetype at)
{
    const qsizetype n = qsizetype(rows().size());
    // Any position out of range means no match and puts the recordset at EOF: "<" with every row
    // at or after the key gives -1.
    mNoMatch = at < 0 || at >= n;
    mPos = mNoMatch ? n : at;
    mDeleted = false;
    return !mNoMatch;
}

bool RecordsetImpl::seekCell(int op, int count, const Cell keys[2])
{
    // The order of a row against the keys, in index order.
    const auto order = [&](const Row& row) {
        for (int k = 0; k < count; ++k) {
            const IndexKey& key = mKeys[k];
            const int c = compareCells(row.cells[key.column], keys[k], key.collation);
            // Only the first count fields are compared, so a partial key matches every row that
            // agrees on them.
            if (c != 0) return key.descending ? -c : c;
        }
        return 0;
    };
    // The rows whose first key field has the key's prefix; those before
    // them come before the key, those after them after it.
    const std::vector<quint64>& prefixes = mSet->prefixes;
    // The key's prefix is built like the rows', inverted for a descending key.
    quint64 prefix = keyPrefix(keys[0], mKeys[0].collation);
    if (mKeys[0].descending) prefix = ~prefix;
    // lo..hi are the rows whose prefix equals the key's; rows before lo sort before the key and
    // rows after hi after it, so only this range needs full comparison.
    const auto lo = std::lower_bound(prefixes.begin(), prefixes.end(), prefix) - prefixes.begin();
    const auto hi = std::upper_bound(prefixes.begin() + lo, prefixes.end(), prefix) - prefixes.begin();
    const auto firstNotBefore = [&] {
        return std::partition_point(rows().begin() + lo, rows().begin() + hi, [&](const Row& r) { return order(r) < 0; })
            - rows().begin();
    };
    const auto firstAfter = [&] {
        return std::partition_point(rows().begin() + lo, rows().begin() + hi, [&](const Row& r) { return order(r) <= 0; })
            - rows().begin();
    };
    const qsizetype n = qsizetype(rows().size());
    qsizetype at = -1;
    // Example: rows keyed 10, 20, 20, 30 and key 20: firstNotBefore is 1, firstAfter 3; "=" and
    // ">=" give 1, ">" gives 3, "<=" gives 2, "<" gives 0.
    switch (Comparison(op)) {
    case Comparison::Equal: {
        const qsizetype p = firstNotBefore();
        // p may equal n when every row sorts before the key.
        if (p < n && order(rows()[std::size_t(p)]) == 0) at = p;
        break;
    }
    case Comparison::GreaterOrEqual: at = firstNotBefore(); break;
    case Comparison::Greater: at = firstAfter(); break;
    case Comparison::LessOrEqual: at = firstAfter() - 1; break;
    case Comparison::Less: at = firstNotBefore() - 1; break;
    }
    return found(at);
}

bool RecordsetImpl::narrows(int op, Affinity keyAffinity) const
{
    const IndexKey& first = mKeys.front();
    // Only "=" and ">=" on an ascending, non-RTRIM text key start where the rows with the key's
    // leading characters begin, which the trie finds.
    return (Comparison(op) == Comparison::Equal || Comparison(op) == Comparison::GreaterOrEqual)
        && !first.descending && first.collation != Collation::RTrim && keyAffinity != Affinity::Integer
        && keyAffinity != Affinity::Real && keyAffinity != Affinity::Numeric;
}

void RecordsetImpl::grow(int entry, std::size_t depth)
{
    using namespace internal;
    // Not own(): the trie is no change to the rows.
    RowSet& set = *mSet;
    // Every row in the node's range shares its first depth characters.
    const int column = mKeys.front().column;
    const bool fold = mKeys.front().collation == Collation::NoCase;
    const auto text = [&](qsizetype row) -> const QString& { return set.rows[std::size_t(row)].cells[std::size_t(column)].s; };
    // Character `depth` of a row as the index orders it; -1 past its end.
    // The first three are read from the packed prefixes.
    const auto at = [&](qsizetype row) {
        if (depth < 3) {
            // Each of the first three characters takes 16 bits of the prefix, the first at bit 32;
            // zero falls back to reading the text.
            const int packed = int((set.prefixes[std::size_t(row)] >> (32 - 16 * depth)) & 0xFFFF);
            if (packed != 0) return packed;
        }
        const QString& s = text(row);
        if (s.size() <= qsizetype(depth)) return -1;
        return int(indexOrder(s[qsizetype(depth)].unicode(), fold));
    };
    const qsizetype hi = set.trie[std::size_t(entry)].hi;
    qsizetype r = set.trie[std::size_t(entry)].lo;
    // Rows of exactly `depth` characters come first; the others follow by
    // their next character, each character's rows found by galloping.
    while (r < hi && at(r) < 0) ++r;
    // Children are appended as one contiguous run from here.
    const int32_t first = int32_t(set.trie.size());
    while (r < hi) {
        const int u = at(r);
        // Galloping: the step doubles while the character repeats. Example: a run of six rows from
        // r tests r+1, r+3, then r+7 differs, and the binary search below on r+4..r+6 ends the run
        // at r+6.
        qsizetype known = r, step = 1;
        while (known + step < hi && at(known + step) == u) {
            known += step;
            step *= 2;
        }
        qsizetype from = known + 1, to = std::min(known + step, hi);
        while (from < to) {
            const qsizetype mid = from + (to - from) / 2;
            if (at(mid) == u) from = mid + 1;
            else to = mid;
        }
        TrieEntry child;
        child.unit = char16_t(u);
        // belowWindow counts children under the window and the bit mask marks those inside it,
        // letting childAtOrAfter index them without a search.
        if (u < kTrieWindow) ++set.trie[std::size_t(entry)].belowWindow;
        else if (u < kTrieWindow + 64) set.trie[std::size_t(entry)].window |= uint64_t(1) << (u - kTrieWindow);
        // Shorter rows sort first, so if the child's first row ends here, some row equals the key
        // exactly.
        child.exact = text(r).size() == qsizetype(depth) + 1;
        child.lo = int32_t(r);
        child.hi = int32_t(from);
        set.trie.push_back(child);
        r = from;
    }
    // A negative firstChild marks a node not yet grown; seekPrefix grows it on first use.
    set.trie[std::size_t(entry)].firstChild = first;
    set.trie[std::size_t(entry)].endChild = int32_t(set.trie.size());
}

namespace {

// How many of the first n characters of a and b agree: four at a time while they do.
[[gnu::always_inline]] inline std::size_t sharedLength(const char16_t* a, const char16_t* b, std::size_t n)
{
    std::size_t d = 0;
    // Four UTF-16 units are compared as one 64-bit word; memcpy avoids unaligned reads.
    for (; d + 4 <= n; d += 4) {
        uint64_t x, y;
        std::memcpy(&x, a + d, sizeof x);
        std::memcpy(&y, b + d, sizeof y);
        if (x != y) break;
    }
    while (d < n && a[d] == b[d]) ++d;
    return d;
}

// std::popcount without the instruction of newer processors is a library call.
inline int bitCount(uint64_t v)
{
    // Counts bits in pairs, then fours, then bytes; the multiply adds the eight byte counts into
    // the top byte.
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((v * 0x0101010101010101ULL) >> 56);
}

} // namespace

const TrieEntry* RecordsetImpl::childAtOrAfter(const TrieEntry& parent, char16_t u) const
{
    const TrieEntry* const trie = mSet->trie.data();
    const TrieEntry* const first = trie + parent.firstChild;
    // In the window, the child's place is the children below the window plus the marked units
    // before u; when u itself is unmarked, this is the next child, which is what "at or after"
    // asks for.
    if (u >= kTrieWindow && u < kTrieWindow + 64) {
        const uint64_t before = parent.window & ((uint64_t(1) << (u - kTrieWindow)) - 1);
        return first + parent.belowWindow + bitCount(before);
    }
    return std::lower_bound(first, trie + parent.endChild, u,
                            [](const TrieEntry& e, char16_t v) { return e.unit < v; });
}

[[gnu::always_inline]] inline bool RecordsetImpl::seekPrefix(int op, QStringView key)
{
    using namespace internal;
    RowSet& set = *mSet;
    const bool fold = mKeys.front().collation == Collation::NoCase;
    if (mSteps.empty()) {
        // The root is built on the first text seek after the rows changed.
        if (set.trie.empty()) {
            // The text rows: after NULL and numbers, before blobs.
            const std::vector<quint64>& prefixes = set.prefixes;
            // The cell kind's rank sits in the top two bits of each prefix, so the text rows lie
            // between the first text prefix and the first blob prefix.
            const quint64 text = quint64(rank(Cell::Text)) << 62, blob = quint64(rank(Cell::Blob)) << 62;
            TrieEntry root;
            root.lo = int32_t(std::lower_bound(prefixes.begin(), prefixes.end(), text) - prefixes.begin());
            root.hi = int32_t(std::lower_bound(prefixes.begin(), prefixes.end(), blob) - prefixes.begin());
            root.exact = root.lo < root.hi && set.rows[std::size_t(root.lo)].cells[std::size_t(mKeys.front().column)].s.isEmpty();
            set.trie.push_back(root);
        }
        // mSteps[d] holds the trie node (or -1) and the first row for the key's first d
        // characters; mStepKey holds the characters as the index orders them, mStepChars the
        // characters as given.
        mSteps.push_back({0, set.trie.front().lo});
        mStepDepth = 0;
    }
    // Keep the steps of the leading part this key shares with the last one.
    const std::size_t n = std::size_t(key.size());
    const char16_t* const k = key.utf16();
    // Steps for the part shared with the last key stay valid: after "Smi", a seek for "Smith"
    // walks only "t" and "h".
    const std::size_t shared = std::min(mStepDepth, n);
    // The same characters give the same steps; other ones may fold alike.
    std::size_t d = sharedLength(mStepChars.data(), k, shared);
    // A different character that orders the same under NOCASE keeps its step; only the stored
    // character is updated.
    for (; d < shared && mStepKey[d] == indexOrder(k[d], fold); ++d) mStepChars[d] = k[d];
    // The vectors only grow; mStepDepth marks how much of them holds.
    if (mSteps.size() < n + 1) {
        mSteps.resize(n + 1);
        mStepKey.resize(n);
        mStepChars.resize(n);
    }
    for (; d < n; ++d) {
        const char16_t u = indexOrder(k[d], fold);
        const Step within = mSteps[d];
        // -1 means no row begins with these characters; lo still tracks where such rows would go.
        Step next{-1, within.lo};
        if (within.entry >= 0) {
            if (set.trie[std::size_t(within.entry)].firstChild < 0) grow(within.entry, d);
            const TrieEntry& parent = set.trie[std::size_t(within.entry)];
            // Where no row has the character, the rows of the next one follow.
            next.lo = parent.hi;
            const TrieEntry* const child = childAtOrAfter(parent, u);
            if (child != set.trie.data() + parent.endChild) {
                next.lo = child->lo;
                // Without an exact child the node is -1 and lo is the first row of the next
                // character.
                if (child->unit == u) next.entry = int(child - set.trie.data());
            }
        }
        mStepKey[d] = u;
        mStepChars[d] = k[d];
        mSteps[d + 1] = next;
    }
    mStepDepth = n;
    const Step& rowsOfKey = mSteps[n];
    const bool begins = rowsOfKey.entry >= 0;
    // The first row that begins with the key is the key itself when it is no longer.
    const bool equal = begins && set.trie[std::size_t(rowsOfKey.entry)].exact;
    // ">=" takes lo in any case. Example: rows "Ann", "Bob", "Bobby": "Bob" ends on an exact node,
    // so "=" finds "Bob"; "Bo" has a node that is not exact, so "=" finds nothing and ">=" gives
    // "Bob".
    const bool result = found(Comparison(op) == Comparison::GreaterOrEqual ? rowsOfKey.lo : (equal ? rowsOfKey.lo : -1));
    // What the row found begins with is known now; a text row only.
    if (result && mPos < set.trie.front().hi) {
        // Remembered only when the row found is a text row, so that startsWith can answer without
        // comparing.
        mStepRow = mPos;
        mStepRowBegins = begins;
    } else {
        mStepRow = -1;
    }
    return result;
}

[[gnu::always_inline]] inline bool RecordsetImpl::stepRowBegins(int field, QStringView prefix, Qt::CaseSensitivity cs,
                                                                 bool& begins) const
{
    const std::size_t n = std::size_t(prefix.size());
    // Valid only with nothing changed since the seek: the same row, a prefix as long as the last
    // key, no delete and no edit.
    if (mStepRow < 0 || mStepRow != mPos || n != mStepDepth || mDeleted || mEditMode != dbEditNone)
        return false;
    // The index's comparison must be the one asked for: ASCII folding is
    // Qt's folding for keys of ASCII only.
    if (mKeys.empty() || field != mKeys.front().column || !mSet->asciiKeys) return false;
    // Also only the index's first key field with all keys ASCII, where the index's folding and
    // Qt's agree.
    const Collation collation = mKeys.front().collation;
    if (!(collation == Collation::NoCase && cs == Qt::CaseInsensitive)
        && !(collation == Collation::Binary && cs == Qt::CaseSensitive))
        return false;
    // Most often the very characters of the seek.
    if (sharedLength(mStepChars.data(), prefix.utf16(), n) == n) {
        // Identical characters: the seek already knows the answer.
        begins = mStepRowBegins;
        return true;
    }
    for (qsizetype k = 0; k < prefix.size(); ++k) {
        const char16_t u = prefix[k].unicode();
        // Otherwise every character must be ASCII and order like the key's: after seeking "SMITH"
        // on a NOCASE index, StartsWith("smith", CaseInsensitive) reuses it.
        if (u >= 0x80 || mStepKey[std::size_t(k)] != internal::indexOrder(u, collation == Collation::NoCase))
            return false;
    }
    begins = mStepRowBegins;
    return true;
}

bool RecordsetImpl::noMatch() const
{
    checkOpen();
    return mNoMatch;
}

// --- moves ----------------------------------------------------------------------

void RecordsetImpl::moveFirst()
{
    checkOpen();
    checkBackwards();
    mEditMode = dbEditNone;
    ensureRowsChecked();
    // An empty recordset has no first record.
    if (rows().empty()) raiseNoCurrent();
    mPos = 0;
    // Any pending delete is forgotten.
    mDeleted = false;
}

void RecordsetImpl::moveLast()
{
    checkOpen();
    checkBackwards();
    mEditMode = dbEditNone;
    ensureRowsChecked();
    if (rows().empty()) raiseNoCurrent();
    mPos = qsizetype(rows().size()) - 1;
    mDeleted = false;
}

void RecordsetImpl::moveNext()
{
    checkOpen();
    mEditMode = dbEditNone;
    ensureRows();
    // After a delete mPos already names the following row, so MoveNext just makes it current.
    if (mDeleted) {
        mDeleted = false;
        return;
    }
    // From EOF it raises; from BOF (-1) it reaches the first row.
    if (mPos >= qsizetype(rows().size())) raiseNoCurrent();
    ++mPos;
}

void RecordsetImpl::movePrevious()
{
    checkOpen();
    checkBackwards();
    mEditMode = dbEditNone;
    ensureRows();
    if (mDeleted) {
        mDeleted = false;
        // After a delete, the row before the deleted one becomes current.
        --mPos;
        return;
    }
    // From BOF or with no rows it raises; from EOF it reaches the last row.
    if (mPos < 0 || rows().empty()) raiseNoCurrent();
    --mPos;
}

bool RecordsetImpl::bof()
{
    checkOpen();
    ensureRows();
    // With no rows BOF and EOF are both true; a deleted current record is neither.
    return !mDeleted && (mPos < 0 || rows().empty());
}

bool RecordsetImpl::eof()
{
    checkOpen();
    ensureRows();
    return !mDeleted && (mPos >= qsizetype(rows().size()) || rows().empty());
}

int32_t RecordsetImpl::recordCount()
{
    checkOpen();
    ensureRows();
    // Every row is in memory, so this is the full count.
    return int32_t(rows().size());
}

// --- fields -----------------------------------------------------------------------

int RecordsetImpl::fieldIndex(QAnyStringView name)
{
    checkOpen();
    ensureColumns();
    // The first name that matches case-insensitively wins.
    for (int i = 0; i < fieldCount(); ++i)
        if (QAnyStringView::compare(name, mColumns[i].name, Qt::CaseInsensitive) == 0) return i;
    rt::raise(errItemNotFound, QStringLiteral("DAO.Field"),
              QStringLiteral("Field \"%1\" does not exist in %2.").arg(name.toString(), describe()));
}

QString RecordsetImpl::fieldName(int field) const
{
    checkOpen();
    checkField(field);
    return mColumns[field].name;
}

rt::Variant RecordsetImpl::value(int field)
{
    checkOpen();
    checkField(field);
    // While editing, reads see the buffer, including values set but not yet written.
    if (mEditMode != dbEditNone) return mBuffer[field];
    ensureRows();
    return toVariant(current().cells[field], mColumns[field].kind);
}

QString RecordsetImpl::text(int field)
{
    checkOpen();
    checkField(field);
    if (mEditMode == dbEditNone) {
        ensureRows();
        const Cell& cell = current().cells[std::size_t(field)];
        // A text cell is returned as it is, with no Variant conversion.
        if (cell.type == Cell::Text) return cell.s;
    }
    return value(field).toString();
}

// Inline in Field::StartsWith: one call a prefix test.
[[gnu::always_inline]] inline bool RecordsetImpl::startsWith(int field, QStringView prefix, Qt::CaseSensitivity cs)
{
    checkOpen();
    checkField(field);
    if (mEditMode == dbEditNone) {
        ensureRows();
        // Just after a text seek for the same key the answer is known.
        bool begins = false;
        // Just after a text seek on this row, the seek's answer is reused.
        if (mPos >= 0 && mPos < qsizetype(rows().size()) && stepRowBegins(field, prefix, cs, begins)) return begins;
        const Cell& cell = current().cells[std::size_t(field)];
        if (cell.type == Cell::Text) {
            // ASCII compared here; Qt's folding from the first other character on.
            const QStringView text(cell.s);
            // A text shorter than the prefix cannot start with it.
            if (text.size() < prefix.size()) return false;
            for (qsizetype k = 0; k < prefix.size(); ++k) {
                const char16_t a = text[k].unicode(), b = prefix[k].unicode();
                // From the first non-ASCII unit on, Qt compares the rest with the case rule asked
                // for.
                if (a >= 0x80 || b >= 0x80) return text.sliced(k).startsWith(prefix.sliced(k), cs);
                if (a != b && (cs == Qt::CaseSensitive || internal::foldAscii(a) != internal::foldAscii(b)))
                    return false;
            }
            return true;
        }
    }
    return value(field).toString().startsWith(prefix, cs);
}

void RecordsetImpl::setValue(int field, const rt::Variant& value)
{
    checkOpen();
    checkField(field);
    if (mEditMode == dbEditNone)
        rt::raise(errUpdateWithoutEdit, QStringLiteral("DAO.Field"),
                  QStringLiteral("Field \"%1\" of %2 can only be set after AddNew or Edit.")
                      .arg(mColumns[field].name, describe()));
    mBuffer[field] = value;
    // mDirty selects the fields update writes and, with it, the write statement.
    mDirty[field] = true;
}

// --- writes -----------------------------------------------------------------------

namespace {

// Outside a transaction, the file's write lock from a row's check to its
// write, so that no other user's change comes between them; inside one, the
// transaction's own snapshot does that.
class WriteLock {
public:
    WriteLock(Connection& connection, const QString& what, bool needed = true) : mConnection(connection), mWhat(what)
    {
        // Nothing to do when not needed or when a transaction is already open.
        if (!needed || !sqlite3_get_autocommit(mConnection.handle())) return;
        // BEGIN IMMEDIATE takes the write lock now, before the row is checked.
        if (sqlite3_exec(mConnection.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            mConnection.fail(mWhat, recordsetSource());
        mHeld = true;
    }
    ~WriteLock()
    {
        // Leaving without commit (a conflict raised, a write failed) rolls the lock's transaction
        // back.
        if (mHeld && !sqlite3_get_autocommit(mConnection.handle()))
            sqlite3_exec(mConnection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        if (!mHeld) return;
        if (sqlite3_exec(mConnection.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            mConnection.fail(mWhat, recordsetSource());
        mHeld = false;
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    Connection& mConnection;
    // A reference: the message passed in must outlive the lock.
    const QString& mWhat;
    bool mHeld = false;
};

bool sameCell(const Cell& a, const Cell& b)
{
    // A NaN equals a NaN here, so a stored NaN is not taken as a change.
    return a.type == b.type && a.i == b.i && (a.d == b.d || (a.d != a.d && b.d != b.d)) && a.s == b.s;
}

} // namespace

bool RecordsetImpl::storedAsRead(const Row& read)
{
    const std::optional<Row> stored = reread(read.rowid);
    // A row gone from the table, or with another number of cells, counts as changed.
    return stored && std::equal(stored->cells.begin(), stored->cells.end(), read.cells.begin(), read.cells.end(),
                                sameCell);
}

void RecordsetImpl::checkUnchanged(const Row& read, const QString& doing)
{
    if (storedAsRead(read)) return;
    // Read again at the next use: the record shows what is stored now.
    mLoaded = false;
    // Raised under the lock, so the lock's transaction rolls back.
    rt::raise(errWriteConflict, recordsetSource(),
              QStringLiteral("%1: the record was changed by another user since it was read, and is left as "
                             "that user stored it.").arg(doing));
}

void RecordsetImpl::addNew()
{
    checkOpen();
    checkUpdatable();
    // All fields empty and none dirty; an add with nothing set inserts the table's defaults.
    mBuffer.assign(mColumns.size(), rt::Variant());
    mDirty.assign(mColumns.size(), false);
    mEditMode = dbEditAdd;
}

void RecordsetImpl::edit()
{
    checkOpen();
    checkUpdatable();
    // Cleared first, so that if there is no current record no edit stays in progress.
    mEditMode = dbEditNone;
    ensureRows();
    const Row& row = current();
    mBuffer.clear();
    for (std::size_t i = 0; i < mColumns.size(); ++i) mBuffer.push_back(toVariant(row.cells[i], mColumns[i].kind));
    mDirty.assign(mColumns.size(), false);
    mEditRowid = row.rowid;
    // The row as read, for update's check that no one changed it since.
    mEditRead = row;
    mEditMode = dbEditInProgress;
}

void RecordsetImpl::cancelUpdate()
{
    checkOpen();
    if (mEditMode == dbEditNone)
        rt::raise(errUpdateWithoutEdit, recordsetSource(),
                  QStringLiteral("CancelUpdate on %1 without AddNew or Edit.").arg(describe()));
    mEditMode = dbEditNone;
}

int RecordsetImpl::editMode() const
{
    checkOpen();
    return mEditMode;
}

RecordsetImpl::Write& RecordsetImpl::writeStatement(bool adding)
{
    // One statement per kind and set of dirty fields, kept and reused.
    for (Write& write : mWrites)
        if (write.adding == adding && write.fields == mDirty) return write;

    QStringList names;
    for (std::size_t i = 0; i < mColumns.size(); ++i)
        if (mDirty[i]) names << quoteIdentifier(isTable() ? mColumns[i].name : mColumns[i].origin);
    const QString table = quoteIdentifier(mTable);
    QString sql;
    if (adding && names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else if (adding) {
        QStringList places;
        for (int p = 1; p <= names.size(); ++p) places << QStringLiteral("?%1").arg(p);
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    } else {
        QStringList sets;
        for (int p = 0; p < names.size(); ++p) sets << QStringLiteral("%1 = ?%2").arg(names[p]).arg(p + 1);
        // Example: dirty fields a and c give "UPDATE t SET a = ?1, c = ?2 WHERE rowid = ?3", names
        // quoted.
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(table, sets.join(QStringLiteral(", ")))
                  .arg(names.size() + 1);
    }
    // Kept by the connection: every build opens a new recordset to write its words.
    LentStatement statement =
        mConnection->prepareKept(sql, QStringLiteral("Couldn't write to table \"%1\"").arg(mTable), recordsetSource());
    QString what = adding ? QStringLiteral("Couldn't add the record to table \"%1\"").arg(mTable)
                          : QStringLiteral("Couldn't save the record in table \"%1\"").arg(mTable);
    mWrites.push_back({mDirty, adding, std::move(statement), std::move(what)});
    return mWrites.back();
}

void RecordsetImpl::update()
{
    checkOpen();
    if (mEditMode == dbEditNone)
        rt::raise(errUpdateWithoutEdit, recordsetSource(),
                  QStringLiteral("Update on %1 without AddNew or Edit.").arg(describe()));
    const bool adding = mEditMode == dbEditAdd;
    // An Edit with nothing set ends without writing.
    if (!adding && std::none_of(mDirty.begin(), mDirty.end(), [](bool d) { return d; })) {
        mEditMode = dbEditNone;
        return;
    }
    // Taken before the write, to tell afterwards whether it was the only change to the table.
    const bool wasFresh = !isTable() || fresh();
    const quint64 before = isTable() ? mVersion->value : 0;

    const Write& write = writeStatement(adding);
    sqlite3_stmt* s = write.statement.get();
    int p = 1;
    for (std::size_t i = 0; i < mColumns.size(); ++i)
        if (mDirty[i]) bindVariant(s, p++, mBuffer[i]);
    // The rowid is bound after the fields, matching the last "?N" of the UPDATE.
    if (!adding) sqlite3_bind_int64(s, p, mEditRowid);
    {
        // An add has no row to check, so it takes no lock of its own.
        WriteLock lock(*mConnection, write.what, !adding);
        if (!adding) checkUnchanged(mEditRead, write.what);
        mConnection->run(s, write.what, recordsetSource());
        lock.commit();
    }
    // An add's new rowid comes from the connection.
    const qint64 rowid = adding ? sqlite3_last_insert_rowid(mConnection->handle()) : mEditRowid;
    mEditMode = dbEditNone;

    // Apply the write to the rows in memory when it was the only change to
    // the table since they were read; otherwise they are read again when
    // next needed.
    if (isTable() && !(wasFresh && mVersion->value == before + 1)) return;
    // Example: version 7 before the write and 8 after on fresh rows lets the write be applied in
    // memory; 9 (a trigger, another writer) leaves the rows to be read again. Table adds are not
    // placed now but queued for refreshRows, and the stamp marks the rows fresh at the new
    // version.
    if (isTable() && adding) {
        mPendingAdds.push_back(rowid);
        stamp();
        return;
    }
    // The edited row is no longer the current one, so the rows are read again on next use.
    if (!adding && (mDeleted || mPos < 0 || mPos >= qsizetype(rows().size()) || rows()[std::size_t(mPos)].rowid != rowid)) {
        mLoaded = false;
        return;
    }
    auto row = reread(rowid);
    // The row is gone after its write (a trigger), so the rows are read again.
    if (!row) {
        mLoaded = false;
        return;
    }
    placeRow(std::move(*row), !adding);
    if (isTable()) stamp();
}

void RecordsetImpl::deleteCurrent()
{
    checkOpen();
    checkUpdatable();
    mEditMode = dbEditNone;
    ensureRows();
    // The rowid is taken before the statement is built and bound.
    const qint64 rowid = current().rowid;
    const quint64 before = isTable() ? mVersion->value : 0;
    const QString what = QStringLiteral("Couldn't delete the record from table \"%1\"").arg(mTable);
    if (!mDelete)
        mDelete = mConnection->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoteIdentifier(mTable)),
                                       what, recordsetSource());
    sqlite3_bind_int64(mDelete.get(), 1, rowid);
    {
        WriteLock lock(*mConnection, what);
        // Checked under the lock against the row as it is in memory.
        checkUnchanged(current(), what);
        mConnection->run(mDelete.get(), what, recordsetSource());
        lock.commit();
    }
    // Anything beyond the one row (a trigger) is seen when the table is read again.
    if (isTable() && mVersion->value != before + 1) return;
    // Table rows are patched only when the version moved by exactly one. The deleted row is kept
    // for load's repositioning; mPos stays and now names the following row.
    mDeletedRow = rows()[std::size_t(mPos)];
    eraseRow(mPos);
    mDeleted = true;
    if (isTable()) stamp();
}

} // namespace dao::detail

// --- the public handles ---------------------------------------------------------

namespace dao {

// index() passes the stored index, shape and name to fieldNow on each use, so the recordset can
// tell a handle made before the columns changed.
Field::Field(detail::RecordsetImpl* recordset, int index)
    : mRecordset(recordset), mIndex(index), mShape(recordset->shape()), mName(recordset->fieldName(index))
{
}

int Field::index() const { return mRecordset->fieldNow(mIndex, mShape, mName); }

QString Field::Name() const { return mRecordset->fieldName(index()); }
rt::Variant Field::Value() const { return mRecordset->value(index()); }
QString Field::Text() const { return mRecordset->text(index()); }
bool Field::StartsWith(QStringView prefix, Qt::CaseSensitivity cs) const
{
    return mRecordset->startsWith(index(), prefix, cs);
}
void Field::setValue(const rt::Variant& value) { mRecordset->setValue(index(), value); }

Field& Field::operator=(const rt::Variant& value)
{
    setValue(value);
    return *this;
}

Field& Field::operator=(const Field& other)
{
    // Assigning a Field copies its value, not the handle.
    setValue(other.Value());
    return *this;
}

Recordset::Recordset(std::shared_ptr<detail::RecordsetImpl> impl) : mImpl(std::move(impl)) {}

detail::RecordsetImpl& Recordset::impl() const
{
    // A default-constructed handle raises instead of dereferencing null.
    if (!mImpl)
        rt::raise(rt::errObjectNotSet, QStringLiteral("DAO.Recordset"),
                  QStringLiteral("The recordset variable is not set."));
    return *mImpl;
}

int Recordset::Type() const { return impl().type(); }
QString Recordset::Name() const { return impl().name(); }
bool Recordset::Updatable() const { return impl().updatable(); }
QString Recordset::Index() const { return impl().index(); }
void Recordset::setIndex(const QString& indexName) { impl().setIndex(indexName); }

bool Recordset::Seek(QAnyStringView comparison, const rt::Variant& key1, const rt::Variant& key2)
{
    return impl().seek(comparison, key1, key2);
}

// The text-only seek, which can take the trie path without building a Variant.
bool Recordset::SeekText(QAnyStringView comparison, QStringView key) { return impl().seek(comparison, key); }

bool Recordset::NoMatch() const { return impl().noMatch(); }
void Recordset::MoveFirst() { impl().moveFirst(); }
void Recordset::MoveLast() { impl().moveLast(); }
void Recordset::MoveNext() { impl().moveNext(); }
void Recordset::MovePrevious() { impl().movePrevious(); }
bool Recordset::BOF() const { return impl().bof(); }
bool Recordset::EOF_() const { return impl().eof(); }
int32_t Recordset::RecordCount() const { return impl().recordCount(); }
int Recordset::FieldCount() const { return impl().fieldCountNow(); }
Field Recordset::Fields(QAnyStringView name) const { return Field(&impl(), impl().fieldIndex(name)); }

Field Recordset::Fields(int index) const
{
    impl().fieldCountNow();
    return Field(&impl(), index); // raises for a number out of range
}

void Recordset::AddNew() { impl().addNew(); }
void Recordset::Edit() { impl().edit(); }
void Recordset::Update() { impl().update(); }
void Recordset::CancelUpdate() { impl().cancelUpdate(); }
void Recordset::Delete() { impl().deleteCurrent(); }
int Recordset::EditMode() const { return impl().editMode(); }
void Recordset::Close() { impl().release(); }

} // namespace dao
