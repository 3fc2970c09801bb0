#pragma once

// What a statistics run measures, and which counter of a packet holds what.

#include "records/setup_record.h"

#include <array>
#include <optional>
#include <string_view>

namespace tracova {

/// The number of counters in a full packet. Counter 0 is the time base of the interval.
constexpr int kStatElements = 17;

/// The whole, in the hundredths of a percent that shares are held in.
constexpr std::uint32_t kHundredPercent = 10'000;

/// Event counting: counters 1 to 4 count the chosen events.
constexpr int kCountedEvents = 4;

/// Event counting on VMEbus: the cycles of bus levels 0 to 3, then those of an unknown level.
constexpr int kFirstBusLevelElement = 9;
constexpr int kUnknownLevelElement = 13;

/// PCI bus utilization and profile: the clocks spent in transactions, in data phases and in bursts.
constexpr int kTransactionElement = 1;
constexpr int kDataElement = 2;
constexpr int kBurstElement = 3;
constexpr int kEfficiencyElement = 4;

/// The rest of the PCI profile.
constexpr int kWaitCyclesElement = 5;
constexpr int kDataTransfersElement = 6;
constexpr int kProfileRateElement = 7;

/// Where a PCI tracer tells the length of the interval: milliseconds, then picoseconds in the next.
constexpr int kRateIntervalElement = 6;
constexpr int kProfileIntervalElement = 8;

/// The elements of the six transfer-rate bars: four masters, the unknown master and their total.
using RateBars = std::array<int, 6>;
constexpr RateBars RateBarsMXfer{1, 2, 3, 4, 8, 5};
constexpr RateBars RateBarsMByte{9, 10, 11, 12, 16, 13};

constexpr std::string_view kMegabytesUnit = "MByte/s";
constexpr std::string_view kTransfersUnit = "MXfer/s";

/// The PCI sampling mode that takes a sample for every clock of a transaction.
constexpr SamplingModeFlags kTransferDetailsMode = kSamplingTiming | kSamplingDetails;

/// Reads one of the `kStat...` flags.
inline bool has_flag(const StatSettings& settings, std::uint32_t flag)
{
    return (settings.flags & flag) != 0;
}

/// Sets or clears one of them.
inline void set_flag(StatSettings& settings, std::uint32_t flag, bool on)
{
    settings.flags = on ? settings.flags | flag : settings.flags & ~flag;
}

/// All that decides what the counters mean, beside the connected board.
struct Measurement {
    ModelId model = ModelId::Vme;
    StatSettings settings;
    std::uint16_t clock_period = 0; ///< Of a PCI bus, in picoseconds.
};

/// The measurement that a setup asks for.
Measurement measurement_of(const SetupRecord& setup, ModelId model);

/// Whether the bars show the totals since the start instead of the last interval.
bool accumulates(const StatSettings& settings);

/// The transfer rate and the PCI profile, which look at whole transfers instead of counting samples.
bool measures_transfers(const StatSettings& settings);

/// The unit of the transfer rate.
std::string_view rate_unit(const StatSettings& settings);

/// The PCI tracers that have a counter for burst clocks.
bool board_counts_bursts();

/// The element that PCI bus utilization works out as data clocks over transaction clocks.
std::optional<int> efficiency_element(const Measurement& measurement);

/// Whether the model has the function at all.
bool model_measures(ModelId model, StatFunction function);

/// Whether the connected tracer lets the user choose the function.
bool is_selectable(ModelId model, StatFunction function);

/// Whether the setup's sequencer program lets a run wait for its trigger.
bool RequestStartOnTrigger(const SetupRecord& setup);

} // namespace tracova
