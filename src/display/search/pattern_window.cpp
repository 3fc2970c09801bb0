/*
 * Sets up and runs a two-row event table in which the search and extract patterns of a state list
 * are edited. srcdlog_create builds a setup of the window's own from the list's columns and last
 * patterns, gives it to a new document, fills the table, and then sizes, lays out and shows the
 * window. After that, key presses and clicks edit the table, key releases run commands, and idle
 * events keep the toolbars in step with the patterns.
 */
#include "display/search/pattern_window.h"

#include "display/search/search_menu.h"
#include "display/search/search_pair.h"
#include "display/trace_view.h"
#include "grid/panes.h"
#include "platform/toolkit/items.h"
#include "records/display_data.h"
#include "records/trace_info.h"
#include "setup/table/event_table.h"
#include "setup/table/table_input.h"
#include "setup/window/edit_state.h"
#include "shell/documents.h"
#include "shell/event_loop.h"

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr DialogId kPatternWindow{2017};
constexpr PaneBars kBars{.left = 6, .right = 7};
constexpr int kMargin = 8;
constexpr int kPatternRows = 2;

// The list must have a trace with a model and a setup, as they are read unchecked. The columns
// come from the list as it is displayed, not from the setup it was traced with.
SetupRecord pattern_setup(const WindowHub& list)
{
    const SetupRecord& source = *list.trace->setup;
    SetupRecord setup{.name = source.name,
                      .program_select = source.program_select,
                      .columns = indexlist_copy2setup(list.data->list_columns, *list.trace->model),
                      .events = eventlist_create(kPatternRows)};
    if (is_pci_state_model(list.trace->model->id))
        setup.clock_period = source.clock_period;
    // The order of this array must agree with PatternKind, whose values pick the rows below. A
    // list that was never searched keeps the rows as eventlist_create made them.
    if (list.search)
        eventlist_copy(setup.events, std::array{list.search->search_pattern, list.search->extract_pattern});
    // Named after the copy, so that the row titles stand whatever the copied patterns bring along.
    setup.events[static_cast<int>(PatternKind::Search)].name = "Search";
    setup.events[static_cast<int>(PatternKind::Extract)].name = "Extract";
    return setup;
}

std::string window_title(const TraceInfo& trace)
{
    std::string title = fmt::format("Search-Extract Pattern for {}", trace.model->name);
    if (is_pci_state_model(trace.model->id))
        title +=
            fmt::format(" - {} Mode", trace.setup->program_select == kTransferProgram ? "Transfer" : "Clock");
    return title;
}

/// The header, both rows and the strip of the scroll bars.
int table_height(const Grid& grid)
{
    const List& body = grid.body(Side::Left);
    // For a row height of 18, a frame of 1 and bars of 16 this is 3 * 18 + 4 + 16 = 74.
    return (kPatternRows + 1) * LST_RowHeight(body, 1) + 4 * LST_GetStyle(body).frame + kScrollBarThickness;
}

void srchleftscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_side_by_bar(window, Side::Left, action);
}

void srchrightscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_side_by_bar(window, Side::Right, action);
}

// The key is a copy, so the caller's event keeps its Ctrl. Ctrl+Right is looked up as Shift+Right,
// while Ctrl+Home keeps its Ctrl and loses any Shift.
GridAction pattern_key_action(Event key)
{
    // Here Ctrl extends the selection with the arrows, as Shift does, and Shift leaves Home and End alone.
    if (key.key == Key::Home || key.key == Key::End)
        key.shift = false;
    else
        key.shift |= std::exchange(key.ctrl, false);
    return key_action(key);
}

/// Commands wait for the release of their key.
void key_down(Window& window, const Event& event)
{
    const GridAction action = pattern_key_action(event);
    // A Ctrl key without a grid action, such as Ctrl+F, must not reach the table as typing. Delete
    // and Alt keys are held back too; key_up passes Delete to run_edit_key.
    if (!event.alt && event.key != Key::Delete && (action != GridAction::None || !event.ctrl))
        event_table_key(window, event, action);
}

