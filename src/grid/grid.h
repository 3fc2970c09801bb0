#pragma once

// The engine behind the state list, the waveform's name list, and the setup and search pattern tables. It
// keeps a cursor, an anchor and a selection in the window's `GridState`, and shows them by flagging and
// scrolling the cells of up to four lists. Windows of other kinds are left alone.

#include "grid/grid_action.h"
#include "grid/index_lists.h"
#include "platform/toolkit/lists.h"
#include "records/grid_state.h"
#include "records/window_hub.h"

#include <optional>

namespace tracova {

/// The item numbers of a grid's lists; 0 for those it lacks.
struct GridPanes {
    int left_header = 0;
    int right_header = 0;
    int left_body = 0;
    int right_body = 0;

    constexpr int header(Side side) const { return side == Side::Left ? left_header : right_header; }
    constexpr int body(Side side) const { return side == Side::Left ? left_body : right_body; }
    constexpr bool is_header(int pane) const
    {
        return pane != 0 && (pane == left_header || pane == right_header);
    }
    constexpr bool is_body(int pane) const { return pane != 0 && (pane == left_body || pane == right_body); }
    constexpr Side side_of(int pane) const
    {
        return pane == left_header || pane == left_body ? Side::Left : Side::Right;
    }
};

inline constexpr GridPanes kWavePanes{.left_body = 1};
inline constexpr GridPanes kListPanes{.left_header = 4, .right_header = 5, .left_body = 2, .right_body = 3};
inline constexpr GridPanes kSetupPanes{.left_header = 5, .right_header = 6, .left_body = 1, .right_body = 4};
inline constexpr GridPanes kSearchPanes{.left_header = 1, .right_header = 2, .left_body = 3, .right_body = 4};

inline constexpr Side kBothSides[] = {Side::Left, Side::Right};

/// A grid window with the parts of it that the engine works on. Make one where it is needed.
struct Grid {
    Window& window;
    WindowHub& hub;
    GridState& state;
    GridPanes panes;

    List& list(int pane) const { return LST_Get(window, pane); }
    List& header(Side side) const { return list(panes.header(side)); }
    List& body(Side side) const { return list(panes.body(side)); }
    GridSide& side(Side which) const { return which == Side::Left ? state.left : state.right; }
};

/// The grid of a window; nothing for a window that has none.
std::optional<Grid> grid_of(Window& window);

/// Reads the counts and the visible cells from the lists, after they were resized, scrolled or refilled.
void init_visrect(Window& window, bool bring_into_view);

/// The same, and then shows the recorded selection, or with `reset` the one a window starts with.
void init_scroll(Window& window, bool reset, bool bring_into_view);

/// Carries out a key or scroll-bar step (no cell), or a click on a cell of a pane, and moves the scroll bars.
/// For a key in a setup or search pattern table, `pane` is the one that holds the cursor.
void do_scroll(Window& window, int pane, std::optional<Cell> cell, GridAction action);

/// Shows the selection when the window comes to the front, and hides it when it goes to the back.
void activate_grid(Window& window, bool active);

/// The row of a state list that the cursor is on.
inline int cursor_row_of(const GridState& state)
{
    return state.left.visible.top + state.cursor_offset;
}

/// How far sample numbers are shifted right to be the values of a scroll bar over the whole trace.
int trace_bar_shift(const TraceInfo& trace);

} // namespace tracova
