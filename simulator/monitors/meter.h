#pragma once

#include "simulator/acquisition/comparator.h"
#include "simulator/bus/traffic.h"
#include "simulator/target.h"

namespace tracova::sim {

/// `StatisticsSettings::function`.
enum class Function : std::uint8_t { EventCounting = 0, Utilization = 2, TransferRate = 3, Profile = 6 };

/// Bits of `StatisticsSettings::flags`.
constexpr std::uint32_t kStartOnTrigger = 0x4;
constexpr std::uint32_t kSampleLimit = 0x8;

/// The counters of a statistics report. The first is the time base.
using Counters = std::array<std::uint32_t, 17>;

/// The counting hardware of a target, set up for one run.
struct Meter {
    StatisticsSettings settings;
    Bus bus = Bus::Vme;
    Sampler sampler;
    std::array<std::optional<Comparator>, 4> events = {};
    BusTime period{}; ///< Of the sampling clock.
};

Meter make_meter(const Board& board, const Target& target);

/// What one interval has brought.
struct Reading {
    Counters counters{};
    BusTime length{};
};

/// Measures one interval. Of a long one only the start is watched, and the counts are scaled up.
Reading measure(const Meter& meter, Traffic& traffic);

} // namespace tracova::sim
