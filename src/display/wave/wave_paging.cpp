/*
 * Turns requests to move the X cursor into loads of the samples that the new view needs, followed
 * by a redraw. Steps, thumb positions and jumps mostly end in wave_scrolltrace, which either loads
 * the view around the wanted sample or, while the search is on, lets the loader look for an edge.
 * An arrow key that stays within loaded samples on screen skips this and just moves the marker.
 * The cursor's sample and its position within the view live in the grid's marker set, and the view
 * is computed from both.
 */
#include "display/wave/wave_paging.h"

#include "display/wave/markers.h"
#include "display/wave/wave_draw.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_view.h"
#include "platform/toolkit/desktop.h"
#include "records/display_data.h"
#include "records/search_state.h"
#include "shell/documents.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

SampleRange view_with_cursor_at(const Grid& grid, SampleNo x)
{
    return wave_view(trace_samples(*grid.hub.trace), x, grid.state.markers.cursor_position,
                     wave_layout_rects(grid).width, grid.state.wave_scale);
}

SampleRange samples_to_load(const Grid& grid, SampleNo x)
{
    // The count comes from the width of the whole desk, not of the window, so enlarging the window
    // often needs no further load.
    const int count = wave_load_count(WX_deskRect().width(), grid.state.wave_scale);
    return wave_load_range(*grid.hub.trace, view_with_cursor_at(grid, x), x, count);
}

Msg load_view(const Grid& grid, SampleNo x)
{
    // Nothing is loaded while the samples held cover the whole view. The view is the one that a
    // cursor at x would give, so this can be asked before the cursor moves.
    if (loaded_samples(*grid.hub.data).contains(view_with_cursor_at(grid, x)))
        return Msg::None;
    const SampleRange samples = samples_to_load(grid, x);
    return load_samples(grid.window, samples.first, static_cast<int>(samples.size()));
}

Msg move_to_edge(const Grid& grid, SampleNo from)
{
    SearchState& search = *grid.hub.search;
    const SampleRange samples = samples_to_load(grid, from);
    const Msg result = load_samples_cancellably(grid.window, samples.first, static_cast<int>(samples.size()),
                                                "Press ESC to cancel searching for edge");
    if (result != Msg::None)
        return result;

    // The loader switches the search off when there is nothing to look for.
    const bool searched = std::exchange(search.search_on, false);
    const bool found = searched && search.position != kNoSearchMatch;
    // The match position counts from 1: with samples loaded from 100 on, position 1 is sample 100.
    if (found)
        grid.state.markers.x = grid.hub.data->first + search.position - 1;
    // Needed without a match too, since the search may have left samples loaded that do not cover
    // the cursor's view.
    const Msg view_result = load_view(grid, grid.state.markers.x);
    search.search_on = searched;
    return searched && !found ? Msg::NotFound : view_result;
}

/// How far an action moves the X cursor; 0 for one that does not.
int cursor_step(const Grid& grid, GridAction action)
{
    switch (action) {
    case GridAction::Left:
    case GridAction::LineUp: return -1;
    case GridAction::Right:
    case GridAction::LineDown: return 1;
    case GridAction::PageUp: return -wave_page_samples(grid);
    case GridAction::PageDown: return wave_page_samples(grid);
    default: return 0;
    }
}

} // namespace

Msg wave_scrolltrace(Window& window, SampleNo sample)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    const bool to_edge = grid->hub.search && grid->hub.search->search_on;
    const Msg result = to_edge ? move_to_edge(*grid, sample) : load_view(*grid, sample);
    // The plain case moves the cursor after a successful load; move_to_edge has set it already.
    // The redraw follows a failure as well, because the samples held may have changed.
    if (!to_edge && result == Msg::None)
        grid->state.markers.x = sample;
    wave_draw(window);
    return result;
}

Msg wave_jump(Window& window, SampleNo sample)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    int& position = grid->state.markers.cursor_position;
    // The middle position must be in place before load_view, which computes the view from it. A
    // failed load puts the former position back.
    const int before = std::exchange(position, kCursorPositionRange / 2);
    if (const Msg error = load_view(*grid, sample); error != Msg::None) {
        position = before;
        return error;
    }
    return wave_scrolltrace(window, sample);
}

Msg wave_hstep(Window& window, GridAction action)
{
    const auto grid = grid_of(window);
    if (!grid)
        return Msg::NoWindowData;
    const GridState& state = grid->state;
    if (action == GridAction::Thumb)
        return wave_scrolltrace(window, sample_at_thumb(window, kSampleBar, *grid->hub.trace));

    const int step = cursor_step(*grid, action);
    if (step == 0) {
        const int top = state.left.visible.top;
        do_scroll(window, grid->panes.left_body, std::nullopt, action);
        // The waves stand in line with the names, so they are painted again when the top row has
        // changed.
        if (state.left.visible.top != top)
            wave_draw(window);
        return Msg::None;
    }

    const SampleRange trace = trace_samples(*grid->hub.trace);
    // The tracer may have lost its trace since the window opened.
    if (trace.size() == 0)
        return Msg::NoSamples;
    const SampleNo x = std::clamp(state.markers.x + step, trace.first, trace.last());
    // The arrow keys move the cursor over the waves; the scroll bar moves the waves under the cursor.
    const bool by_key = action == GridAction::Left || action == GridAction::Right;
    // After a failed load, not all that is on screen is loaded.
    if (!by_key || !samples_on_screen(state.markers).contains(x) ||
        !loaded_samples(*grid->hub.data).contains(x))
        return wave_scrolltrace(window, x);
    adjust_marker(*grid, 'X', x);
    return Msg::None;
}

Msg wave_fill_view(const Grid& grid)
{
    wavedlog_layout(grid);
    // A load in progress must not be joined by a second one; the window is then laid out and
    // invalidated, and that is all.
    return load_is_running() ? Msg::None : wave_scrolltrace(grid.window, grid.state.markers.x);
}

Msg wavedlog_redraw(Window& window)
{
    // The kind is checked first, which is what allows the grid to be dereferenced without a test.
    // The list is then filled before the layout, which depends on its width and rows.
    if (const auto hub = hub_of_kind(&window, {WindowKind::Waveform}); !hub)
        return hub.error();
    const Grid grid = *grid_of(window);
    wavelist_fill(grid);
    return wave_fill_view(grid);
}

} // namespace tracova
