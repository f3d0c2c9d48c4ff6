/*
 * Checked 16-bit integer arithmetic: each operation computes the exact result in 64 bits, then
 * narrow16 raises errOverflow unless it fits in int16_t.
 */
#include "Checked.h"

#include "Error.h"

namespace rt {

int16_t narrow16(int64_t value)
{
    if (value < INT16_MIN || value > INT16_MAX) raise(errOverflow);
    return static_cast<int16_t>(value);
}

int16_t add16(int16_t a, int16_t b) { return narrow16(int64_t(a) + b); }
int16_t sub16(int16_t a, int16_t b) { return narrow16(int64_t(a) - b); }
int16_t mul16(int16_t a, int16_t b) { return narrow16(int64_t(a) * b); }
int16_t neg16(int16_t a) { return narrow16(-int64_t(a)); }
int16_t abs16(int16_t a) { return narrow16(a < 0 ? -int64_t(a) : int64_t(a)); }

int16_t idiv16(int16_t a, int16_t b)
{
    if (b == 0) raise(errDivisionByZero);
    // -32768 / -1 gives 32768 here, which narrow16 rejects.
    return narrow16(int64_t(a) / b);
}

} // namespace rt
