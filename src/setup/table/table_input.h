#pragma once

// What keys and clicks do in the table of a setup or search pattern window: they move the cursor, type into
// its cell, or open the cell's dialog.

#include "grid/grid.h"
#include "platform/toolkit/events.h"
#include "setup/events/cell_editor.h"

namespace tracova {

/// What an input has done, for the window to follow up.
struct TableEffect {
    bool moved = false;  ///< The cursor may be on another cell.
    bool edited = false; ///< A dialog has changed the cursor's event.
};

/// Acts on a key press. `action` is what the key does when it is not typed into a cell.
TableEffect event_table_key(Window& window, const Event& event, GridAction action);

/// Acts on a mouse release; the second one of a double click opens the cell's dialog.
TableEffect event_table_click(Window& window, const Event& event);

/// Ends the typing into a cell, if there is any, as Return does. What was typed is in the event already.
/// False, after a message, while the cell holds a reversed range.
bool leave_cell(Window& window);

/// The same where the user cannot be kept in the cell: a reversed range gives way to the last valid one.
void finish_typing(Window& window);

/// Hands one character or control code to the editor of the cursor's cell, and shows the outcome.
CellKey field_edit(const Grid& grid, char key);

/// Opens the dialog for the cursor's cell and shows the outcome. Tells whether the event changed.
bool binary_field_edit(const Grid& grid);

} // namespace tracova
