#include "DBEngine.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include "Connection.h"
#include "DaoErrors.h"
#include "Error.h"

namespace dao {

Database OpenDatabase(const QString& path) { return Database(detail::Connection::open(path, false)); }

Database CreateDatabase(const QString& path) { return Database(detail::Connection::open(path, true)); }

void CompactDatabase(const QString& source, const QString& destination)
{
    const QString engine = QStringLiteral("DAO.DBEngine");
    const QString target = QFileInfo(destination).absoluteFilePath();
    const QString what = QStringLiteral("Couldn't compact \"%1\" into \"%2\"").arg(source, target);
    if (!QFileInfo::exists(source))
        rt::raise(errFileNotFound, engine, QStringLiteral("%1: the source file does not exist.").arg(what));
    if (QFileInfo::exists(target))
        rt::raise(errDatabaseExists, engine, QStringLiteral("%1: the destination file exists already.").arg(what));

    auto connection = detail::Connection::open(source, false);
    try {
        detail::Statement vacuum = connection->prepare(QStringLiteral("VACUUM INTO ?1"), what, engine);
        detail::Connection::bind(vacuum.get(), {target}, what, engine);
        connection->run(vacuum.get(), what, engine);
    } catch (const rt::Error&) {
        // No half-written copy is left to be taken for a backup.
        QFile::remove(target);
        throw;
    }
    connection->close();
}

QString quoteIdentifier(QStringView name)
{
    QString quoted = name.toString();
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString quoteText(QStringView text)
{
    QString quoted = text.toString();
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace dao
