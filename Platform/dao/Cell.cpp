/*
 * Converts values between three forms: what SQLite stores, the program's Variants, and the Cell
 * form that recordsets compare in memory. A column's declared type is read in two ways. affinityOf
 * follows SQLite's affinity rules and decides how toCell turns a Variant into the value SQLite
 * would compare it as. kindOf decides how toVariant hands a Cell from readCell back as a Variant.
 * bindVariant sends Variants as statement parameters, with text as UTF-8. toCell and bindVariant
 * both raise a type mismatch for an object.
 */
#include "Cell.h"

#include <QByteArray>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>

#include "Error.h"

namespace dao::detail {

namespace {

// A null declared type, as for an expression column, becomes empty: affinityOf then gives Blob and
// kindOf gives Any.
QByteArray upper(const char* declaredType)
{
    return QByteArray(declaredType ? declaredType : "").toUpper();
}

// Integral values below 1e15 keep one decimal, so 3 gives "3.0". Other values use 15 significant
// digits, so 0.1 gives "0.1" and 1e20 gives "1e+20".
QString realText(double d)
{
    // SQLite writes integral reals with ".0".
    if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(d, 'f', 1);
    return QString::number(d, 'g', 15);
}

QString dateText(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The integer parse comes first so that "42" stays Integer, while "4.5" fails it and becomes Real.
// On text that is not a number, such as "abc", `out` is left untouched and stays Text.
bool readNumber(const QString& text, Cell& out)
{
    bool ok = false;
    const qint64 i = text.toLongLong(&ok);
    if (ok) { out.type = Cell::Integer; out.i = i; return true; }
    const double d = text.toDouble(&ok);
    if (ok) { out.type = Cell::Real; out.d = d; return true; }
    return false;
}

} // namespace

// The order of the checks decides overlaps: "FLOATING POINT" contains "INT" and so is Integer, not
// Real. "DECIMAL" matches nothing and is Numeric.
Affinity affinityOf(const char* declaredType)
{
    const QByteArray t = upper(declaredType);
    if (t.contains("INT")) return Affinity::Integer;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT")) return Affinity::Text;
    if (t.isEmpty() || t.contains("BLOB")) return Affinity::Blob;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB")) return Affinity::Real;
    return Affinity::Numeric;
}

// "BIT" counts only as the whole type. SMALLINT and TINYINT are checked before the general "INT",
// so "BIGINT" gives Long and "SMALLINT" gives Integer.
Kind kindOf(const char* declaredType)
{
    const QByteArray t = upper(declaredType);
    if (t.contains("BOOL") || t == "BIT" || t.contains("YESNO")) return Kind::Boolean;
    if (t.contains("SMALLINT") || t.contains("SHORT") || t.contains("TINYINT")) return Kind::Integer;
    if (t.contains("INT")) return Kind::Long;
    return Kind::Any;
}

// A NULL column falls to the default case and leaves the Cell as Null. Each blob byte becomes one
// Latin-1 character, so a binary text comparison orders blobs by their bytes.
Cell readCell(sqlite3_stmt* statement, int column)
{
    Cell c;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        c.type = Cell::Integer;
        c.i = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        c.type = Cell::Real;
        c.d = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        c.type = Cell::Text;
        c.s = QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
        break;
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        c.type = Cell::Blob;
        c.s = QString::fromLatin1(bytes, sqlite3_column_bytes(statement, column));
        break;
    }
    default:
        break;
    }
    return c;
}

Cell toCell(const rt::Variant& value, Affinity affinity)
{
    using T = rt::Variant::Type;
    Cell c;
    switch (value.type()) {
    case T::Empty: case T::Missing:
        return c;
    case T::Boolean:
        c.type = Cell::Integer;
        c.i = value.toBool() ? 1 : 0;
        break;
    case T::Integer: case T::Long:
        c.type = Cell::Integer;
        c.i = value.toInt32();
        break;
    case T::Double:
        c.type = Cell::Real;
        c.d = value.toDouble();
        break;
    case T::String:
        c.type = Cell::Text;
        c.s = value.toString();
        // Strings return here, turned into numbers only for numeric affinities. For example, "12"
        // against an INTEGER column becomes Integer 12.
        if (affinity == Affinity::Integer || affinity == Affinity::Real || affinity == Affinity::Numeric)
            readNumber(c.s, c);
        return c;
    case T::Date:
        c.type = Cell::Text;
        c.s = dateText(value.toDate());
        return c;
    case T::Object:
        rt::raise(rt::errTypeMismatch, QStringLiteral("DAO.Field"),
                  QStringLiteral("An object cannot be stored in a field or used as a key."));
    }
    // Only booleans and numbers reach this point. For a Text column they compare as their text, so
    // 7 becomes "7" and 2.0 becomes "2.0".
    if (affinity == Affinity::Text) {
        c.s = c.type == Cell::Integer ? QString::number(c.i) : realText(c.d);
        c.type = Cell::Text;
    }
    return c;
}

rt::Variant toVariant(const Cell& cell, Kind kind)
{
    switch (cell.type) {
    case Cell::Null:
        return {};
    case Cell::Integer:
        if (kind == Kind::Boolean) return cell.i != 0;
        // A SMALLINT value outside 16 bits, such as 40000, falls through to the 32-bit case.
        // Values beyond 32 bits, such as 5e9, come back as double.
        if (kind == Kind::Integer && cell.i >= std::numeric_limits<int16_t>::min()
            && cell.i <= std::numeric_limits<int16_t>::max())
            return static_cast<int16_t>(cell.i);
        if (cell.i >= std::numeric_limits<int32_t>::min() && cell.i <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(cell.i);
        return static_cast<double>(cell.i);
    case Cell::Real:
        if (kind == Kind::Boolean) return cell.d != 0;
        return cell.d;
    case Cell::Text: case Cell::Blob:
        return cell.s;
    }
    return {};
}

namespace {

// Text goes to SQLite as UTF-8, the file's encoding, so that SQLite neither
// converts it nor allocates for the conversion; ASCII is narrowed in place.
void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    // The buffer is reused by each call on the thread, so ASCII text needs no new allocation once
    // it has grown. SQLITE_TRANSIENT makes SQLite copy the text before the buffer is next
    // overwritten.
    thread_local std::string ascii;
    ascii.resize(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // At the first non-ASCII unit the narrowed buffer is abandoned and the whole string is
        // encoded as UTF-8 once.
        if (u >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
            return;
        }
        ascii[std::size_t(i)] = char(u);
    }
    sqlite3_bind_text64(statement, index, ascii.data(), ascii.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

// Follows toCell's cases, but with no affinity, so a string is bound as text. A date is bound in
// the same "yyyy-MM-dd HH:mm:ss" text that toCell compares.
void bindVariant(sqlite3_stmt* statement, int index, const rt::Variant& value)
{
    using T = rt::Variant::Type;
    switch (value.type()) {
    case T::Empty: case T::Missing:
        sqlite3_bind_null(statement, index);
        break;
    case T::Boolean:
        sqlite3_bind_int64(statement, index, value.toBool() ? 1 : 0);
        break;
    case T::Integer: case T::Long:
        sqlite3_bind_int64(statement, index, value.toInt32());
        break;
    case T::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case T::String:
        bindText(statement, index, value.toString());
        break;
    case T::Date:
        bindText(statement, index, dateText(value.toDate()));
        break;
    case T::Object:
        rt::raise(rt::errTypeMismatch, QStringLiteral("DAO.Field"),
                  QStringLiteral("An object cannot be stored in a field or passed as a parameter."));
    }
}

} // namespace dao::detail
