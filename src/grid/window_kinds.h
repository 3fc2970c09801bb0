#pragma once

// What the floors below a kind of window may ask of it. Start-up fills the table.

#include "records/window_hub.h"

namespace tracova {

class Window;

struct WindowKindProcs {
    /// Fits every column of the window's table to its texts, after they have changed.
    void (*fit_columns)(Window& window) = nullptr;
};

/// The procedures of one kind of window; those it has no use for are null.
WindowKindProcs& window_kind_procs(WindowKind kind);

} // namespace tracova
