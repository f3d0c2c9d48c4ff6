/*
 * Rewrites query text before SQLite prepares it, without parsing it fully. translateJet drops the
 * "*" or "table.*" that may stand between a leading DELETE and FROM, using one anchored,
 * case-insensitive pattern. selectWithRowid walks the text token by token, skipping comments,
 * literals and quoted names and tracking parenthesis depth, and puts "rowid," just after the
 * leading SELECT when the query is a plain one. Neither keeps state, and selectWithRowid answers
 * nothing for any form it does not handle.
 */
#include "JetSql.h"

#include <QRegularExpression>

namespace dao::detail {

QString translateJet(const QString& sql)
{
    // DELETE, then "*" or a table (plain, [bracketed], "quoted" or `quoted`)
    // followed by ".*", then FROM.
    static const QRegularExpression jetDelete(
        QStringLiteral(R"(^\s*DELETE\s+(?:\*|(?:\[[^\]]*\]|"[^"]*"|`[^`]*`|[^\s.*\[\]"`]+)\.\*)\s+(?=FROM\b))"),
        QRegularExpression::CaseInsensitiveOption);
    // The lookahead leaves FROM unconsumed, so the match ends right at it: "delete t.* from t
    // where x" becomes "DELETE from t where x".
    const QRegularExpressionMatch m = jetDelete.match(sql);
    if (!m.hasMatch()) return sql;
    return QStringLiteral("DELETE ") + sql.mid(m.capturedEnd());
}

std::optional<QString> selectWithRowid(const QString& sql)
{
    const qsizetype n = sql.size();
    qsizetype i = 0, selectEnd = -1;
    // words counts the tokens seen so far: the first must be SELECT, and only the second is tested
    // for DISTINCT or ALL.
    int depth = 0, words = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) { ++i; continue; }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment swallows the rest of the text.
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // Literals and quoted names; a doubled quote stands for itself.
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    // A doubled quote stays inside the literal; bracketed names have no doubling,
                    // so the first "]" ends them.
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) { i += 2; continue; }
                    break;
                }
                ++i;
            }
            // Steps past the closing quote, or past the end when the literal is never closed.
            ++i;
            ++words;
            continue;
        }
        if (c == u'(') { ++depth; ++i; continue; }
        // Keywords inside parentheses (subqueries, function arguments) are only checked at depth
        // zero, so "IN (SELECT ... GROUP BY ...)" still counts as plain.
        if (c == u')') { --depth; ++i; continue; }
        if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$')) ++i;
            const QStringView word = QStringView(sql).sliced(start, i - start);
            const auto is = [&](const char16_t* keyword) { return word.compare(keyword, Qt::CaseInsensitive) == 0; };
            if (words == 0) {
                if (!is(u"SELECT")) return std::nullopt;
                selectEnd = i;
            } else if (words == 1 && (is(u"DISTINCT") || is(u"ALL"))) {
                return std::nullopt;
            } else if (depth == 0 && (is(u"GROUP") || is(u"HAVING") || is(u"UNION") || is(u"INTERSECT")
                                      || is(u"EXCEPT") || is(u"WINDOW"))) {
                return std::nullopt;
            }
            ++words;
            continue;
        }
        // Any other character (comma, "*", digit, operator) counts as a token, so a DISTINCT after
        // it is no longer the second token.
        ++i;
        ++words;
    }
    // A statement whose first token is not a word, or that is empty or only comments, never sets
    // selectEnd.
    if (selectEnd < 0) return std::nullopt;
    // selectEnd lies just after SELECT: "SELECT a FROM t" gives "SELECT" + " rowid," + " a FROM
    // t", that is "SELECT rowid, a FROM t".
    return sql.left(selectEnd) + QStringLiteral(" rowid,") + sql.mid(selectEnd);
}

} // namespace dao::detail
