/*
 * Opens the waveform window and routes its events. The samples are loaded before the window
 * exists, so a failed or empty load returns its message without leaving a window behind.
 * Afterwards the scale and the markers live in the grid state, which drawing, dragging, zooming
 * and scrolling share. An event goes to the handler common to trace windows first; what that
 * leaves is split into key presses that scroll, key releases that run commands, and the rest,
 * which goes to the pointer code.
 */
#include "display/wave/wave_window.h"

#include "display/menus/format_menu.h"
#include "display/search/edge_search.h"
#include "display/trace_window.h"
#include "display/wave/markers.h"
#include "display/wave/wave_draw.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_paging.h"
#include "display/wave/wave_view.h"
#include "grid/panes.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/items.h"
#include "records/search_state.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr DialogId kWaveDialog{2003};
constexpr int kPciWaveScale = 400;

/// The tags in the ruler are handles for dragging too.
constexpr int kTagStripHeight = 15;

int opening_scale(const WindowHub& hub)
{
    // Options that came with the record decide alone: if their scale is invalid, the general
    // default applies, even for a PCI state model.
    if (hub.options)
        return is_valid_wave_scale(hub.options->scale) ? hub.options->scale : kDefaultWaveScale;
    return is_pci_state_model(hub.trace->model->id) ? kPciWaveScale : kDefaultWaveScale;
}

void wavedlog_resizeproc(Window& window)
{
    if (const auto grid = grid_of(window))
        show_load_failure(window, wave_fill_view(*grid));
}

void wavedlog_drawproc(Window& window)
{
    if (const auto grid = grid_of(window)) {
        wavedlog_set_grayrect(*grid);
        wave_draw(window);
    }
}

void wavehscroll_actionproc(Window& window, int, ItemAction action)
{
    // A scroll step can itself end in a load, so actions of the bar that arrive during a running
    // load are dropped, not queued.
    if (!load_is_running())
        show_load_failure(window, wave_hstep(window, trace_bar_action(action)));
}

void wavevscroll_actionproc(Window& window, int, ItemAction action)
{
    scroll_rows_by_bar(window, action);
    wave_draw(window);
}

SampleNo sample_under_pointer(const Grid& grid, Point pointer)
{
    const SampleRange view = samples_on_screen(grid.state.markers);
    // A pointer left of the waves counts as their first pixel, and one past the end gives the last
    // sample. In between the nearest sample boundary wins: at scale 400 a sample is 20 pixels
    // wide, so offset 9 gives sample 0 of the view and offset 10 gives sample 1.
    const int offset = std::max(pointer.x - wave_layout_rects(grid).area.left, 0);
    return std::min(view.first + pixels_to_samples(offset, grid.state.wave_scale), view.last());
}

/// The left button drags the cursor, the right one the nearer marker.
void drag_marker(const Grid& grid, const Event& press)
{
    MarkerSet& markers = grid.state.markers;
    const std::optional<char> letter = press.button == MouseButton::Right
                                           ? nearest_marker(markers, sample_under_pointer(grid, press.where))
                                           : 'X';
    if (!letter)
        return;
    markers.dragging = true;
    // The first round uses the position of the press itself, so a click without any movement also
    // places the marker.
    for (std::optional pointer = press.where; pointer; pointer = EVNT_TrackPointer(grid.window)) {
        const SampleNo sample = sample_under_pointer(grid, *pointer);
        // Pointer moves within the same sample cost no adjustment, and a marker is not dragged
        // onto a sample that is not loaded.
        if (sample != marker_sample(markers, *letter) && loaded_samples(*grid.hub.data).contains(sample))
            adjust_marker(grid, *letter, sample);
    }
    markers.dragging = false;
    readout_marker(grid);
}

void handle_pointer(const Grid& grid, Event& event)
{
    Rect handles = DLG_GetRect(grid.window, kWaveItem);
    // Takes in the strip above the waves, so that a press on a tag in the ruler starts a drag as
    // well.
    handles.top -= kTagStripHeight;
    if (event.kind == EventKind::MouseDown && handles.contains(event.where))
        drag_marker(grid, event);
    else if (event.kind == EventKind::MouseDown && grid.panes.is_body(event.item))
        click_grid_cell(grid.window, event);
    else
        DLG_StdFilter(grid.window, event);
}

