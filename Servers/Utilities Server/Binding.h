#pragma once
// Late binding on the caller's windows and controls: their Part-named Qt
// properties and invokable members, by name, with the platform's errors
// (91 for a missing object, 438 for a missing property or member, 13 for a
// value of the wrong kind).
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>

namespace Utilities {

inline constexpr int32_t errNoSuchMember = 438;

void setProperty(QObject* object, const char* name, const QVariant& value);

// Typed reads; 13 when the value does not convert.
bool getBool(const QObject* object, const char* name);
int32_t getInt(const QObject* object, const char* name);
double getDouble(const QObject* object, const char* name);
QString getString(const QObject* object, const char* name);

// Calls an invokable member of the object with its return value.
QString callString(QObject* object, const char* member, int argument);        // List(i)
double callDouble(QObject* object, const char* member, const QString& text);  // TextWidth(text)
QObject* callObject(QObject* object, const char* member, int argument);       // Controls(i)

// True when the object is a command button: the toolkit's standard one or the
// 3-D one, whatever namespace its class lives in.
bool isCommandButton(const QObject* object);

} // namespace Utilities
