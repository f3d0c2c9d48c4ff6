#pragma once
// Field values as SQLite stores them, and the comparisons an index makes on
// them, so that recordsets can order and search rows in memory exactly as
// the index would.
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>

#include "Variant.h"

struct sqlite3_stmt;

namespace dao::detail {

// One stored value: SQLite's storage class and its content.
struct Cell {
    enum Type : uint8_t { Null, Integer, Real, Text, Blob };
    Type type = Null;
    qint64 i = 0;
    double d = 0;
    QString s; // text; for a blob its bytes, one character each
};

// The type affinity of a declared column type (SQLite's rules).
enum class Affinity : uint8_t { Blob, Text, Numeric, Integer, Real };
Affinity affinityOf(const char* declaredType);

// How a column's values are handed out as Variants: Boolean for BOOLEAN/BIT/
// YESNO, Integer (16-bit) for SMALLINT/SHORT, Long for other integer types;
// values of other columns by their storage class.
enum class Kind : uint8_t { Any, Boolean, Integer, Long };
Kind kindOf(const char* declaredType);

enum class Collation : uint8_t { Binary, NoCase, RTrim };

Cell readCell(sqlite3_stmt* statement, int column);

// The value SQLite compares with a column of this affinity when `value` is
// the other operand (numeric text becomes a number for numeric columns,
// numbers become text for text columns).
Cell toCell(const rt::Variant& value, Affinity affinity);
rt::Variant toVariant(const Cell& cell, Kind kind);

// Binds a Variant as the parameter `index` (1-based); raises 13 for an object.
void bindVariant(sqlite3_stmt* statement, int index, const rt::Variant& value);

namespace internal {

inline int rank(Cell::Type type)
{
    return type == Cell::Null ? 0 : (type == Cell::Text ? 2 : (type == Cell::Blob ? 3 : 1));
}

// Code-point order of UTF-16 units: surrogates (characters beyond the BMP)
// come after U+E000..U+FFFF, as the bytes of UTF-8 order them.
inline char16_t codePointOrder(char16_t u)
{
    if (u >= 0xD800) u = u >= 0xE000 ? char16_t(u - 0x800) : char16_t(u + 0x2000);
    return u;
}

inline char16_t foldAscii(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }

// A character as a text index orders it, folding ASCII case when it does.
inline char16_t indexOrder(char16_t u, bool fold) { return codePointOrder(fold ? foldAscii(u) : u); }

inline QStringView trimTrailingBlanks(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.first(n);
}

} // namespace internal

// Orders as SQLite does: NULL, then numbers, then text (by the collation),
// then blobs. Negative, zero or positive. Inline: the seeks of the board
// search spend their time here.
inline int compareText(QStringView a, QStringView b, Collation collation)
{
    using namespace internal;
    if (collation == Collation::RTrim) {
        a = trimTrailingBlanks(a);
        b = trimTrailingBlanks(b);
    }
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype k = 0; k < n; ++k) {
        char16_t ua = pa[k], ub = pb[k];
        if (ua == ub) continue;
        if (collation == Collation::NoCase) {
            ua = foldAscii(ua);
            ub = foldAscii(ub);
            if (ua == ub) continue;
        }
        return codePointOrder(ua) < codePointOrder(ub) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

inline int compareCells(const Cell& a, const Cell& b, Collation collation)
{
    if (a.type == Cell::Text && b.type == Cell::Text) return compareText(a.s, b.s, collation);
    const int ra = internal::rank(a.type), rb = internal::rank(b.type);
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
    case 1:
        if (a.type == Cell::Integer && b.type == Cell::Integer) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        else {
            const double x = a.type == Cell::Integer ? double(a.i) : a.d;
            const double y = b.type == Cell::Integer ? double(b.i) : b.d;
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    case 3:
        return compareText(a.s, b.s, Collation::Binary);
    default:
        return 0;
    }
}

// The first three characters of a value, packed so that two prefixes that
// differ order as compareCells orders the values (equal prefixes say
// nothing). A search compares these first, in one array of numbers.
inline quint64 keyPrefix(const Cell& c, Collation collation)
{
    using namespace internal;
    quint64 p = quint64(rank(c.type)) << 62;
    if (c.type != Cell::Text && c.type != Cell::Blob) return p;
    const bool text = c.type == Cell::Text;
    const QStringView s = text && collation == Collation::RTrim ? trimTrailingBlanks(c.s) : QStringView(c.s);
    for (qsizetype k = 0; k < 3; ++k) {
        const char16_t u = k < s.size() ? s[k].unicode() : 0;
        p |= quint64(indexOrder(u, text && collation == Collation::NoCase)) << (32 - 16 * k);
    }
    return p;
}

} // namespace dao::detail
