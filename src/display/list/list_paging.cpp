/*
 * Keeps a limited stretch of trace rows in a list and fetches others when a key, the scroll bar, a
 * jump, a search or a taller window needs them. Steps go through load_up_to_row, which prepends or
 * appends rows before do_scroll moves the view; jumps and searches go through list_scrolltrace,
 * which replaces the rows and then sets the cursor. Both load through load_and_show, so samples
 * are fetched first, then turned into rows, then laid out. The search state in the hub steers all
 * of this: an extract changes where a load starts, and a running search can end it with NotFound.
 */
#include "display/list/list_paging.h"

#include "display/list/list_layout.h"
#include "display/list/list_rows.h"
#include "display/trace_view.h"
#include "grid/panes.h"
#include "grid/visibility.h"
#include "platform/toolkit/items.h"
#include "records/display_data.h"
#include "records/sample_buffer.h"
#include "records/search_state.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

bool is_extracting(const WindowHub& hub)
{
    return hub.search && hub.search->extract_on;
}

bool is_searching(const WindowHub& hub)
{
    return hub.search && hub.search->search_on && hub.search->running;
}

bool extract_touches(const WindowHub& hub, std::uint16_t edge)
{
    return is_extracting(hub) && (hub.search->window_edges & edge) != 0;
}

/// The cut-off row at the bottom included.
int rows_in_view(const Grid& grid)
{
    return rows_that_fit(grid.window, grid.panes.left_body) + 1;
}

int samples_per_load(const Grid& grid)
{
    // A view of 40 rows loads 100 samples; one of 120 loads 240, or kMaxLoadedSamples if that is
    // less.
    const int rows = rows_in_view(grid);
    return rows < kListLoadSamples ? kListLoadSamples : std::min(2 * rows, kMaxLoadedSamples);
}

std::string_view cancel_prompt(const WindowHub& hub)
{
    if (is_extracting(hub))
        return hub.search->search_on ? "Press ESC to cancel extract and search"
                                     : "Press ESC to cancel extract";
    return is_searching(hub) ? "Press ESC to cancel search" : "";
}

Msg load_rows(const Grid& grid, SampleNo first, int count)
{
    WindowHub& hub = grid.hub;
    // A search that is switched on but not running gets the start of this load as its position. A
    // running one keeps its own, which is tested after the load.
    if (hub.search && hub.search->search_on && !hub.search->running)
        hub.search->position = first;
    const Msg result = load_samples_cancellably(grid.window, first, count, cancel_prompt(hub));
    if (result == Msg::None && is_searching(hub) && hub.search->position == kNoSearchMatch)
        return Msg::NotFound;
    return result;
}

Msg load_and_show(const Grid& grid, SampleNo first, int count, RowUpdate update)
{
    // Leaving here keeps the old rows and their sample numbers, since only listcolumn_decode
    // replaces them.
    if (const Msg error = load_rows(grid, first, count); error != Msg::None)
        return error;
    const Msg result = listcolumn_decode(grid, update);
    // The layout is done even after a decoding error, because columns may have been widened by
    // then.
    listdlog_layout(grid);
    return result;
}

bool has_earlier_samples(const WindowHub& hub)
{
    return find_abssampno(hub, 1) > hub.trace->first && !extract_touches(hub, kWindowAtTraceStart);
}

bool has_later_samples(const WindowHub& hub)
{
    return find_abssampno(hub, last_sample_row(*hub.grid)) < trace_samples(*hub.trace).last() &&
           !extract_touches(hub, kWindowAtTraceEnd);
}

Msg load_earlier_rows(const Grid& grid)
{
    const WindowHub& hub = grid.hub;
    const int count = samples_per_load(grid);
    // An extract must take in the last match before the rows, however far back that lies.
    const SampleNo end = is_extracting(hub) ? hub.search->extract_anchor + 1 : find_abssampno(hub, 1);
    // Near the start of the trace the count stays full, so the load overlaps rows already shown.
    // With row 1 at sample 30, a trace from 0 and a count of 100, samples 0 to 99 are loaded;
    // Prepend removes the duplicates.
    return load_and_show(grid, std::max<SampleNo>(end - count, hub.trace->first), count, RowUpdate::Prepend);
}

