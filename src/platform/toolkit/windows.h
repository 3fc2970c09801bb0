#pragma once

// Every window is a dialog of the resource file: a document window on the desktop, or a dialog above it
// that shuts out all other input while it shows.

#include "platform/toolkit/procedures.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Makes a hidden window. A document window goes to the back of the window list.
Window& DLOG_New(DialogId id);

/// Runs the close procedure and, unless that refuses, takes the window away. Tells whether it is gone.
/// The `Window` and its data stay valid until control is back in the main loop, so a procedure whose
/// window was closed under it can still ask `WND_IsOpen`; all other operations on it do no harm.
bool WND_Dispose(Window& window);

bool WND_IsOpen(const Window& window);

/// The document windows from front to back, hidden and iconic ones included. Dialogs are not among them.
/// The list is a copy, so windows may be disposed of during a walk.
std::vector<Window*> WND_List();

/// The front document window, or null.
Window* WND_Front();

/// The document window behind another, or null.
Window* WND_Next(const Window& window);

/// The front-most dialog that shows, or null.
Window* WND_FrontDialog();

/// Shows a window and brings it to the front. Before this returns, the activate procedure of the old
/// front document window has been called with false, and that of the new one with true.
void WND_Select(Window& window);

/// Shows a window without bringing it to the front.
void WND_Show(Window& window);
void WND_Hide(Window& window);
bool WND_IsVisible(const Window& window);

enum class WindowState { Normal = 0, Iconic = 1, Maximized = 2 };

WindowState WND_GetState(const Window& window);

/// A hidden window takes the state when it is shown.
void WND_SetState(Window& window, WindowState state);

void WND_SetMaximizeBox(Window& window, bool present);

std::string WND_GetTitle(const Window& window);
void WND_SetTitle(Window& window, std::string_view title);

/// The picture in the title bar, which also stands for the window while it is iconic.
void WND_SetIcon(Window& window, std::string_view picture);

/// The frame when it is neither iconic nor maximized: on the desktop's client area for a document
/// window, on the screen for a dialog.
Rect WND_GetRect(const Window& window);
void WND_SetRect(Window& window, Rect frame);

/// The area that the program draws on; its top left corner is (0, 0).
Rect WND_ClientRect(const Window& window);

/// Resizes the window around its client area. The resize procedure is not called for this.
void WND_SetClientSize(Window& window, Size size);

/// Keeps the client area from getting smaller, and enlarges it if it is.
void WND_SetMinimumSize(Window& window, Size size);

/// Moves a dialog to the middle of the desktop, or below another window, within the screen.
void WND_Centre(Window& dialog, const Window* below = nullptr);

/// Has the window cleared, its lists painted and its draw procedure called on the next pass of the event
/// loop.
void WND_Invalidate(Window& window);

/// Sends the window a timer event at every interval; zero stops that.
void WND_SetTimer(Window& window, Milliseconds interval);

/// A window's procedures: those its resource names, until code changes them.
struct WindowProcs {
    FilterProc filter = nullptr;
    EventProc event = nullptr;
    CloseProc close = nullptr;
    WindowProc draw = nullptr;
    /// Called when the user or the desktop has changed the size; a repaint follows.
    WindowProc resize = nullptr;
    ActivateProc activate = nullptr;
};

WindowProcs& WND_Procs(Window& window);

/// The record of a document window.
std::shared_ptr<void>& WND_Record(Window& window);

/// Whatever else the window's procedures share, typically a pointer to a struct of the code that runs a
/// dialog.
std::any& WND_Data(Window& window);

/// The struct that `WND_Data(window) = &state` has attached; null when there is none of that type.
template <typename State>
State* dialog_state(Window& window)
{
    State** state = std::any_cast<State*>(&WND_Data(window));
    return state ? *state : nullptr;
}

/// While it lives, keys go to one window, and the mouse, the menus, the bars and the close boxes are shut
/// out. Long work that runs the event loop to see Escape holds one, so that nothing else can start meanwhile.
class InputCapture {
public:
    /// With null, keys go to the front document window.
    explicit InputCapture(Window* window);
    ~InputCapture();
    InputCapture(const InputCapture&) = delete;
    InputCapture& operator=(const InputCapture&) = delete;
};

} // namespace tracova
