#pragma once

// Brings back the windows that the settings file remembers.

namespace tracova {

/// At start-up: restores the configuration last connected and the windows that were open at the exit.
void load_settings();

/// Reopens the recently used window at a place of the File menu.
void open_file_menu_window(int place);

} // namespace tracova
