/*
 * Supplies the value axis of a graph with its unit, its list of full scales and its ticks. The
 * tables run from large to small, and the position in a table matters: a change of rate unit
 * carries a scale over by its place, not by its value. The axis itself holds hundredths of a unit,
 * so whole units are multiplied on the way in and divided on the way out.
 */
#include "monitors/statistics/scales.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr std::array PercentScale{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5};
constexpr std::array MXScalevme{10, 5, 2, 1};
constexpr std::array MBScalevme{80, 40, 20, 10, 5};
constexpr std::array MXScalepci{35, 20, 10, 5, 2, 1};
constexpr std::array MBScalepci{300, 200, 150, 100, 50, 20, 10, 5};
constexpr std::array NoLScale{50, 35, 20, 15, 10, 5, 2, 1};
constexpr std::array NoHScale{100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2};
constexpr std::array TimeQuickScale{6500, 1000, 500, 100, 50};

constexpr std::array kLadder{1,   2,    5,    10,   20,    50,    100,   200,
                             500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
constexpr int kTicks = 10;
constexpr int kHundredths = 100;

} // namespace

ScaleChoices scale_choices(const Measurement& measurement, const StatWindow& graph)
{
    const StatSettings& settings = measurement.settings;
    const bool vme = measurement.model == ModelId::Vme;
    if (settings.function == StatFunction::BusTransferRate) {
        if (has_flag(settings, kStatMegabytes))
            return {rate_unit(settings), vme ? 40 : 150, megabyte_scales(measurement.model)};
        return {rate_unit(settings), vme ? 10 : 35, transfer_scales(measurement.model)};
    }
    if (settings.function == StatFunction::PciProfile && !graph.bars.empty()) {
        switch (graph.bars.front().element) {
        case kWaitCyclesElement: return {"", 15, NoLScale};
        case kDataTransfersElement: return {"", 50, NoHScale};
        case kProfileRateElement: return {kMegabytesUnit, 150, MBScalepci};
        default: break;
        }
    }
    return {"%", 100, PercentScale};
}

ScaleTable megabyte_scales(ModelId model)
{
    return model == ModelId::Vme ? ScaleTable(MBScalevme) : ScaleTable(MBScalepci);
}

ScaleTable transfer_scales(ModelId model)
{
    return model == ModelId::Vme ? ScaleTable(MXScalevme) : ScaleTable(MXScalepci);
}

ScaleTable count_scales()
{
    return TimeQuickScale;
}

int corresponding_scale(int full_scale, ScaleTable from, ScaleTable to)
{
    // A scale that is not in `from` gets the place past its end, which the next line cuts to the
    // last entry of `to`. On VMEbus 40 MByte/s is at place 1 and becomes 5 MXfer/s; 5 MByte/s is
    // at place 4 and becomes 1. `to` must not be empty.
    const auto place = static_cast<std::size_t>(std::ranges::find(from, full_scale) - from.begin());
    return to[std::min(place, to.size() - 1)];
}

int full_scale_of(const AxisRecord& axis)
{
    return axis.plotTop / kHundredths;
}

void set_scale_grid(int full_scale, AxisRecord& axis)
{
    // The cap at the last rung keeps the search from running off the ladder. A full scale of 35
    // gives rung 50, so the ticks stand at 5, 10 and so on to 35, stored as 500 to 3500.
    const int rung = *std::ranges::lower_bound(kLadder, std::min(full_scale, kLadder.back()));
    axis.plotTop = full_scale * kHundredths;
    axis.ticks = {{"0", 0}};
    for (int tenths = rung; tenths <= std::min(rung, full_scale) * kTicks; tenths += rung) {
        axis.ticks.push_back(
            {rung >= kTicks ? fmt::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10),
             tenths * kHundredths / 10});
    }
}

std::string scale_label(int value, std::string_view unit)
{
    return fmt::format("{:4} {}", value, unit);
}

} // namespace tracova
