#pragma once

// Print jobs, and the choice of the printer.

#include "display/trace_view.h"
#include "platform/toolkit/procedures.h"

namespace tracova {

/// Prints a range of a state list or a waveform on the default printer. The window is not disturbed.
Msg dlog_print(const WindowHub& hub, std::string_view title, SampleRange range);

/// Asks which lines of the exerciser's console to print, and prints them.
Msg printdrive(Window& console);

/// Lets the user choose the default printer and its paper.
Msg printer_setup();

int prtsetupdlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
