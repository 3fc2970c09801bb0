/*
 * Rounds a duration to whole steps, limits it and stores it beside the extended flag.
 */
#include "setup/sampling/duration_filter.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr unsigned kFixedStep = 5;
constexpr unsigned kRounding = 2;
constexpr unsigned kMostSteps = 127;
constexpr unsigned kMostExtendedSteps = 2047;

} // namespace

void set_duration_filter(SetupRecord& setup, ModelId model, unsigned nanoseconds)
{
    const unsigned step = is_pci_timing_model(model) ? usable_clock_period(setup, model) / 1000 : kFixedStep;
    const unsigned extended = setup.duration_filter & kDurationExtended;
    // With step 5, 12 gives 14 / 5 = 2 steps and 13 gives 3. The last limit keeps steps * step
    // within kDurationNanoseconds.
    const unsigned steps =
        std::min({(nanoseconds + kRounding) / step, extended ? kMostExtendedSteps : kMostSteps,
                  kDurationNanoseconds / step});
    setup.duration_filter = static_cast<std::uint16_t>(extended | steps * step);
    if (steps == 0)
        setup.duration_less = false;
}

} // namespace tracova
