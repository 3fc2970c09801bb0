#pragma once

// What all document windows share. One is opened like this:
//
//     Window& window = create_document(kDialog, std::move(hub));
//     const Placement placement = get_window_setting(window);
//     ... fill it, dlog_settitle(window, title), call its resize procedure ...
//     show_document(window, placement);
//
// and its close procedure ends with `release_document(window); return true;`.

#include "platform/toolkit/windows.h"
#include "records/result.h"
#include "records/window_hub.h"
#include "shell/settings/window_slots.h"

#include <initializer_list>
#include <memory>

namespace tracova {

/// Makes a hidden document window that owns the record.
Window& create_document(DialogId id, std::unique_ptr<WindowHub> hub);

/// Shows a new window as it was placed, and brings it to the front unless it is iconic.
void show_document(Window& window, Placement placement);

/// Records a closing window's placement, gives up its title number, detaches its procedures and, when it
/// is the last, puts up the bars for no window. Its record is freed once control is back in the main loop.
void release_document(Window& window);

/// The record of a document window; null for no window, a dialog or a window that has been closed.
WindowHub* hub_of(Window* window);
WindowHub* hub_of(Window& window);

/// The open window that has this record, or null. The pointer is only compared.
Window* window_of(const WindowHub* hub);

/// The front-most window of a kind, or null.
Window* find_window(WindowKind kind);

/// The kind of a window; `Undecided` when it has no record.
WindowKind kind_of(Window* window);

/// The record of the window that a command works on, or why there is none: no window, no record, or none
/// of these kinds.
Result<WindowHub*> hub_of_kind(Window* window, std::initializer_list<WindowKind> kinds);

/// Disposes of every document window, front first. False when one refused to close.
bool close_all_windows();

/// Sets a title, with a ":n" suffix when other windows have the same.
void dlog_settitle(Window& window, std::string_view title);

/// Renumbers the windows with the same title as one that is going away.
void dlog_release_title(Window& window);

/// Another setup window that shows the same setup as `hub`, or null.
Window* check_dupl_setup(const WindowHub& hub, bool include_front);

/// Brings a window to the front, and back from its icon.
inline void raise_document(Window& window)
{
    if (WND_GetState(window) == WindowState::Iconic)
        WND_SetState(window, WindowState::Normal);
    WND_Select(window);
}

bool is_window_maximized(const Window* window);
void maximize_window(Window& window);
void restore_window(Window& window);
void set_maximize_button(Window& window, bool on);

void dlogs_cascade();
void dlogs_tile(bool horizontal);
void icons_arrange();

/// Puts up the menu bar and toolbar for the front window and its record; both are null for no window.
void menubar_adjust(Window* window, WindowHub* hub);

/// The same for whichever window is in front, after the tracer's state has changed.
void menubar_onoffline();

enum class DeviceCap { ScreenWidth = 8, ScreenHeight = 10, ColourBits = 12 };
int get_device_caps(DeviceCap cap);

} // namespace tracova
