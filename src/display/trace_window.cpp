/*
 * Holds the behaviour shared by the list and waveform windows, from title and default options to
 * activation, keys and closing. A window is either shown, which installs its procedures first, or
 * discarded, which removes them first. Events go through one filter that gives a running load
 * precedence, then handles idling and keys, and leaves the rest to the caller. Windows on the
 * tracer's own trace also set its front display back to normal when they are deactivated or
 * closed.
 */
#include "display/trace_window.h"

#include "display/menus/jump_menu.h"
#include "display/trace_view.h"
#include "grid/grid.h"
#include "link/commands.h"
#include "platform/system/files.h"
#include "records/display_data.h"
#include "setup/sampling/sampling_text.h"
#include "setup/window/edit_state.h"
#include "shell/documents.h"
#include "shell/event_loop.h"

#include <fmt/core.h>

namespace tracova {
namespace {

struct JumpKey {
    Key key; ///< With Ctrl.
    MenuProc command;
};

// Searched in order by run_jump_key; a new Ctrl key needs just another row here.
constexpr JumpKey kJumpKeys[] = {
    {Key::PageUp, jumpfirstline_fnc},
    {Key::PageDown, jumplastline_fnc},
    {Key::Home, jumptriggerline_fnc},
};

std::string or_unknown(const std::string& text)
{
    return text.empty() ? "UNKNOWN" : text;
}

std::string sampling_mode_text(const TraceInfo& trace)
{
    if (is_pci_model(trace.model->id))
        return or_unknown(get_sampmodestring(*trace.setup, *trace.model));
    // Timing is tested first, so it wins over mixed when both flags are set; with neither flag the
    // trace counts as state.
    const SamplingModeFlags sampling = trace.setup->seq.sampling;
    if (sampling & kSamplingTiming)
        return "TIMING";
    return sampling & kSamplingMixed ? "MIXED" : "STATE";
}

void clear_tracer_display(const WindowHub& hub)
{
    if (hub.trace->name == kTracerSource)
        // The tracer's front panel only mirrors the program; an outage is the link's to report.
        ignore(set_led_display(FrontDisplay::Normal));
}

/// Commands run on the key's release, so that holding it does not repeat them.
bool run_jump_key(Window& window, const Event& event)
{
    for (const JumpKey& jump : kJumpKeys) {
        if (event.key != jump.key || !event.ctrl)
            continue;
        if (event.kind == EventKind::KeyUp)
            jump.command({.window = &window});
        // The press is used up as well, although only the release runs the command, so that
        // nothing else acts on it.
        return true;
    }
    return false;
}

} // namespace

std::string trace_window_title(const TraceInfo& trace)
{
    const std::string mode = sampling_mode_text(trace);
    const std::string trigger = or_unknown(get_trigposstring(*trace.setup));
    if (trace.name == kTracerSource)
        return fmt::format("{} {} Trace on Tracer triggered at {}", trace.model->name, mode, trigger);
    // Where no file name can be taken from the source's name, the whole name is shown.
    return fmt::format("{} {} Trace {} triggered at {}", trace.model->name, mode,
                       get_filename(trace.name).value_or(trace.name), trigger);
}

void make_default_options(WindowHub& hub)
{
    const TraceInfo& trace = *hub.trace;
    // The timing flag alone does not turn decoding off: a PCI state model keeps it on even with
    // the flag set.
    const bool timing = (trace.setup->seq.sampling & kSamplingTiming) && !is_pci_state_model(trace.model->id);
    hub.options = std::make_unique<DisplayOptions>(DisplayOptions{.decoding = !timing});
    set_initial_attributes(hub.data->list_columns, *trace.model);
}

void discard_trace_window(Window& window)
{
    // With the procedures emptied first, disposing of the window cannot call any of them on a
    // half-filled window.
    WND_Procs(window) = {};
    WND_Dispose(window);
}

void show_trace_window(Window& window, Placement placement, WindowProc draw, WindowProc resize)
{
    // The procedures are set before the window is shown, so that showing it already finds them.
    // The resize procedure is then called directly, to lay the window out for the size it ended up
    // with.
    WindowProcs& procs = WND_Procs(window);
    procs.draw = draw;
    procs.resize = resize;
    procs.activate = activate_trace_window;
    show_document(window, placement);
    resize(window);
}

void activate_trace_window(Window& window, bool active)
{
    WindowHub* hub = hub_of(window);
    if (!hub || check_tracova_exit())
        return;
    activate_grid(window, active);
    if (active)
        menubar_adjust(&window, hub);
    else
        clear_tracer_display(*hub);
}

bool close_trace_window(Window& window)
{
    // This has to come before the release, because it reads the trace from the hub. The release
    // itself takes place with or without a hub.
    if (const WindowHub* hub = hub_of(window); hub && !check_tracova_exit())
        clear_tracer_display(*hub);
    release_document(window);
    return true;
}

bool handle_trace_window_event(Window& window, Event& event)
{
    // A window without a hub reports the event as used up, so a caller that gets false may rely on
    // the hub being there.
    if (load_takes_event(event) || !hub_of(window))
        return true;
    switch (event.kind) {
    case EventKind::Null: edit_toolbar_adjust(&window); return true;
    case EventKind::KeyDown: return run_jump_key(window, event);
    // The jump keys are tried first; the edit keys see only a release that none of them claimed.
    case EventKind::KeyUp: return run_jump_key(window, event) || run_edit_key(event);
    // An event that activates the window is used up by that and does nothing further in it.
    default: return event.activating;
    }
}

void click_grid_cell(Window& window, const Event& event)
{
    // A press that hits no cell is ignored.
    if (const auto cell = LST_FindCell(LST_Get(window, event.item), event.where))
        do_scroll(window, event.item, cell, click_action(event));
}

} // namespace tracova
