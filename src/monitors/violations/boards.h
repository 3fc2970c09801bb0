#pragma once

// The kinds of monitor board, as far as the window tells them apart.

#include "records/tracer_config.h"

#include <string_view>

namespace tracova {

/// These number the bits of each byte from the top, and know the VME64 address rule.
constexpr PiggybackFlags kTimingMonitors = piggy::kVmeTimingMonitor | piggy::kVmeMonitor;

/// Bits of a PCI monitor's option value.
constexpr std::uint16_t kMonitorAt66MHz = 0x1;
constexpr std::uint16_t kMonitorVariantC = 0x2;

/// What the fitted monitor is called.
inline std::string_view monitor_name()
{
    return isPiggy(piggy::kAnyPciMonitor) ? "PQZM" : "VQZM";
}

} // namespace tracova
