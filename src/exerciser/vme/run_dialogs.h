#pragma once

// The dialogs that follow a running command of the VMEbus exerciser. Each is placed below a window, which
// may be null, and ends when the command is done or aborted or the tracer is lost.

#include "exerciser/vme/model/reports.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// Tells whether the command was still running when it was ended.
bool vgxr_progress_dialog(const Window* below, bool abort_allowed);

/// Shows each cycle as it is made.
void vgxr_trace_dialog(const Window* below);

/// Makes one cycle for each press of Step.
void vgxr_step_dialog(const Window* below);

/// Shows an error report, and tells whether the command goes on.
bool show_drive_error(const Window* below, const VmeReport& report);

int driveabort_filterproc(Window& dialog, Event& event);
int vgxrtrace_filterproc(Window& dialog, Event& event);
int vgxrstep_filterproc(Window& dialog, Event& event);
int vgxrerror_filterproc(Window& dialog, Event& event);

} // namespace tracova
