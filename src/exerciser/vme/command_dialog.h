#pragma once

#include "exerciser/vme/model/commands.h"

#include <optional>

namespace tracova {

/// Lets the user change a command's values; nothing on Cancel.
std::optional<VmeCycleParams> edit_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams params);

} // namespace tracova
