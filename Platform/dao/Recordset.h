#pragma once
// A set of rows opened from a Database: a table (stored order, or the order
// of a chosen index, with Seek), an updatable query result (dynaset) or a
// read-only query result (snapshot, forward-only).
//
// Recordset is a reference, like the original's object variables: copies
// share one recordset; a default-constructed one is Nothing (using it raises
// 91). Errors are rt::Error with the numbers of DaoErrors.h.
//
// Behaviour worth knowing:
// - A table recordset starts on its first row in stored order (SQLite's rowid
//   order, which is the order in which rows were added). Setting Index orders
//   it by that index and moves to the first row; "" goes back to stored order.
// - Seek(comparison, key1[, key2]) with "=", ">=", ">", "<=" or "<" finds the
//   first row (for "<=" and "<" the last row) whose leading index fields
//   compare so with the keys; one key on a two-field index compares the first
//   field only. Text compares as the index does (COLLATE NOCASE: without
//   regard to ASCII case). NoMatch tells the result; after a failed seek there
//   is no current record (EOF is true). The moves after a seek go on in index
//   order. A seek for a text key that extends or shortens the last one costs
//   next to nothing; the rows of a table that another table recordset read
//   and ordered while the table was unchanged are not read again.
// - A table recordset reads its fields and its index again with its rows
//   after a change to the table (a field added, dropped or renamed, the
//   table made anew); a Field taken before finds its field again by name and
//   raises 3265 once it is gone.
// - RecordCount is the full number of rows for every type (no MoveLast needed).
// - A forward-only recordset offers MoveNext only (the other moves raise 3251).
// - A dynaset is updatable when its query is a plain SELECT from one table
//   (no DISTINCT, GROUP BY, compound or join); otherwise it is read-only and
//   AddNew, Edit and Delete raise 3027. Its rows are read when it opens; rows
//   it adds appear at its end.
// - AddNew or Edit, field values, then Update writes the row at once
//   (a duplicate key of a unique index raises 3022 and leaves the edit pending).
//   After Update the current record is the one current before AddNew, or the
//   edited one. A move, Seek, AddNew or Delete drops a pending edit, as in the
//   original. After Delete there is no current record until the next move;
//   MoveNext goes to the row that followed the deleted one.
// - Update after Edit, and Delete, of a row that another connection (another
//   user's copy of the program) changed or deleted since this recordset read
//   it raise 3197 and write nothing: the other user's row is never
//   overwritten. The rows are then read again at their next use, so the
//   current record shows the row as stored now (or is gone, as after Delete).
// - Values: NULL is Empty; integers are Integer (16-bit) in SMALLINT columns,
//   Boolean in BOOLEAN/BIT/YESNO columns, otherwise Long (Double beyond 32
//   bits); reals Double; text String. Empty writes NULL, a Boolean 1 or 0, a
//   Date the text "yyyy-MM-dd HH:mm:ss".
#include <QAnyStringView>
#include <QString>

#include <memory>

#include "Variant.h"
#include "dao_export.h"

namespace dao {

enum RecordsetTypeEnum : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
    dbOpenForwardOnly = 8,
};

enum EditModeEnum : int {
    dbEditNone = 0,
    dbEditInProgress = 1,
    dbEditAdd = 2,
};

namespace detail { class RecordsetImpl; }

// One field of the current record (or of the pending AddNew/Edit). A proxy,
// valid while its recordset is open: assigning to it sets the value, as
// rs!Word = "x" did.
class DAO_EXPORT Field {
public:
    QString Name() const;
    rt::Variant Value() const;
    // The value as text, as Value().toString() gives it, read without making a value.
    QString Text() const;
    // Text().startsWith(prefix, cs), with the stored text read in place.
    bool StartsWith(QStringView prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    void setValue(const rt::Variant& value);

    Field(const Field&) = default;
    Field& operator=(const rt::Variant& value);
    Field& operator=(const Field& other); // copies the value, as rs!a = rs!b
    operator rt::Variant() const { return Value(); }

private:
    friend class Recordset;
    Field(detail::RecordsetImpl* recordset, int index);
    // The field's number now: found again by its name after a change to the table's fields.
    int index() const;
    detail::RecordsetImpl* mRecordset;
    mutable int mIndex;
    mutable quint64 mShape;
    QString mName;
};

class DAO_EXPORT Recordset {
public:
    Recordset() = default;
    explicit Recordset(std::shared_ptr<detail::RecordsetImpl> impl);

    bool isNothing() const { return !mImpl; }
    int Type() const;         // a RecordsetTypeEnum value
    QString Name() const;     // the table name or the statement
    bool Updatable() const;

    QString Index() const;
    void setIndex(const QString& indexName); // raises 3800 for no such index, 3251 unless a table
    bool Seek(QAnyStringView comparison, const rt::Variant& key1,
              const rt::Variant& key2 = rt::Variant::missing()); // returns !NoMatch()
    // The seek for one text key given as characters: the same result, and
    // no value is made of the key (the hot path of the board search).
    bool SeekText(QAnyStringView comparison, QStringView key);
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool BOF() const;
    // EOF is a macro of the C library, hence the underscore.
    bool EOF_() const;
    int32_t RecordCount() const;

    int FieldCount() const;
    Field Fields(QAnyStringView name) const; // raises 3265 for no such field
    Field Fields(int index) const;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const; // an EditModeEnum value

    void Close();

private:
    detail::RecordsetImpl& impl() const;
    std::shared_ptr<detail::RecordsetImpl> mImpl;
};

} // namespace dao
