#pragma once
// The statement forms of the original engine that SQLite does not read as
// they stand, and the look at a query that tells whether its rows can be
// written back.
#include <QString>

#include <optional>

namespace dao::detail {

// "DELETE * FROM t" and "DELETE t.* FROM t ..." become "DELETE FROM t ...";
// every other statement is returned unchanged.
QString translateJet(const QString& sql);

// For a plain SELECT (no DISTINCT, grouping or compound) the same query
// with the rowid as its first column; nothing for any other statement.
std::optional<QString> selectWithRowid(const QString& sql);

} // namespace dao::detail
