#pragma once

// Each kind of window has a slot in the settings file for its place, its state and its columns or rows.

#include "platform/toolkit/geometry.h"
#include "records/model_id.h"
#include "records/window_hub.h"

#include <string>

namespace tracova {

class Window;

/// How a new window is to be shown.
enum class Placement {
    Normal = 0,
    Iconic = 1,
    Maximized = 2,
    ByCreator = 3, ///< Nothing is stored, and the window is not one to be cascaded.
};

/// At start-up: reads all slots.
void RestoreAppWindowPos();

/// Gives a new window, which already has its record, its stored rectangle, columns and options, or the next
/// place of the cascade.
Placement get_window_setting(Window& window);

/// The next place of the cascade: a step right and down from the last, back at the corner after a few.
Rect next_cascade_place();

/// Records a window in its slot. During the exit, one without a slot is recorded to be reopened.
void set_window_setting(Window& window);

/// Records the desktop's rectangle and state.
void set_desktop_setting();

/// Puts the desktop where it was at the last exit.
void restore_desktop();

/// A window that a slot remembers by its source.
struct RememberedWindow {
    std::string name;
    int number = 0; ///< The tracer slot of its setup; for a recent window, its place in the File menu.
    ModelId model{};
    WindowKind kind = WindowKind::Undecided;
};

using ReopenProc = void (*)(const RememberedWindow& window);

/// Has the windows reopened that were open at the last exit, back to front.
void reopen_exit_windows(ReopenProc reopen);

/// Has the recently used window at this place of the File menu reopened.
void reopen_recent_window(int place, ReopenProc reopen);

/// Forgets the windows recorded for reopening, when the exit has been called off.
void forget_exit_windows();

/// At exit: writes the configuration and the slots.
void save_settings(bool front_was_maximized);

/// Forgets every window setting.
void reset_tracova_ini();

} // namespace tracova
