#pragma once

// Insert, Cut, Copy, Paste and Undo on the selected columns of a grid window, or the selected rows of a
// waveform. They keep the window's undo record and the clipboard; the window only shows the result.

#include "grid/grid.h"
#include "shell/clipboard.h"

#include <span>

namespace tracova {

enum class ColumnChange { Inserted, Removed };

/// The list that is edited, and how its window follows.
struct ColumnEditor {
    Grid grid;
    IndexList& list;
    ClipType clip_type;
    /// Refills and lays out the window from the changed list. A failure must leave the window as it was.
    Msg (*show)(Window& window, ColumnChange change);
    /// Called while the columns that are about to be cut are still there and selected.
    void (*before_cut)(Window& window) = nullptr;
};

/// Inserts columns before the first selected one, and puts them on the clipboard.
Msg insert_columns(const ColumnEditor& editor, std::span<const IndexNode> nodes);

/// Moves the selected columns, except the leading one, to the clipboard.
Msg cut_columns(const ColumnEditor& editor);

/// Puts the selected columns on the clipboard. There is nothing to undo afterwards.
Msg copy_columns(const ColumnEditor& editor);

/// Inserts the columns of the clipboard, if they come from the same model and kind of window.
Msg paste_columns(const ColumnEditor& editor);

/// Takes back the last insertion or cut and empties the clipboard. The cut columns of a side come back
/// together, where the first of them was.
Msg undo_columns(const ColumnEditor& editor);

} // namespace tracova
