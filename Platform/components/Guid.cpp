/*
 * Gives Guid its text form and hash: toString writes upper-case braced hexadecimal, fromString
 * trims the text and hands it to parseGuid, and qHash combines all four fields.
 */
#include "Guid.h"

#include <QHashFunctions>

namespace com {

QString Guid::toString() const
{
    QString t = QStringLiteral("{%1-%2-%3-").arg(data1, 8, 16, QLatin1Char('0')).arg(data2, 4, 16, QLatin1Char('0'))
                    .arg(data3, 4, 16, QLatin1Char('0'));
    for (std::size_t i = 0; i < 8; ++i) {
        // The hyphen before the third byte of data4 splits its eight bytes into groups of two and
        // six.
        if (i == 2) t += u'-';
        t += QStringLiteral("%1").arg(data4[i], 2, 16, QLatin1Char('0'));
    }
    return (t + u'}').toUpper();
}

std::optional<Guid> Guid::fromString(const QString& text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    return parseGuid(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

size_t qHash(const Guid& g, size_t seed) noexcept
{
    return qHashMulti(seed, g.data1, g.data2, g.data3,
                      qHashBits(g.data4.data(), g.data4.size()));
}

} // namespace com
