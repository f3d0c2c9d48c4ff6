#include "Variant.h"

#include "Error.h"
#include "Text.h"

#include <QLocale>

#include <cmath>

namespace rt {

Variant Variant::missing()
{
    Variant v;
    v.mType = Type::Missing;
    return v;
}

namespace {

bool parseNumber(const QString& text, double& out)
{
    // Blanks around the text are ignored, and the C locale fixes "." as the decimal point: " 2.5 "
    // gives 2.5, "TRUE" gives -1, while "" and "abc" give no number.
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    out = QLocale::c().toDouble(t, &ok);
    if (ok) return true;
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) { out = -1; return true; }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) { out = 0; return true; }
    return false;
}

} // namespace

bool Variant::isNumeric() const
{
    double d;
    switch (mType) {
    case Type::Boolean: case Type::Integer: case Type::Long: case Type::Double: case Type::Empty:
        return true;
    case Type::String: return parseNumber(std::get<QString>(mValue), d);
    default: return false;
    }
}

double Variant::toDouble() const
{
    switch (mType) {
    case Type::Empty: return 0;
    case Type::Boolean: return std::get<bool>(mValue) ? -1 : 0;
    case Type::Integer: case Type::Long: return std::get<int32_t>(mValue);
    case Type::Double: return std::get<double>(mValue);
    case Type::String: {
        double d;
        if (parseNumber(std::get<QString>(mValue), d)) return d;
        break;
    }
    case Type::Date: {
        // Days since 30 December 1899, as the original date type counts.
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Midnight of 31 December 1899 gives 1.0, and noon on the 30th gives 0.5.
        return base.msecsTo(std::get<QDateTime>(mValue)) / 86400000.0;
    }
    default: break;
    }
    // Missing, Object and a string that holds no number end here.
    raise(errTypeMismatch);
}

int16_t Variant::toInt16() const
{
    const double r = roundHalfEven(toDouble());
    // 32767.5 rounds to 32768 and overflows, while 32766.5 rounds to 32766 and passes.
    if (!(r >= -32768.0 && r <= 32767.0)) raise(errOverflow); // NaN too
    return static_cast<int16_t>(r);
}

int32_t Variant::toInt32() const
{
    const double r = roundHalfEven(toDouble());
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(errOverflow);
    return static_cast<int32_t>(r);
}

bool Variant::toBool() const
{
    if (mType == Type::Boolean) return std::get<bool>(mValue);
    return toDouble() != 0;
}

QString Variant::toString() const
{
    switch (mType) {
    case Type::Empty: return QString();
    case Type::Boolean: return std::get<bool>(mValue) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer: case Type::Long: return QString::number(std::get<int32_t>(mValue));
    case Type::Double: return numberText(std::get<double>(mValue));
    case Type::String: return std::get<QString>(mValue);
    case Type::Date: return dateTimeText(std::get<QDateTime>(mValue));
    default: raise(errTypeMismatch);
    }
}

QDateTime Variant::toDate() const
{
    if (mType == Type::Date) return std::get<QDateTime>(mValue);
    if (mType == Type::String) {
        // A string that none of the date forms reads falls through to the raise; it is never read
        // as a number.
        const QDateTime d = parseDateTimeText(std::get<QString>(mValue));
        if (d.isValid()) return d;
    }
    if (mType == Type::Integer || mType == Type::Long || mType == Type::Double) {
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // 1.5 gives noon on 31 December 1899, with the milliseconds rounded to the nearest one.
        return base.addMSecs(static_cast<qint64>(std::llround(toDouble() * 86400000.0)));
    }
    raise(errTypeMismatch);
}

QObject* Variant::toObject() const
{
    if (mType == Type::Object) {
        QObject* o = std::get<QPointer<QObject>>(mValue).data();
        // An object destroyed since it was stored leaves the pointer null and counts as not set,
        // as Empty does.
        if (!o) raise(errObjectNotSet);
        return o;
    }
    if (mType == Type::Empty) raise(errObjectNotSet);
    raise(errTypeMismatch);
}

bool Variant::operator==(const Variant& other) const
{
    if (mType == Type::String || other.mType == Type::String) {
        // Two strings compare as text; a string against a number falls through to the numeric
        // comparison, where "abc" raises.
        if (mType == other.mType) return toString() == other.toString();
    }
    if (mType == Type::Object || other.mType == Type::Object)
        return mType == other.mType && std::get<QPointer<QObject>>(mValue) == std::get<QPointer<QObject>>(other.mValue);
    // Missing equals only Missing, while Empty equals 0 and another Empty through the numeric
    // comparison.
    if (mType == Type::Missing || other.mType == Type::Missing) return mType == other.mType;
    return toDouble() == other.toDouble();
}

} // namespace rt
