#include "Random.h"

#include <chrono>
#include <random>

namespace rt {

namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 g; // default seed: a fixed sequence until seeded
    return g;
}

} // namespace

double Rnd()
{
    // The top 53 bits make a double that can never round up to 1.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void Randomize()
{
    const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32),
                      static_cast<uint32_t>(std::random_device{}())};
    generator().seed(seq);
}

void seedRandom(uint64_t seed) { generator().seed(seed); }

} // namespace rt
