#pragma once

namespace tracova {

class Window;
struct WindowHub;

/// What the shell needs of the floors above it. Start-up fills the table; a null entry is skipped.
struct ShellHooks {
    /// Serves the link once, so that nothing is left unread while a box waits.
    void (*poll_link)() = nullptr;
    /// Brings the normal message back into the status line.
    void (*reset_statusbar)() = nullptr;
    /// Puts up the menu bar and the toolbar for a front window.
    void (*adjust_bars)(Window* window, WindowHub* hub) = nullptr;
};

ShellHooks& shell_hooks();

} // namespace tracova
