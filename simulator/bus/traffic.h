#pragma once

#include "simulator/bus/cycle.h"

#include <deque>
#include <optional>
#include <vector>

namespace tracova::sim {

/// A small generator that gives the same numbers on every platform.
struct Random {
    std::uint64_t state = 1;

    std::uint64_t next();
    /// From 0 to `limit` - 1.
    std::uint32_t below(std::uint32_t limit);
    bool percent(std::uint32_t chance) { return below(100) < chance; }
};

/// What the bus does when a script has been played.
enum class AfterScript { Generated, Quiet, Repeat };

/// The cycles with which every run begins.
struct Script {
    std::vector<BusCycle> cycles;
    AfterScript then = AfterScript::Generated;
};

/// The cycles that one observer sees on a bus: injected ones first, then the script, then generated ones.
struct Traffic {
    Bus bus = Bus::Vme;
    Random random = {};
    Script script = {};
    BusTime clock = std::chrono::nanoseconds(30); ///< The PCI clock period.
    bool wide = false;                            ///< The PCI bus has 64 data lines.
    std::deque<BusCycle> injected = {};

    std::size_t script_position = 0;
    std::deque<BusCycle> generated = {};
    std::uint8_t owner = 0;
    std::uint8_t interrupts = 0;
};

/// The next cycle, its `space` made definite; nothing while the bus is quiet.
std::optional<BusCycle> next_cycle(Traffic& traffic);

} // namespace tracova::sim
