#pragma once

// The table of a setup or search pattern window: one row for each event of the window's setup and one column
// for each entry of its column list. Each side ends with a spare column, a setup's table with a spare row.

#include "grid/grid.h"
#include "records/messages.h"

namespace tracova {

/// Gives the four lists of a new window their look.
void style_event_table(Window& window);

/// Gives the table the columns of the column list, with their titles.
Msg eventsheader_decode(const Grid& grid);

/// Writes event `row`, counted from 1, into its row.
Msg eventsfield_decode(const Grid& grid, int row);

/// Rewrites the whole table after any change of its columns or events, and lays the window out.
Msg fill_event_table(Window& window);

/// Rewrites one row and fits the columns. A failure is shown.
void refresh_event(Window& window, int row);

/// Makes the selected cells of one row don't care.
Msg eventsfield_clear(const Grid& grid, int row);

/// The same in every row.
Msg events_clear(Window& window);

/// Fits every column to its texts, and lays the window out when one has changed.
void setupdlog_set_all_listcolwidth(Window& window);

/// The same for the cursor's column alone.
void setupdlog_set_listcolwidth(const Grid& grid);

/// The code of the column that the cursor is in.
IndexCode cursor_column_code(const Grid& grid);

} // namespace tracova