Msg load_later_rows(const Grid& grid)
{
    const WindowHub& hub = grid.hub;
    if (!is_extracting(hub)) {
        const SampleNo next = find_abssampno(hub, last_sample_row(grid.state)) + 1;
        return load_and_show(grid, next, samples_per_load(grid), RowUpdate::Append);
    }
    // An extract's anchor describes its latest load, which must therefore begin with the first row.
    const int offset = grid.state.cursor_offset;
    const int count = std::max(samples_per_load(grid), 2 * rows_in_view(grid));
    const Msg result =
        load_and_show(grid, find_abssampno(hub, grid.state.left.visible.top), count, RowUpdate::Replace);
    // Replace has set the offset to 0 and made the old top row the first, so the old offset,
    // limited to the rows found, puts the cursor back on its sample.
    grid.state.cursor_offset = std::min(offset, last_sample_row(grid.state) - 1);
    return result;
}

/// Loads more rows if `row` lies before or after those there are.
Msg load_up_to_row(const Grid& grid, int row)
{
    const bool earlier = row < 1 && has_earlier_samples(grid.hub);
    const bool later = row > last_sample_row(grid.state) && has_later_samples(grid.hub);
    // With nothing more to load this is no error, and the caller still carries out its step.
    if (!earlier && !later)
        return Msg::None;
    const Msg result = earlier ? load_earlier_rows(grid) : load_later_rows(grid);
    // The cursor's row may be a new one, and an extract may have found no other to step to.
    init_scroll(grid.window, false, false);
    return result;
}

/// The furthest row that an action brings into view or under the cursor.
int row_reached(const GridState& state, GridAction action)
{
    const Rect visible = state.left.visible;
    // A page is one less than the span of the view, so that a row stays in sight.
    const int page = std::max(visible.bottom - visible.top, 1);
    switch (action) {
    case GridAction::Up:
    case GridAction::ExtendUp: return cursor_row_of(state) - 1;
    case GridAction::LineUp: return visible.top - 1;
    case GridAction::PageUp: return visible.top - page;
    case GridAction::Down:
    // Looks one row beyond the cursor's next, so with 100 rows the load already happens when the
    // cursor leaves row 99.
    case GridAction::ExtendDown: return cursor_row_of(state) + 2;
    case GridAction::LineDown: return visible.bottom + 1;
    case GridAction::PageDown: return visible.bottom + page;
    default: return 1;
    }
}

Msg follow_thumb(const Grid& grid)
{
    if (grid.state.vertical_bar == 0)
        return Msg::None;
    const Msg result = list_scrolltrace(
        grid.window, ListLoad::Jump, sample_at_thumb(grid.window, grid.state.vertical_bar, *grid.hub.trace));
    // A successful jump ends in set_marker; a failed one may return before it, so the scroll state
    // is set up here.
    if (result != Msg::None)
        init_scroll(grid.window, false, false);
    return result;
}

/// Puts the cursor on the match that a search has loaded.
Msg place_on_match(const Grid& grid, SampleNo from, int previous_row, SampleNo previous_sample)
{
    WindowHub& hub = grid.hub;
    const bool backward = hub.search && hub.search->direction == SearchDirection::Backward;
    // An extract is loaded from the sample on, so its rows are looked through from the first;
    // otherwise the search begins at the row of the sample it started from.
    const int start = is_extracting(hub)
                          ? 1
                          : find_position(hub, from).value_or(backward ? last_sample_row(grid.state) : 1);
    const std::optional<int> match = find_nextmatch(hub, start);
    if (match || is_extracting(hub)) {
        set_marker(grid.window, match.value_or(previous_row));
        return Msg::None;
    }
    set_marker(grid.window, start);
    // The way back is a plain jump. Were the search still marked as running, load_rows could
    // answer NotFound again and leave the rows where they are. The flag is restored only if it was
    // set.
    const bool running = hub.search && std::exchange(hub.search->running, false);
    const Msg result = list_scrolltrace(grid.window, ListLoad::Jump, previous_sample);
    if (running)
        hub.search->running = true;
    return result == Msg::None ? Msg::NotFound : result;
}

} // namespace

