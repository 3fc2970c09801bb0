#pragma once

// The two fields of the status line that show the clock and the width of a PCI bus.

#include "records/trace_info.h"

#include <string_view>

namespace tracova {

/// Adds the clock, and for a state analyzer the width that its setup says.
void show_pci_bus_fields(const TraceInfo& trace, std::string_view clock);

void remove_pci_bus_fields();

} // namespace tracova
