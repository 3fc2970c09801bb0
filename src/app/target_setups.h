#pragma once

#include "records/messages.h"

namespace tracova {

/// Opens a window on the current setup of each target, that of the main bus last.
Msg seltargetsetups_create();

} // namespace tracova
