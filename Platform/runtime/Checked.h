#pragma once
// Checked 16-bit arithmetic: the original counted in 16-bit integers in
// places where running past 32767 is an error the caller handles (6).
#include <cstdint>

#include "runtime_export.h"

namespace rt {

// Each raises overflow (6) when the exact result does not fit in 16 bits.
RUNTIME_EXPORT int16_t add16(int16_t a, int16_t b);
RUNTIME_EXPORT int16_t sub16(int16_t a, int16_t b);
RUNTIME_EXPORT int16_t mul16(int16_t a, int16_t b);
RUNTIME_EXPORT int16_t neg16(int16_t a);
RUNTIME_EXPORT int16_t abs16(int16_t a);
// Integer division truncating toward zero; division by zero (11), -32768 \ -1 (6).
RUNTIME_EXPORT int16_t idiv16(int16_t a, int16_t b);
// A wider integer narrowed to 16 bits.
RUNTIME_EXPORT int16_t narrow16(int64_t value);

} // namespace rt
