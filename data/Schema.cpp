/*
 * Cuts the embedded schema text into named sections. section finds the marker line "-- section:
 * NAME" and returns what follows, up to the next marker or the end of the text. The public
 * functions pick a section by name, and the translation ones replace each "{P}" with the table
 * prefix.
 */
#include "Schema.h"

#include "SchemaText.h"

namespace schema {
namespace {

// The text of one "-- section:" of schema.sql, up to the next one.
QString section(const QString& name)
{
    // Converted once, on the first call, and shared by every later one.
    static const QString all = QString::fromUtf8(kSchemaSql);
    const QString marker = QStringLiteral("\n-- section: ") + name + QLatin1Char('\n');
    const qsizetype start = all.indexOf(marker);
    Q_ASSERT(start >= 0);
    const qsizetype body = start + marker.size();
    const qsizetype end = all.indexOf(QStringLiteral("\n-- section: "), body);
    // With no later marker, -1 makes mid return the rest of the text, so the last section runs to
    // the end.
    return all.mid(body, end < 0 ? -1 : end - body);
}

QString forPrefix(const QString& sectionName, const QString& prefix)
{
    return section(sectionName).replace(QStringLiteral("{P}"), prefix);
}

}  // namespace

QString commonSql()
{
    return section(QStringLiteral("common"));
}

QString translationTablesSql(const QString& prefix)
{
    return forPrefix(QStringLiteral("translation tables"), prefix);
}

QString translationIndexesSql(const QString& prefix)
{
    return forPrefix(QStringLiteral("translation indexes"), prefix);
}

QString translationSql(const QString& prefix)
{
    return translationTablesSql(prefix) + translationIndexesSql(prefix);
}

QString indexName(const QString& table, const QString& index)
{
    return table + QLatin1Char('.') + index;
}

}  // namespace schema
