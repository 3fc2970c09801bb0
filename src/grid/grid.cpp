/*
 * Finds the grid behind a window and keeps its recorded selection, highlights and scroll bars in
 * step. The functions that take a window call `grid_of` first and do nothing when it has no grid.
 * Refreshing and scrolling read the visible cells before they move the bars, since the bar values
 * are worked out from these. Steps and clicks go to the navigation function listed for the
 * window's kind.
 */
#include "grid/grid.h"

#include "grid/navigation.h"
#include "grid/selection.h"
#include "grid/visibility.h"
#include "platform/toolkit/items.h"
#include "records/trace_info.h"
#include "shell/documents.h"

#include <algorithm>
#include <bit>

namespace tracova {
namespace {

constexpr int kTraceBarBits = 15;

/// What sets the grid of one kind of window apart.
struct GridKind {
    WindowKind kind;
    GridPanes panes;
    void (*navigate)(const Grid& grid, int pane, std::optional<Cell> cell, GridAction action);
};

constexpr GridKind kGridKinds[] = {
    {WindowKind::Waveform, kWavePanes, wavewin_navigate},
    {WindowKind::List, kListPanes, listwin_navigate},
    {WindowKind::Setup, kSetupPanes, setupwin_navigate},
    {WindowKind::SearchPattern, kSearchPanes, srcwin_navigate},
};

const GridKind* find_grid_kind(WindowKind kind)
{
    const auto* found = std::ranges::find(kGridKinds, kind, &GridKind::kind);
    return found == std::end(kGridKinds) ? nullptr : found;
}

void restore_selection(const Grid& grid)
{
    // A state list recorded as `All` gets its cursor cell selected instead. Whichever branch is
    // taken, its cursor row is highlighted afterwards.
    const SelectionState selection = grid.state.selection;
    const bool is_list = grid.hub.kind == WindowKind::List;
    if (selection == SelectionState::ColumnRange || selection == SelectionState::RowRange)
        extend_selection(grid);
    else if (selection == SelectionState::All && !is_list)
        select_all(grid);
    else
        select_cell(grid);
    if (is_list)
        highlight_row(grid, cursor_row_of(grid.state), true);
}

/// A state list's bar stands for the whole trace; the others count rows.
int vertical_bar_value(const Grid& grid)
{
    const GridState& state = grid.state;
    if (grid.hub.kind != WindowKind::List || state.sample_rows.empty())
        return state.left.visible.top;
    // The cursor row is clamped to the rows that have samples before it serves as an index. Rows
    // count from 1, so row 15 reads element 14; with a shift of 5, sample 640000 there gives the
    // value 20000.
    const int row = std::clamp(cursor_row_of(state), 1, static_cast<int>(state.sample_rows.size()));
    const SampleNo sample = state.sample_rows[static_cast<std::size_t>(row) - 1].sample;
    return static_cast<int>(sample >> trace_bar_shift(*grid.hub.trace));
}

void move_scroll_bars(const Grid& grid)
{
    SCRLBR_SetValue(grid.window, grid.state.vertical_bar, vertical_bar_value(grid));
    // A waveform has a single pane, so no bars for the two sides are moved.
    if (grid.hub.kind == WindowKind::Waveform)
        return;
    for (const Side side : kBothSides)
        SCRLBR_SetValue(grid.window, grid.side(side).bar, grid.side(side).visible.left);
}

} // namespace

std::optional<Grid> grid_of(Window& window)
{
    WindowHub* hub = hub_of(window);
    const GridKind* kind = hub && hub->grid ? find_grid_kind(hub->kind) : nullptr;
    if (!kind)
        return std::nullopt;
    return Grid{window, *hub, *hub->grid, kind->panes};
}

void init_visrect(Window& window, bool bring_into_view)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    read_visible_cells(*grid);
    if (bring_into_view && !grid->state.inactive)
        make_cursor_visible(*grid);
}

void init_scroll(Window& window, bool reset, bool bring_into_view)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    init_visrect(window, bring_into_view);
    move_scroll_bars(*grid);
    // A window in the background gets its bars moved but no highlight.
    if (grid->state.inactive)
        return;
    if (reset)
        reset_selection(*grid);
    else
        restore_selection(*grid);
}

void do_scroll(Window& window, int pane, std::optional<Cell> cell, GridAction action)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    if (action == GridAction::Hide) {
        clear_selection(*grid);
        return;
    }
    read_visible_cells(*grid);
    // The lookup cannot give null here, because `grid_of` has already found this kind in the
    // table.
    find_grid_kind(grid->hub.kind)->navigate(*grid, pane, cell, action);
    move_scroll_bars(*grid);
}

void activate_grid(Window& window, bool active)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    // `init_scroll` reads this flag, so it is set first. For a window coming to the front the
    // selection is restored; for one going back only the bars are moved, and the highlight is then
    // cleared.
    grid->state.inactive = !active;
    init_scroll(window, false, false);
    if (!active)
        clear_selection(*grid);
}

int trace_bar_shift(const TraceInfo& trace)
{
    // Drops the bits beyond 15, so the shifted total stays below 32768. A total of 1000000 needs
    // 20 bits, which gives a shift of 5 and a bar end of 31250; totals up to 32767 are not
    // shifted.
    return std::max(0, static_cast<int>(std::bit_width(trace.total)) - kTraceBarBits);
}

} // namespace tracova
