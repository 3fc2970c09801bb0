#pragma once

// The violation monitor window: a grid of rules above a pane that explains the selected one.

#include "platform/toolkit/windows.h"
#include "records/bytes.h"
#include "records/violation_list.h"

namespace tracova {

struct WindowHub;

/// The open monitor window, or null.
Window* get_vqzm_window();

/// The contents of a monitor window; null for any other window.
ViolationList* violations_of(Window* window);

/// Opens the monitor window, or brings it forward.
void vqzm_fnc(const MenuCall& call);

/// Takes the fitted board's rules and reads the modes, the status and the mask from the tracer.
void update_VQZM_window(WindowHub& hub);

/// Takes a status report from the tracer.
void vqzm_data(ByteView report);

/// Shows a status that has changed. The first violation after a quiet spell selects its rule.
void show_new_status(Window& window);

/// Shows all rules as kept, after a command that has made the tracer clear its latch.
void forget_violations(Window& window);

/// Sends a mask that the user has changed to the tracer, and shows it.
void apply_mask(Window& window);

/// The procedures of the window.
void vqzm_eventproc(Window& window, Event& event);
void vqzm_activateproc(Window& window, bool active);
void vqzm_resizeproc(Window& window);
bool vqzm_closeproc(Window& window);

} // namespace tracova