Msg list_scrollstep(Window& window, GridAction action)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::OutsideTrace;
    if (action == GridAction::Thumb)
        return follow_thumb(*grid);

    const Msg result = load_up_to_row(*grid, row_reached(grid->state, action));
    if (result == Msg::None)
        do_scroll(window, grid->panes.left_body, std::nullopt, action);
    return result;
}

Msg list_scrolltrace(Window& window, ListLoad reason, SampleNo sample)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::OutsideTrace;
    const WindowHub& hub = grid->hub;
    const int previous_row = get_marker(hub);
    // Must be read before the load, which replaces the rows that tie row numbers to samples.
    const SampleNo previous_sample = find_abssampno(hub, previous_row);

    const int count = samples_per_load(*grid);
    const SampleNo first = is_extracting(hub) ? std::max<SampleNo>(sample, hub.trace->first)
                                              : get_firstsampletoload(*hub.trace, sample, count);
    if (const Msg error = load_and_show(*grid, first, count, RowUpdate::Replace); error != Msg::None)
        return error;
    if (reason == ListLoad::Search)
        return place_on_match(*grid, sample, previous_row, previous_sample);
    set_marker(window, is_extracting(hub) ? 1 : find_position(hub, sample).value_or(1));
    return Msg::None;
}

Msg list_jump(Window& window, SampleNo sample)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    const std::optional<int> row = find_position(grid->hub, sample);
    // Even a sample among the rows is loaded anew if centring it would need rows beyond those
    // held.
    if (!row || check_scrolloverflow(grid->hub, true, *row))
        return list_scrolltrace(window, ListLoad::Jump, sample);
    set_marker(window, *row);
    return Msg::None;
}

Msg list_fill_view(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid || load_is_running() || last_sample_row(grid->state) >= rows_in_view(*grid))
        return Msg::None;
    const WindowHub& hub = grid->hub;
    // At the end of the trace a reload can fill the window only with earlier samples. A view of
    // 150 rows asks for up to 300 samples and may gain some; one of 60 asks for the usual 100 and
    // is left alone.
    const bool tall = samples_per_load(*grid) > kListLoadSamples && !is_extracting(hub);
    if (!has_later_samples(hub) && !(tall && has_earlier_samples(hub)))
        return Msg::None;
    return list_scrolltrace(window, ListLoad::Jump, find_abssampno(hub, get_marker(hub)));
}

Msg list_rebuild(Window& window, int first_row)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    GridState& state = grid->state;
    // Takes in at least all rows from first_row to the last: 21 to 300 needs 280.
    const int count = std::max(samples_per_load(*grid), last_sample_row(state) - first_row + 1);
    if (const Msg error = load_rows(*grid, find_abssampno(grid->hub, first_row), count); error != Msg::None)
        return error;

    // The view and cursor offset are saved because rebuilding the header empties both lists and
    // the sample rows.
    const Rect left = state.left.visible;
    const Rect right = state.right.visible;
    const int offset = state.cursor_offset;
    const Msg header_result = listheader_decode(*grid);
    const Msg result = listcolumn_decode(*grid, RowUpdate::Replace);
    scroll_pane(*grid, Side::Left, left.left);
    scroll_pane(*grid, Side::Right, right.left);
    // The old first_row is now row 1, so with first_row 21 a top of 30 becomes 10.
    scroll_rows(*grid, left.top - first_row + 1);
    state.cursor_offset = std::min(offset, last_sample_row(state) - state.left.visible.top);
    // The window may have fewer columns than before, so cursor and anchor are pulled back to the
    // last one.
    for (GridPosition* position : {&state.cursor, &state.anchor})
        position->column =
            std::min(position->column, grid->side(grid->panes.side_of(position->pane)).columns);
    listdlog_layout(*grid);
    init_scroll(window, false, true);
    return header_result != Msg::None ? header_result : result;
}

} // namespace tracova
