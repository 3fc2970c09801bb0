#pragma once

#include "exerciser/commands/pci_settings.h"

#include <string_view>

namespace tracova {

/// Takes over what the exerciser reports of itself: its DMA state, version, options, target window or
/// interrupt lines. Any other text changes nothing.
void apply_status_echo(std::string_view text, PciSettings& settings, bool& dma_running);

} // namespace tracova
