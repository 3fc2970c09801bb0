#pragma once

#include "records/messages.h"

namespace tracova {

struct ViolationStatus;
struct WindowHub;

/// What `stat_tracer_command` does.
enum class StatCommand { Exit = 2, Run, Continue, Halt };

/// Starts, continues, halts or leaves the statistics of a setup window's target, and keeps the
/// target's run mark. `Run` sends the setup and calls the `stat_restart` hook first.
Msg stat_tracer_command(StatCommand command, WindowHub& setup_window);

/// Read parts of the violation monitor's state; on failure the record stays as it was.
Msg get_vqzm_status(ViolationStatus& record);
Msg get_vqzm_mask(ViolationStatus& record);
Msg get_vqzm_modes(ViolationStatus& record);

/// Send the mask, and the modes other than `enabled`.
Msg set_vqzm_mask(const ViolationStatus& record);
Msg set_vqzm_modes(const ViolationStatus& record);

/// Switch the violation monitor on and off, and clear what it has latched.
Msg vqzm_enable();
Msg vqzm_disable();
Msg vqzm_clear();

} // namespace tracova
