#pragma once

// Start-up, the main loop and the one orderly way out.

#include "platform/toolkit/procedures.h"

namespace tracova {

[[noreturn]] void WNDX_main(int& argc, char** argv);

/// Opens the resource file and binds every procedure to its name. False, after an alert, without the file.
bool TRACOVA_Init();

/// Closes every window, saves the settings and ends the process. Returns only if a window refuses to close.
void gui_exit();

void fileexit_fnc(const MenuCall& call);

} // namespace tracova
