#include "Text.h"

#include <QLocale>
#include <QTextBoundaryFinder>
#include <cmath>

namespace rt {

double roundHalfEven(double value)
{
    // Worked out by hand rather than through the floating-point environment,
    // whose rounding mode any library may have changed.
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest < 0.5) return lower;
    if (rest > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

QString trimLeftBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    return text.mid(i);
}

QString trimRightBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ') --n;
    return text.left(n);
}

QString trimBlanks(const QString& text) { return trimLeftBlanks(trimRightBlanks(text)); }

qsizetype wholeCharacterBoundary(const QString& text, qsizetype position)
{
    if (position <= 0) return 0;
    if (position >= text.size()) return text.size();
    // A character as the player sees it (a letter and its accents, an emoji
    // with its modifiers or joined parts, a flag) may span several code units.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(position);
    if (!boundaries.isAtBoundary()) boundaries.toPreviousBoundary();
    // Qt 6.4's finder reports a boundary inside every surrogate pair of a text
    // in which an emoji stands with Devanagari, Thai, Tibetan or a few other
    // scripts; the half of a character is no character.
    while (boundaries.position() > 0 && text.at(boundaries.position()).isLowSurrogate()
           && text.at(boundaries.position() - 1).isHighSurrogate())
        boundaries.toPreviousBoundary();
    return qMax(boundaries.position(), qsizetype(0));
}

QString leftWhole(const QString& text, qsizetype length) { return text.left(wholeCharacterBoundary(text, length)); }

QString format(double value, const QString& pattern)
{
    if (pattern == QLatin1String("#.00.000")) {
        // Five decimals, the last three set apart by a second point: 1.00008 -> "1.00.008".
        const QString t = QString::number(value, 'f', 5);
        const qsizetype dot = t.indexOf(u'.');
        QString whole = t.left(dot);
        if (whole == QLatin1String("0")) whole.clear();
        else if (whole == QLatin1String("-0")) whole = QStringLiteral("-");
        return whole + u'.' + t.mid(dot + 1, 2) + u'.' + t.mid(dot + 3, 3);
    }
    if (pattern == QLatin1String("#.00")) {
        QString t = QString::number(value, 'f', 2);
        if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
        else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
        return t;
    }
    // Format rounds halves away from zero, unlike the integer conversions.
    if (pattern == QLatin1String("00") || pattern == QLatin1String("0")) {
        const double r = std::round(value);
        QString t = QString::number(std::fabs(r), 'f', 0).rightJustified(pattern.size(), u'0');
        return r < 0 ? u'-' + t : t;
    }
    if (pattern == QLatin1String("#")) {
        const double r = std::round(value);
        return r == 0 ? QString() : QString::number(r, 'f', 0);
    }
    return numberText(value);
}

QString numberText(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(value, 'f', 0);
    QString t = QString::number(value, 'g', 15);
    t.replace(QLatin1String("e+"), QLatin1String("E+")).replace(QLatin1String("e-"), QLatin1String("E-"));
    return t;
}

static const char* const kDateTimeFormat = "M/d/yyyy h:mm:ss AP";

QString dateTimeText(const QDateTime& value)
{
    // The original's default text of a date value in the English (United States) locale.
    return QLocale::c().toString(value, QString::fromLatin1(kDateTimeFormat));
}

QDateTime parseDateTimeText(const QString& text)
{
    QDateTime d = QLocale::c().toDateTime(text.trimmed(), QString::fromLatin1(kDateTimeFormat));
    if (!d.isValid()) d = QLocale::c().toDateTime(text.trimmed(), QStringLiteral("M/d/yyyy"));
    if (!d.isValid()) d = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return d;
}

int32_t secondsOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

} // namespace rt
