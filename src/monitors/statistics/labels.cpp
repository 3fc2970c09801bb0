/*
 * Turns the engine's counters and shares into the two label lines of each element, and into the
 * line that tells the number of samples. The function being measured decides which counter field
 * goes on which line. The shares and counters must be up to date before the labels are made, as
 * they are mostly just formatted here.
 */
#include "monitors/statistics/engine.h"

#include <fmt/format.h>

namespace tracova {
namespace {

std::string percent_text(std::int64_t hundredths)
{
    // Up to 994 one decimal is shown, so 994 reads 9.9%. From 995 on the share is rounded to whole
    // percents, (995 + 50) / 100 = 10, which keeps 999 from reading 10.0%.
    constexpr std::int64_t kLargestWithDecimal = 994;
    if (hundredths > kLargestWithDecimal)
        return fmt::format("{}%", (hundredths + 50) / 100);
    return fmt::format("{:.1f}%", static_cast<double>(hundredths) / 100);
}

std::string hundredths_text(std::int64_t hundredths)
{
    // The padding keeps two decimals: 1205 becomes 12.05 and 7 becomes 0.07.
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

std::string millions_text(std::uint64_t rate)
{
    return hundredths_text(hundredths_of_millions(rate));
}

void set_labels(StatDisplayElement& element, std::string_view first, std::string_view second)
{
    element.labelLine1 = first;
    element.labelLine2 = second;
}

void label_profile(StatDisplayElement& element, const StatCounter& counter, int index)
{
    // The branches rely on the ascending order of the element numbers. Elements past the rate
    // match none of them and keep their old labels.
    if (index < kEfficiencyElement)
        set_labels(element, fmt::to_string(counter.lastCount), percent_text(element.current));
    else if (index == kEfficiencyElement)
        set_labels(element, "", percent_text(element.current));
    else if (index < kProfileRateElement)
        set_labels(element, hundredths_text(element.current), "");
    else if (index == kProfileRateElement)
        set_labels(element, millions_text(counter.lastCount), kMegabytesUnit);
}

/// The efficiency is a quotient of two other bars and has no count of its own.
bool has_count(const Measurement& measurement, int index)
{
    if (measurement.model == ModelId::Pci752 && measurement.settings.function == StatFunction::BusUtilization)
        return index != kEfficiencyElement;
    // Without an efficiency element the optional is empty and differs from every index, so all
    // elements have a count.
    return index != efficiency_element(measurement);
}

} // namespace

void update_displel_strg(StatEngine& engine, const Measurement& measurement)
{
    const StatSettings& settings = measurement.settings;
    for (int index = 0; index < kStatElements; ++index) {
        StatDisplayElement& element = engine.elements[index];
        const StatCounter& counter = engine.counters[index];
        if (settings.function == StatFunction::BusTransferRate) {
            set_labels(element, millions_text(counter.lastCount), rate_unit(settings));
        } else if (settings.function == StatFunction::PciProfile) {
            label_profile(element, counter, index);
        } else if (accumulates(settings)) {
            // Changes more than the label: whoever reads `current` after this call gets the
            // average instead of the share of the last interval.
            element.current = element.average;
            set_labels(element, percent_text(element.current), fmt::to_string(counter.totalCount));
        } else {
            set_labels(element, percent_text(element.current),
                       has_count(measurement, index) ? fmt::to_string(counter.lastCount) : "");
        }
    }
}

std::string samples_text(const StatEngine& engine, const Measurement& measurement)
{
    // Counter 1 alone supplies the number, with its running total when accumulating and its last
    // time base otherwise.
    const StatCounter& first = engine.counters[1];
    return fmt::format("Total number of samples : {}",
                       accumulates(measurement.settings) ? first.totalTime : first.lastTimeBase);
}

} // namespace tracova
