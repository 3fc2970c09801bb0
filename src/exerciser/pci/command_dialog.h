#pragma once

#include "exerciser/commands/pci_settings.h"

#include <optional>

namespace tracova {

/// Lets the user change a command's values; nothing on Cancel. `path` is the memory file of a load or save.
std::optional<PciCommandParams> edit_pci_command(PciSlot slot, PciCommandParams params,
                                                 std::string_view path = {});

} // namespace tracova
