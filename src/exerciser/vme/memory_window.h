#pragma once

#include "exerciser/vme/model/commands.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// Shows, and lets the user change, the memory that a command which has just been started sends.
void vgxr_memory_window(const VmeCommandDescriptor& descriptor, const VmeCycleParams& params);

int vgxrshow_filterproc(Window& dialog, Event& event);

} // namespace tracova
