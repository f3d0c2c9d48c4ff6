#pragma once
// The one pseudo-random generator of the process. Every random choice draws
// from it, so a test that seeds it sees the same board, verse and order again.
#include <cstdint>

#include "runtime_export.h"

namespace rt {

// The next draw, uniform in [0, 1). Without Randomize or seedRandom the
// sequence is the same in every run.
RUNTIME_EXPORT double Rnd();

// Seeds the generator from the clock; called once when the engine is created.
RUNTIME_EXPORT void Randomize();

// Seeds the generator with a fixed value: the sequence after it repeats.
RUNTIME_EXPORT void seedRandom(uint64_t seed);

} // namespace rt
