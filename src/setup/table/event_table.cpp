/*
 * Writes the event table from the setup's records into four lists, a header and a body for each
 * side. The column list gives the order of cells, and lists count rows and columns from 1 while
 * events are indexed from 0. A full rewrite sizes the lists and titles first, then writes the
 * rows, fits the widths and lays the window out. Changes to single rows go through
 * `eventsfield_decode`, which copies the record to the cells, so a record must be changed before
 * its row is rewritten.
 */
#include "setup/table/event_table.h"

#include "grid/panes.h"
#include "platform/toolkit/windows.h"
#include "records/trace_info.h"
#include "setup/events/bus64_status.h"
#include "setup/events/event_cells.h"
#include "shell/messages.h"

namespace tracova {
namespace {

constexpr int kSpareColumnWidth = 24;

SetupRecord& setup_of(const Grid& grid)
{
    // Needs a window whose trace has a setup; nothing is checked here.
    return *grid.hub.trace->setup;
}

// Writes one row of a list, whose cells' texts depend on their columns' codes.
Msg fill_row(const Grid& grid, Side side, List& list, int row, auto text_of)
{
    int column = 0;
    for (const IndexNode& node : indexlist_side(setup_of(grid).columns, side)) {
        const Result<std::string> text = text_of(node.code);
        if (!text)
            return text.error();
        LST_SetText(list, {++column, row}, *text);
    }
    // After the loop `column` is the number of entries, so this step reaches the spare column and
    // blanks it.
    LST_SetText(list, {++column, row}, "");
    return Msg::None;
}

Msg eventsheader_fill(const Grid& grid, Side side)
{
    return fill_row(grid, side, grid.header(side), 1,
                    [&](IndexCode code) { return column_title(*grid.hub.trace->model, code); });
}

Msg eventsfield_fill(const Grid& grid, Side side, int row)
{
    // The row must belong to an event, which `eventsfield_decode` checks before it calls this.
    EventRecord& event = setup_of(grid).events[row - 1];
    return fill_row(grid, side, grid.body(side), row,
                    [&](IndexCode code) { return event_cell_text(*grid.hub.trace->model, event, code); });
}

void lay_out(Window& window)
{
    // Placing the items is left to the window's own resize procedure, if it has one.
    if (const WindowProc resize = WND_Procs(window).resize)
        resize(window);
    WND_Invalidate(window);
}

bool fit_columns(const Grid& grid)
{
    bool changed = false;
    for (const Side side : kBothSides) {
        // The spare column is the last, so the column count is also its number: with 4 columns, 1
        // to 3 are fitted and 4 gets the fixed width.
        const int spare = LST_Columns(grid.header(side));
        // `|=` evaluates its right side even when `changed` is already true, so no column is
        // skipped.
        for (int column = 1; column < spare; ++column)
            changed |= adjust_cellwidth(grid.window, grid.panes.body(side), grid.panes.header(side), column);
        LST_SetColumnWidth(grid.header(side), spare, kSpareColumnWidth);
        LST_SetColumnWidth(grid.body(side), spare, kSpareColumnWidth);
    }
    return changed;
}

bool is_selected(const Grid& grid, Side side, Cell cell)
{
    return (LST_GetFlags(grid.body(side), cell) & kCellSelected) != 0;
}

Msg clear_selected(const Grid& grid, Side side, int row)
{
    int column = 0;
    for (const IndexNode& node : indexlist_side(setup_of(grid).columns, side)) {
        // The counter advances inside the test, so it keeps step with the column list over cells
        // that are not selected too.
        if (!is_selected(grid, side, {++column, row}))
            continue;
        const Msg error =
            eventsfield_reset(*grid.hub.trace->model, setup_of(grid).events[row - 1], node.code);
        if (error != Msg::None)
            return error;
    }
    return Msg::None;
}

} // namespace

void style_event_table(Window& window)
{
    // The window must already have its grid, as the result is used unchecked.
    const Grid grid = *grid_of(window);
    for (const Side side : kBothSides) {
        LST_SetStyle(grid.header(side), {.rules = true, .header = true});
        LST_SetStyle(grid.body(side), {.rules = true});
    }
}

Msg eventsheader_decode(const Grid& grid)
{
    for (const Side side : kBothSides) {
        // One more than the entries, for the spare column. Both lists are resized before the
        // titles are written into them.
        const int columns = static_cast<int>(indexlist_side(setup_of(grid).columns, side).size()) + 1;
        LST_Resize(grid.header(side), columns, 1);
        LST_Resize(grid.body(side), columns, LST_Rows(grid.body(side)));
        if (const Msg error = eventsheader_fill(grid, side); error != Msg::None)
            return error;
    }
    return Msg::None;
}

Msg eventsfield_decode(const Grid& grid, int row)
{
    // Also turns away the spare row, which has no event behind it.
    if (row < 1 || row > std::ssize(setup_of(grid).events))
        return Msg::NoEvent;
    setup_of(grid).events[row - 1].flags &= ~kEventStale;
    for (const Side side : kBothSides) {
        if (const Msg error = eventsfield_fill(grid, side, row); error != Msg::None)
            return error;
    }
    return Msg::None;
}

Msg fill_event_table(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    const int events = static_cast<int>(setup_of(*grid).events.size());
    // Comes first because it gives the bodies their columns, which the resizing below takes over
    // unchanged.
    Msg result = eventsheader_decode(*grid);
    for (const Side side : kBothSides) {
        List& body = grid->body(side);
        LST_Resize(body, LST_Columns(body), events);
        if (grid->hub.kind == WindowKind::Setup)
            LST_AddRows(body, events);
    }
    // Stops at the first failure. The widths and the layout are still brought up to date for what
    // was written, and the failure is returned at the end.
    for (int row = 1; row <= events && result == Msg::None; ++row)
        result = eventsfield_decode(*grid, row);
    // Whether a width changed does not matter here, since the window is laid out anyway.
    fit_columns(*grid);
    init_visrect(window, false);
    lay_out(window);
    return result;
}

void refresh_event(Window& window, int row)
{
    const auto grid = grid_of(window);
    // Columns are fitted only after the row was written without failure.
    if (grid && !show_failure(eventsfield_decode(*grid, row), MessageKind::Box))
        setupdlog_set_all_listcolwidth(window);
}

Msg eventsfield_clear(const Grid& grid, int row)
{
    if (const Msg error = clear_selected(grid, Side::Left, row); error != Msg::None)
        return error;
    // Selecting the left side's first column also resets the event's bus status, in addition to
    // what `clear_selected` does for that cell.
    if (is_selected(grid, Side::Left, {1, row}))
        put_bus64_status(setup_of(grid).events[row - 1], grid.hub.trace->model->id, Bus64Status::Any);
    if (const Msg error = clear_selected(grid, Side::Right, row); error != Msg::None)
        return error;
    // Both sides are cleared in the record before the row is written once. An earlier failure
    // returns without rewriting it.
    return eventsfield_decode(grid, row);
}

Msg events_clear(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    // Set before the rows are visited, so the setup counts as modified even if no cell is
    // selected.
    setup_of(*grid).modified = true;
    Msg result = Msg::None;
    for (int row = 1; row <= std::ssize(setup_of(*grid).events) && result == Msg::None; ++row)
        result = eventsfield_clear(*grid, row);
    // Fitting once after the loop spares a layout for each row.
    setupdlog_set_all_listcolwidth(window);
    return result;
}

void setupdlog_set_all_listcolwidth(Window& window)
{
    if (const auto grid = grid_of(window); grid && fit_columns(*grid))
        lay_out(window);
}

void setupdlog_set_listcolwidth(const Grid& grid)
{
    // The cursor may be in a header or a body; either way the pair of lists on its side is fitted
    // together.
    const Side side = grid.panes.side_of(grid.state.cursor.pane);
    if (adjust_cellwidth(grid.window, grid.panes.body(side), grid.panes.header(side),
                         grid.state.cursor.column))
        lay_out(grid.window);
}

IndexCode cursor_column_code(const Grid& grid)
{
    const GridPosition& cursor = grid.state.cursor;
    return indexlist_find(setup_of(grid).columns, grid.panes.side_of(cursor.pane), cursor.column);
}

} // namespace tracova
