#pragma once

// The monitor's line of the status bar: its state, then its four modes.

#include "records/violation_list.h"

namespace tracova {

/// Adds the five fields, unless they are there.
void create_monitor_status_line();

/// Shows whether the monitor is enabled and has found violations.
void vqzm_show_state(const ViolationStatus& status);

/// Shows the four modes.
void vqzm_show_modes(const ViolationStatus& status);

} // namespace tracova
