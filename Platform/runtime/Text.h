#pragma once
// Text, number and date helpers with the original runtime's results.
#include <QDateTime>
#include <QString>

#include "runtime_export.h"

namespace rt {

// Rounds to the nearest integer, halves to the even neighbour (6.5 -> 6, 7.5 -> 8).
RUNTIME_EXPORT double roundHalfEven(double value);

// Removes leading and trailing blanks (spaces only, not tabs or line ends).
RUNTIME_EXPORT QString trimBlanks(const QString& text);
RUNTIME_EXPORT QString trimLeftBlanks(const QString& text);
RUNTIME_EXPORT QString trimRightBlanks(const QString& text);

// The longest start of a text that is at most `length` UTF-16 code units and
// ends between two characters as the player sees them (extended grapheme
// clusters): a letter with its combining marks, an emoji with its modifier or
// its joined parts, a flag, a character outside the Basic Multilingual Plane
// is kept whole or left out whole.
RUNTIME_EXPORT QString leftWhole(const QString& text, qsizetype length);

// The last place at or before `position` (0 to the text's length) that lies
// between two characters as the player sees them, as leftWhole cuts; never
// between the two halves of a surrogate pair.
RUNTIME_EXPORT qsizetype wholeCharacterBoundary(const QString& text, qsizetype position);

// Formats a number with a pattern of the original runtime; supported patterns
// are "0", "00", "#", "#.00" and "#.00.000" (the version pattern: integer part,
// two digits, a point, three digits). The integer patterns round halves away
// from zero, as the original's Format does.
RUNTIME_EXPORT QString format(double value, const QString& pattern);

// A double in the shortest decimal form, as CStr gives it ("0.5", "3", "1E+20").
RUNTIME_EXPORT QString numberText(double value);

// The date-and-time text of a date value: short date, a blank, long time.
RUNTIME_EXPORT QString dateTimeText(const QDateTime& value);
RUNTIME_EXPORT QDateTime parseDateTimeText(const QString& text);

// Seconds since midnight of the current local time (Timer without fractions).
RUNTIME_EXPORT int32_t secondsOfDay();

} // namespace rt
