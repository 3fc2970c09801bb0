#pragma once

// One session of the program in the hands of a random user, on a line that keeps failing.

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace tracova {

struct RandomRun {
    /// Fixes every choice. The line runs in real time, so two runs of one seed may still part ways.
    std::uint64_t seed = 1;
    /// The board to begin with; empty leaves it to the seed. Now and then it is exchanged for another.
    std::string board;
    /// The run ends at whichever of the two comes first.
    int gestures = std::numeric_limits<int>::max();
    std::chrono::seconds duration{};
};

struct RandomRunResult {
    int gestures = 0;
    int faults = 0;
    int boards = 0;
    /// What went wrong, after the last steps; empty when the program lasted and then exited in order.
    std::string failure;
};

RandomRunResult play(const RandomRun& run);

} // namespace tracova