// The search keys go through the menu items, so a key does nothing while its item is disabled.
void key_up(const Event& event)
{
    if (event.key == Key::F3 || (event.ctrl && event.key == Key{'F'}))
        run_search_item(SearchItem::NextMatch);
    else if (event.key == Key::F4)
        run_search_item(SearchItem::PreviousMatch);
    else
        run_edit_key(event);
}

} // namespace

Msg srcdlog_create(const WindowHub& list)
{
    auto hub = windowhub_create(true);
    hub->kind = WindowKind::SearchPattern;
    *hub->trace = {.name = list.trace->name, .model = list.trace->model, .setup = pattern_setup(list)};
    // Made here because the hub is moved into the document on the next step and can't be read
    // through this pointer afterwards.
    const std::string title = window_title(*hub->trace);

    Window& window = create_document(kPatternWindow, std::move(hub));
    WND_SetIcon(window, "icon-search-pattern");
    WND_SetTitle(window, title);
    style_event_table(window);
    // The procedures are cleared before the window is disposed of, so that none of them runs on a
    // half-built table. The caller gets the error and no window is left.
    if (const Msg error = fill_event_table(window); error != Msg::None) {
        WND_Procs(window) = {};
        WND_Dispose(window);
        return error;
    }

    const Placement placement = get_window_setting(window);
    WND_Procs(window).resize = srcdlog_resizeproc;
    WND_Procs(window).draw = srcdlog_drawproc;
    DLG_SetAction(window, kBars.left, srchleftscroll_actionproc);
    DLG_SetAction(window, kBars.right, srchrightscroll_actionproc);
    // More height would be empty and only hide the list.
    const Grid grid = *grid_of(window);
    // The width stays as it was; a table height of 74 gives a client height of 90 with both
    // margins.
    WND_SetClientSize(window, {WND_ClientRect(window).width(), table_height(grid) + 2 * kMargin});
    srcdlog_resizeproc(window);
    init_scroll(window, true, false);
    // With a single column on the left, the first cell on the right is selected as if it had been
    // clicked.
    if (indexlist_side(grid.hub.trace->setup->columns, Side::Left).size() == 1)
        do_scroll(window, grid.panes.right_body, Cell{1, 1}, GridAction::Click);
    show_document(window, placement);
    return Msg::None;
}

// An event that a load takes goes no further, so it neither edits the patterns nor starts a
// command.
void srcdlog_eventproc(Window& window, Event& event)
{
    if (load_takes_event(event))
        return;
    if (event.kind == EventKind::Null) {
        edit_toolbar_adjust(&window);
        search_toolbar_adjust(&window);
    } else if (event.kind == EventKind::KeyDown) {
        key_down(window, event);
    } else if (event.kind == EventKind::KeyUp) {
        key_up(event);
    } else if (event.kind == EventKind::MouseUp) {
        event_table_click(window, event);
    }
}

void srcdlog_activateproc(Window& window, bool active)
{
    WindowHub* hub = hub_of(window);
    if (!hub || check_tracova_exit())
        return;
    // Runs on losing the front as well as on gaining it, so that text still being typed is dealt
    // with before another window's commands use the patterns.
    finish_typing(window);
    activate_grid(window, active);
    if (active)
        menubar_adjust(&window, hub);
}

bool srcdlog_closeproc(Window& window)
{
    // Has to come before the release, while the window still has its document.
    finish_typing(window);
    release_document(window);
    return true;
}

void srcdlog_drawproc(Window& window)
{
    if (const auto grid = grid_of(window))
        draw_gray_fillers(*grid);
}

void srcdlog_resizeproc(Window& window)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    WND_SetMinimumSize(window, {minimum_panes_width(*grid) + 2 * kMargin, table_height(*grid) + 2 * kMargin});
    Rect room = WND_ClientRect(window).inset(kMargin, kMargin);
    // Rect edges are inclusive: a top of 8 and a height of 74 give a bottom of 81. Height beyond
    // that stays empty below the table.
    room.bottom = room.top + table_height(*grid) - 1;
    // The panes are split first, as the bars and the visible cells depend on their new places.
    split_panes(*grid, room);
    place_scroll_bars(*grid, kBars);
    init_visrect(window, true);
}

} // namespace tracova
