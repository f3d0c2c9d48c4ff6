#include "MessageTexts.h"

#include "Error.h"

#include <QFile>
#include <QStringList>

namespace Utilities {

QString messageText(const QString& block)
{
    // Written as plain text: one empty line between paragraphs, single line
    // ends only inside the numbered list.
    QFile file(QStringLiteral(":/utilities/messages/") + block + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        rt::raise(rt::errFileNotFound, QString(), QStringLiteral("File not found: ") + file.fileName());
    QString text = QString::fromUtf8(file.readAll()); // the project's 8-bit text
    text.remove(u'\r');
    while (text.endsWith(u'\n')) text.chop(1);
    QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs) paragraph.replace(u'\n', QStringLiteral("\r\n"));
    return paragraphs.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n");
}

} // namespace Utilities
