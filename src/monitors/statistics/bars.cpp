#include "monitors/statistics/bars.h"

#include <algorithm>

namespace tracova {
namespace {

struct BarDefinition {
    std::string_view title;
    int element;
};

/// Every bar there is. The first four are called after the counted events.
constexpr auto kBars = std::to_array<BarDefinition>({
    // Event counting
    {"", 1},
    {"", 2},
    {"", 3},
    {"", 4},
    {"Buslev0", 9},
    {"Buslev1", 10},
    {"Buslev2", 11},
    {"Buslev3", 12},
    {"Unk Level", 13},
    // VMEbus utilization
    {"BBSY*", 1},
    {"AS*", 2},
    {"DATA", 3},
    {"Total DTB", 4},
    // VSB utilization
    {"BUSY*", 1},
    {"ADDRESS", 2},
    {"DATA", 3},
    {"Total DTB", 4},
    // PCI utilization, without and with bursts
    {"Transactions", 1},
    {"Data", 2},
    {"Efficiency", 3},
    {"Transactions", 1},
    {"Data Total", 2},
    {"Data Burst", 3},
    {"Efficiency", 4},
    // VMEbus transfer rate
    {"Buslev0", 1},
    {"Buslev1", 2},
    {"Buslev2", 3},
    {"Buslev3", 4},
    {"Unk Level", 8},
    {"Total", 5},
    // PCI transfer rate
    {"GNT#a", 1},
    {"GNT#b", 2},
    {"GNT#c", 3},
    {"GNT#d", 4},
    {"Unknown GNT#", 8},
    {"Total", 5},
    // PCI profile
    {"Wait Cycles / Data Transfer", kWaitCyclesElement},
    {"Data Transfers / Transaction", kDataTransfersElement},
    {"Bus Transfer Rate", kProfileRateElement},
});

/// A run of entries of `kBars`.
struct BarRange {
    int first = 0;
    int count = 0;
};

constexpr BarRange kEvents{0, kCountedEvents};
constexpr BarRange kEventsAndLevels{0, 9};
constexpr BarRange kVmeUtilization{9, 4};
constexpr BarRange kVsbUtilization{13, 4};
constexpr BarRange kEarlyPciUtilization{17, 3};
constexpr BarRange kPciUtilization{20, 4};
constexpr BarRange kVmeRates{24, 6};
constexpr BarRange kPciRates{30, 6};
constexpr BarRange kWaitCycles{36, 1};
constexpr BarRange kDataTransfers{37, 1};
constexpr BarRange kProfileRate{38, 1};

constexpr std::array kSingleHistogram{HistogramType::Single};
constexpr std::array PciProfileHistograms{HistogramType::WaitCycles, HistogramType::DataTransfers,
                                          HistogramType::TransferRate, HistogramType::BusUtilization};

bool shows_bus_levels(const StatSettings& settings, ModelId model)
{
    return has_bus_levels(model) && !has_flag(settings, kStatCountedOnly);
}

BarRange profile_range(HistogramType type)
{
    switch (type) {
    case HistogramType::BusUtilization: return kPciUtilization;
    case HistogramType::WaitCycles: return kWaitCycles;
    case HistogramType::DataTransfers: return kDataTransfers;
    case HistogramType::TransferRate: return kProfileRate;
    case HistogramType::Single: break;
    }
    return {};
}

BarRange bar_range(const StatSettings& settings, ModelId model, HistogramType type)
{
    if (!model_measures(model, settings.function))
        return {};
    switch (settings.function) {
    case StatFunction::EventCounting: return shows_bus_levels(settings, model) ? kEventsAndLevels : kEvents;
    case StatFunction::BusUtilization:
        if (is_pci_state_model(model))
            return board_counts_bursts() ? kPciUtilization : kEarlyPciUtilization;
        return model == ModelId::Vme ? kVmeUtilization : kVsbUtilization;
    case StatFunction::BusTransferRate: return model == ModelId::Vme ? kVmeRates : kPciRates;
    case StatFunction::PciProfile: return profile_range(type);
    }
    return {};
}

/// The first shown bar, starting `skip` places after the bar `index` and going round.
std::optional<int> find_shown(const std::vector<StatBar>& bars, int index, std::size_t skip)
{
    const auto found = std::ranges::find(bars, index, &StatBar::index);
    const std::size_t start = found == bars.end() ? 0 : static_cast<std::size_t>(found - bars.begin()) + skip;
    for (std::size_t step = 0; step < bars.size(); ++step) {
        if (const StatBar& bar = bars[(start + step) % bars.size()]; bar.shown)
            return bar.index;
    }
    return std::nullopt;
}

} // namespace

void settle_function(StatSettings& settings, ModelId model)
{
    if (!model_measures(model, settings.function))
        settings.function = StatFunction::EventCounting;
}

std::span<const HistogramType> histogram_types(const StatSettings& settings)
{
    if (settings.function == StatFunction::PciProfile)
        return PciProfileHistograms;
    return kSingleHistogram;
}

StatBar bar_at(const SetupRecord& setup, int index)
{
    StatBar bar{index, kBars[index].element, std::string(kBars[index].title)};
    if (index < kCountedEvents) {
        const auto event = std::ranges::find(setup.events, setup.stat.counted[index], &EventRecord::id);
        bar.shown = setup.stat.counted[index] != kNoEvent && event != setup.events.end();
        bar.title = bar.shown ? event->name : "None";
    }
    const bool is_rate = index >= kVmeRates.first && index < kPciRates.first + kPciRates.count;
    if (is_rate && has_flag(setup.stat, kStatMegabytes))
        bar.element = RateBarsMByte[(index - kVmeRates.first) % kVmeRates.count];
    return bar;
}

std::vector<StatBar> get_bartitles(const SetupRecord& setup, ModelId model, HistogramType type)
{
    const auto [first, count] = bar_range(setup.stat, model, type);
    std::vector<StatBar> bars;
    for (int index = first; index < first + count; ++index)
        bars.push_back(bar_at(setup, index));
    return bars;
}

std::vector<StatBar> all_bars(const SetupRecord& setup, ModelId model)
{
    std::vector<StatBar> bars;
    for (const HistogramType type : histogram_types(setup.stat))
        std::ranges::move(get_bartitles(setup, model, type), std::back_inserter(bars));
    return bars;
}

std::optional<int> shown_bar_from(const SetupRecord& setup, ModelId model, int wanted)
{
    return find_shown(all_bars(setup, model), wanted, 0);
}

std::optional<int> shown_bar_after(const SetupRecord& setup, ModelId model, int index)
{
    return find_shown(all_bars(setup, model), index, 1);
}

bool has_bus_levels(ModelId model)
{
    return model == ModelId::Vme;
}

std::string_view get_statwin_title(const StatSettings& settings, ModelId model, HistogramType type)
{
    if (settings.function == StatFunction::BusUtilization || type == HistogramType::BusUtilization)
        return " Bus Utilization Histogram";
    if (settings.function == StatFunction::BusTransferRate || type == HistogramType::TransferRate)
        return " Bus Transfer Rate Histogram";
    if (type == HistogramType::WaitCycles)
        return " Wait Cycles Histogram";
    if (type == HistogramType::DataTransfers)
        return " Data Transfers Histogram";
    return shows_bus_levels(settings, model) ? " Event Counting & Buslevel Histogram"
                                             : " Event Counting Histogram";
}

} // namespace tracova
