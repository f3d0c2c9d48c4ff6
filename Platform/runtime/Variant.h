#pragma once
// A value of any kind, or missing: the stand-in of the automation variant.
// Conversions follow the original runtime: numeric text is accepted where a
// number is wanted, integer conversions round halves to even and raise
// overflow (6), anything else raises type mismatch (13).
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <variant>

#include "runtime_export.h"

namespace rt {

class RUNTIME_EXPORT Variant {
public:
    enum class Type { Empty, Missing, Boolean, Integer, Long, Double, String, Date, Object };

    Variant() = default;                       // Empty
    Variant(bool v) : mType(Type::Boolean), mValue(v) {}
    Variant(int16_t v) : mType(Type::Integer), mValue(static_cast<int32_t>(v)) {}
    Variant(int32_t v) : mType(Type::Long), mValue(v) {}
    Variant(double v) : mType(Type::Double), mValue(v) {}
    Variant(const QString& v) : mType(Type::String), mValue(v) {}
    Variant(const char* v) : mType(Type::String), mValue(QString::fromUtf8(v)) {}
    Variant(const QDateTime& v) : mType(Type::Date), mValue(v) {}
    Variant(QObject* v) : mType(Type::Object), mValue(QPointer<QObject>(v)) {}

    // An optional argument that the caller left out.
    static Variant missing();

    Type type() const { return mType; }
    bool isEmpty() const { return mType == Type::Empty; }
    bool isMissing() const { return mType == Type::Missing; }
    bool isNumeric() const;   // a number, a Boolean, or text that reads as a number
    bool isObject() const { return mType == Type::Object; }

    bool toBool() const;          // CBool
    int16_t toInt16() const;      // CInt: halves to even, 6 outside -32768..32767
    int32_t toInt32() const;      // CLng
    double toDouble() const;      // CDbl
    QString toString() const;     // CStr: "True"/"False", numbers in decimal
    QDateTime toDate() const;     // CDate
    QObject* toObject() const;    // 91 when empty, 13 when not an object

    bool operator==(const Variant& other) const;

private:
    Type mType = Type::Empty;
    std::variant<std::monostate, bool, int32_t, double, QString, QDateTime, QPointer<QObject>> mValue;
};

} // namespace rt
