#pragma once

#include "records/messages.h"
#include "records/model_id.h"

namespace tracova {

struct WindowHub;

/// Gives a window a model and that model's default setup. PCI setups keep the clock settings of an open
/// setup window of the same model. On failure the window keeps what it had.
Msg new_setup(WindowHub& hub, ModelId model);

} // namespace tracova
