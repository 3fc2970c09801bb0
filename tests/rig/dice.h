#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tracova {

/// Random choices that depend on nothing but the seed.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Both bounds are included.
    int between(int low, int high)
    {
        return high <= low ? low : low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
    }

    bool one_in(int count) { return between(1, count) == 1; }

    template <typename Range>
    const auto& one_of(const Range& choices)
    {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace tracova
