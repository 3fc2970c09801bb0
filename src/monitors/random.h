#pragma once

#include "platform/system/clock.h"

#include <cstdint>
#include <random>

namespace tracova {

/// The dice behind the Simulate commands.
using Random = std::mt19937;

/// The dice of the running program, seeded with the time of day.
inline Random& simulation_dice()
{
    static Random dice(static_cast<Random::result_type>(wall_seconds()));
    return dice;
}

/// A number from 0 to `limit` - 1, the same on every platform for a given seed.
inline std::uint32_t random_below(Random& random, std::uint32_t limit)
{
    constexpr std::uint64_t kRange = 32768;
    return static_cast<std::uint32_t>(random() % kRange * limit / kRange);
}

} // namespace tracova
