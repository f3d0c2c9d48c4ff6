#pragma once

#include <QString>

// The tables of Bibles.mdb, from data/schema.sql: the generator builds the
// delivered file from them and tests build their fixture databases from them.
//
// Index names: SQLite knows one namespace of index names per database, while
// the program names its indexes per table. The index the program calls N on
// table T is stored as "T.N" (see indexName), for example "WordList.Duplicates",
// "WordsFound.PrimaryKey", "KJV.BookID".
namespace schema {

// Bibles, Verses, HighScores and the five working tables, with their indexes.
QString commonSql();

// The word table P, "P-BookNames" and "P-Histogram" of one translation.
QString translationTablesSql(const QString& prefix);

// The indexes "BookID" and "Word" of the word table P.
QString translationIndexesSql(const QString& prefix);

// translationTablesSql followed by translationIndexesSql.
QString translationSql(const QString& prefix);

// The physical name of the index `index` of table `table`: table + "." + index.
QString indexName(const QString& table, const QString& index);

}  // namespace schema
