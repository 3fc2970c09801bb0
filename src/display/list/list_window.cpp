/*
 * Builds a state list window from a record and then routes its events. Creation loads samples
 * around the trigger, fills headings and rows, and shows the window only once all of that has
 * worked. Later changes of the columns go through a rebuild that keeps the top row, while keys,
 * bars and clicks scroll the list or move its cursor. The callbacks find the record again through
 * the window, so nothing here keeps state of its own.
 */
#include "display/list/list_window.h"

#include "display/list/list_layout.h"
#include "display/list/list_paging.h"
#include "display/list/list_rows.h"
#include "display/search/search_menu.h"
#include "display/trace_view.h"
#include "display/trace_window.h"
#include "grid/panes.h"
#include "platform/toolkit/items.h"
#include "shell/documents.h"
#include "shell/messages.h"

namespace tracova {
namespace {

constexpr DialogId kListDialog{2002};
constexpr Colour kNoMatchGrey = 0x80555555;

Colour colour_of(RowMark mark)
{
    switch (mark) {
    case RowMark::Match: return kDarkBlue;
    case RowMark::Extracted: return kDarkRed;
    case RowMark::NoMatch: return kNoMatchGrey;
    case RowMark::Plain: break;
    }
    return kBlack;
}

/// The cursor row is the inverse of its plain look, so it too shows whether it matches.
void listitm_defproc(CellPaint& paint)
{
    const WindowHub* hub = hub_of(paint.window);
    // Rows count from 1 and sample_rows from 0, so row 1 reads entry 0. Rows past the last sample
    // have no entry and keep the default look.
    if (hub && paint.cell.row <= last_sample_row(*hub->grid)) {
        const RowMark mark = hub->grid->sample_rows[static_cast<std::size_t>(paint.cell.row) - 1].mark;
        if (mark != RowMark::Plain)
            (paint.flags & kCellSelected ? paint.background : paint.text_colour) = colour_of(mark);
    }
    LST_DefaultDefinitionProc(paint);
}

void listhscroll_actionproc(Window& window, int bar, ItemAction action)
{
    scroll_side_by_bar(window, bar == kListBars.left ? Side::Left : Side::Right, action);
}

void listvscroll_actionproc(Window& window, int, ItemAction action)
{
    // A scroll step can load samples, so the bar is ignored while another load is still running.
    if (!load_is_running())
        show_load_failure(window, list_scrollstep(window, trace_bar_action(action)));
}

void listdlog_drawproc(Window& window)
{
    if (const auto grid = grid_of(window))
        draw_gray_fillers(*grid);
}

void listdlog_resizeproc(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    // The new layout has to be in place before the view is filled, because a larger window can
    // show rows that are not loaded yet.
    listdlog_layout(*grid);
    init_scroll(window, false, true);
    show_load_failure(window, list_fill_view(window));
}

void set_up_items(const Grid& grid)
{
    for (const Side side : kBothSides) {
        // A column is one character wider than its texts.
        const int margin = LST_TextWidth(grid.body(side), "W") / 2;
        // Both lists take the margin measured on the body, so the headings stay in line with the
        // texts below them.
        LST_SetStyle(grid.header(side), {.margin = margin, .header = true});
        LST_SetStyle(grid.body(side), {.margin = margin, .draw = listitm_defproc});
    }
    DLG_SetAction(grid.window, kListBars.left, listhscroll_actionproc);
    DLG_SetAction(grid.window, kListBars.right, listhscroll_actionproc);
    DLG_SetAction(grid.window, kListBars.vertical, listvscroll_actionproc);
}

void run_search_key(const Event& event)
{
    if (event.key == Key::F3 || (event.ctrl && (event.key == Key{'F'} || event.key == Key{'N'})))
        run_search_item(SearchItem::NextMatch);
    else if (event.key == Key::F4 || (event.ctrl && event.key == Key{'P'}))
        run_search_item(SearchItem::PreviousMatch);
}

} // namespace

Msg listdlog_create(std::unique_ptr<WindowHub> hub)
{
    hub->kind = WindowKind::List;
    // Until the window is created the record belongs to this function, so a failed load just
    // returns and the record goes with it.
    if (const Msg error = load_around_trigger(*hub, kListLoadSamples); error != Msg::None)
        return error;
    if (!hub->options)
        make_default_options(*hub);

    // The record moves into the document here; hub must not be used afterwards, and the record is
    // reached through the grid.
    Window& window = create_document(kListDialog, std::move(hub));
    const Grid grid = *grid_of(window);
    const Placement placement = get_window_setting(window);
    set_up_items(grid);
    Msg error = listheader_decode(grid);
    if (error == Msg::None)
        error = listcolumn_decode(grid, RowUpdate::Replace);
    // The window exists by now, although it was never shown, so a failure has to discard it
    // instead of just returning.
    if (error != Msg::None) {
        discard_trace_window(window);
        return error;
    }

    const TraceInfo& trace = *grid.hub.trace;
    dlog_settitle(window, trace_window_title(trace));
    WND_SetIcon(window, "icon-state-list");
    listdlog_layout(grid);
    init_scroll(window, true, false);
    // When the reference sample has no position in the list, the cursor goes to position 1.
    set_marker(window, find_position(grid.hub, reference_sample(trace)).value_or(1));
    activate_grid(window, placement != Placement::Iconic);

    show_trace_window(window, placement, listdlog_drawproc, listdlog_resizeproc);
    return Msg::None;
}

Msg listdlog_redraw(Window& window)
{
    const auto hub = hub_of_kind(&window, {WindowKind::List});
    return hub ? list_rebuild(window, (*hub)->grid->left.visible.top) : hub.error();
}

void listdlog_eventproc(Window& window, Event& event)
{
    // The order of the tests matters. Shared handling comes first and may end the event, and keys
    // are tested before items, so they reach the list whichever item the event names. A pressed
    // key without a grid action is dropped, not passed to the standard filter.
    if (handle_trace_window_event(window, event))
        return;
    if (event.kind == EventKind::KeyDown) {
        if (!event.alt && key_action(event) != GridAction::None)
            show_load_failure(window, list_scrollstep(window, key_action(event)));
    } else if (event.kind == EventKind::KeyUp) {
        run_search_key(event);
    } else if (!kListPanes.is_header(event.item) && !kListPanes.is_body(event.item)) {
        DLG_StdFilter(window, event);
    } else if (event.kind == EventKind::MouseDown) {
        click_grid_cell(window, event);
    }
}

bool listdlog_closeproc(Window& window)
{
    return close_trace_window(window);
}

} // namespace tracova
