#include "display/list/list_layout.h"

#include "display/trace_view.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/windows.h"
#include "records/search_state.h"

namespace tracova {
namespace {

constexpr int kMinimumRows = 5;

void listdlog_set_listborders(const Grid& grid)
{
    const int height = kMinimumRows * LST_RowHeight(grid.body(Side::Left), 1) + kScrollBarThickness;
    WND_SetMinimumSize(grid.window, {minimum_panes_width(grid), height});
    split_panes(grid, WND_ClientRect(grid.window));
}

/// The vertical bar stands for the whole trace, so rows that are not loaded call for it too.
void listdlog_set_scrlbars(const Grid& grid)
{
    const TraceInfo& trace = *grid.hub.trace;
    const bool extracting = grid.hub.search && grid.hub.search->extract_on;
    place_scroll_bars(grid, kListBars, !extracting && grid.state.sample_rows.size() < trace.count);
    set_trace_bar_range(grid.window, kListBars.vertical, trace, grid.state.left.visible.height() - 1);
}

} // namespace

void listdlog_layout(const Grid& grid)
{
    listdlog_set_listborders(grid);
    listdlog_set_scrlbars(grid);
    WND_Invalidate(grid.window);
}

} // namespace tracova
