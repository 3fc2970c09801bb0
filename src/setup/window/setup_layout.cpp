/*
 * Lays a setup window out from the top down: the table's label, the table with its scroll bars, a
 * second label, and the sequencer in the height that is left. One attach call installs the resize,
 * draw and scroll procedures, and from then on a resize computes the rectangles anew from the
 * client area. Resizing and drawing do nothing while the window has no grid.
 */
#include "setup/window/setup_layout.h"

#include "grid/panes.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/windows.h"
#include "setup/sequencer/sequencer_view.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr PaneBars kBars{.left = 8, .right = 9, .vertical = 10};
constexpr int kMargin = 8;
constexpr int kLabelGap = 3;
constexpr int kMostRows = 8;
constexpr int kFewestRows = 3;

int label_height(const Window& window)
{
    return DLG_NaturalSize(window, kTableLabelItem).height + kLabelGap;
}

// The header, so many rows and the strip of the horizontal bars.
int table_height(const Grid& grid, int rows)
{
    const List& body = grid.body(Side::Left);
    // With 16-pixel rows, a frame of 1 and a 16-pixel bar, eight rows need 9 * 16 + 4 + 16 = 164
    // pixels.
    return (rows + 1) * LST_RowHeight(body, 1) + 4 * LST_GetStyle(body).frame + kScrollBarThickness;
}

// Puts a label at the top of the room and takes its height off.
void place_label(Window& window, int item, Rect& room)
{
    DLG_SetRect(window, item,
                Rect::sized(room.left, room.top, room.width(), label_height(window) - kLabelGap));
    room.top += label_height(window);
}

void setupdlog_resizeproc(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    const int label = label_height(window);
    // The three margins lie above the table's label, below the table and at the bottom edge.
    WND_SetMinimumSize(window, {minimum_panes_width(*grid) + 2 * kMargin,
                                table_height(*grid, kFewestRows) + 2 * label + 3 * kMargin});

    Rect room = WND_ClientRect(window).inset(kMargin, kMargin);
    place_label(window, kTableLabelItem, room);
    Rect table = room;
    // Bottom edges belong to their rectangle: a top of 30 and a height of 164 give 193, and the
    // next label starts at 202. Past eight rows, extra height goes to the sequencer; in a low
    // window the table shrinks so that the second label still fits.
    table.bottom = std::min(room.top + table_height(*grid, kMostRows) - 1, room.bottom - label - kMargin);
    split_panes(*grid, table);
    place_scroll_bars(*grid, kBars);
    init_visrect(window, true);

    room.top = table.bottom + 1 + kMargin;
    place_label(window, kSequencerTitleItem, room);
    DLG_SetRect(window, kSequencerItem, room);
    redraw_seq(window);
}

void setupdlog_drawproc(Window& window)
{
    if (const auto grid = grid_of(window))
        draw_gray_fillers(*grid);
}

void eventshleftscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_side_by_bar(window, Side::Left, action);
}

void eventshrightscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_side_by_bar(window, Side::Right, action);
}

void eventsvscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_rows_by_bar(window, action);
}

} // namespace

void attach_setup_layout(Window& window)
{
    WND_Procs(window).resize = setupdlog_resizeproc;
    WND_Procs(window).draw = setupdlog_drawproc;
    DLG_SetAction(window, kBars.left, eventshleftscroll_actionproc);
    DLG_SetAction(window, kBars.right, eventshrightscroll_actionproc);
    DLG_SetAction(window, kBars.vertical, eventsvscroll_actionproc);
}

} // namespace tracova
