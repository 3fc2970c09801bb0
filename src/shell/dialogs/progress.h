#pragma once

// Two ways to tell the user that the program is busy: the wait cursor and the progress dialog.

#include "platform/toolkit/procedures.h"

#include <string_view>

namespace tracova {

/// Shows the wait cursor until the main loop has dealt with its event.
void cursor_busy();

/// Shows the wait cursor until `reset_old_cursor`.
void set_cursor_busy();
void reset_old_cursor();

/// Whether a wait cursor is being held.
bool BusyCursorSet();

/// Opens, updates and, at 100 percent, closes the progress dialog. Tells whether the user has cancelled.
/// It paints itself and sees its own Cancel button, so the caller need not run an event loop. Repeating a
/// percentage costs next to nothing.
bool percentbar_adjust(std::string_view message, int percent, bool cancellable);

/// Closes the progress dialog when the scope ends, however the work does.
class ProgressScope {
public:
    ProgressScope() = default;
    ~ProgressScope() { percentbar_adjust({}, 100, false); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};

void percentcancelitm_actionproc(Window& dialog, int item, ItemAction action);
void percentdlog_drawproc(Window& dialog);
bool percentdlog_closeproc(Window& dialog);

} // namespace tracova
