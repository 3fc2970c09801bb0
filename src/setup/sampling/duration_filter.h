#pragma once

#include "records/setup_record.h"

namespace tracova {

/// Sets the duration filter to the step that a timing board has for so many nanoseconds. A filter of no
/// duration is off, and then passes what is longer.
void set_duration_filter(SetupRecord& setup, ModelId model, unsigned nanoseconds);

} // namespace tracova
