#pragma once

// What is checked before the tracer runs a setup, for a trace or for statistics.

#include "records/setup_record.h"

#include <optional>
#include <string_view>

namespace tracova {

class Window;

/// Why a PCI model cannot run at this bus frequency; nothing when it can, and for other models.
std::optional<std::string_view> pci_clock_complaint(ModelId model, std::uint32_t clock_hz);

/// Shows that complaint, if there is one. True when the setup can run.
bool check_pci_clock(const SetupRecord& setup, ModelId model);

/// Asks whether to make the setup of this window the current one, and does. False on Cancel or failure.
bool offer_to_make_current(Window& window);

} // namespace tracova