/// The zoom or edge search that a key stands for; null for none.
MenuProc key_command(const Event& event, int scale)
{
    if (event.key == Key{'Z'} && event.shift)
        return scale < kMaxWaveScale ? formatzoomin_fnc : nullptr;
    if (event.key == Key{'Z'})
        return scale > kMinWaveScale ? formatzoomout_fnc : nullptr;
    // The function keys and Z are tested before Alt is ruled out, so they work with Alt held; P, N
    // and Tab do not.
    if (event.key == Key::F3 || event.key == Key::F4)
        return event.key == Key::F3 ? prevedgesearch_fnc : nextedgesearch_fnc;
    if (event.alt)
        return nullptr;
    if (event.key == Key{'P'} || event.key == Key{'N'})
        return event.key == Key{'P'} ? prevedgesearch_fnc : nextedgesearch_fnc;
    if (event.key == Key::Tab && !event.ctrl)
        return event.shift ? prevedgesearch_fnc : nextedgesearch_fnc;
    return nullptr;
}

} // namespace

Msg wavedlog_create(std::unique_ptr<WindowHub> hub)
{
    hub->kind = WindowKind::Waveform;
    if (!hub->search)
        hub->search = std::make_unique<SearchState>();
    const int scale = opening_scale(*hub);
    hub->grid->wave_scale = scale;
    // No window exists yet to measure, so the load is sized for the full width of the desktop.
    if (const Msg error = load_around_trigger(*hub, wave_load_count(WX_deskRect().width(), scale));
        error != Msg::None)
        return error;
    if (hub->data->count == 0)
        return Msg::NoSamples;
    if (!hub->options)
        make_default_options(*hub);

    Window& window = create_document(kWaveDialog, std::move(hub));
    const Grid grid = *grid_of(window);
    const Placement placement = get_window_setting(window);
    // The scale is checked again because the steps since the load also work on this window's
    // state; an invalid one gives way to the opening scale.
    if (!is_valid_wave_scale(grid.state.wave_scale))
        grid.state.wave_scale = scale;
    const TraceInfo& trace = *grid.hub.trace;
    const SampleNo reference = reference_sample(trace);
    // The cursor must lie on a sample of the trace, so a reference sample outside it is replaced
    // by the first one.
    grid.state.markers.x = trace_samples(trace).contains(reference) ? reference : trace.first;

    dlog_settitle(window, trace_window_title(trace));
    WND_SetIcon(window, "icon-waveform");
    DLG_SetAction(window, kSampleBar, wavehscroll_actionproc);
    DLG_SetAction(window, kRowBar, wavevscroll_actionproc);
    wavelist_fill(grid);
    wavedlog_layout(grid);
    init_scroll(window, true, false);
    activate_grid(window, placement != Placement::Iconic);

    // The drawing and resizing procedures are handed over only here, once the rows, the layout and
    // the cursor that they rely on are set.
    show_trace_window(window, placement, wavedlog_drawproc, wavedlog_resizeproc);
    return Msg::None;
}

void wavedlog_eventproc(Window& window, Event& event)
{
    if (handle_trace_window_event(window, event))
        return;
    const Grid grid = *grid_of(window);
    // Scrolling acts on the press and so can repeat while a key is held; zooms and edge searches
    // wait for the release and run once.
    if (event.kind == EventKind::KeyDown) {
        if (!event.alt && key_action(event) != GridAction::None)
            show_load_failure(window, wave_hstep(window, key_action(event)));
    } else if (event.kind != EventKind::KeyUp) {
        handle_pointer(grid, event);
    } else if (const MenuProc command = key_command(event, grid.state.wave_scale)) {
        command({.window = &window});
    }
}

bool wavedlog_closeproc(Window& window)
{
    return close_trace_window(window);
}

} // namespace tracova
