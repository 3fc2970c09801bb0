/*
 * Turns a status report of the tracer into what the user sees: LED fields on the status line, the
 * sampling-status window, a beep, the toolbar of the front window and, after a completed
 * acquisition, the trace itself. sampstatus_window() runs these steps in order and stores the
 * report in previous_states last, because the beep and the opening of the trace depend on
 * comparing new with old. expect_acquisition() resets that memory for the targets about to be
 * started. The window's procedures map keys onto the Halt and Hide buttons, and both buttons close
 * the window.
 */
#include "app/tracer/sampling_status.h"

#include "app/tracer/trace_menu.h"
#include "exerciser/vme/menus.h"
#include "exerciser/vme/session.h"
#include "link/connection.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "monitors/statistics/functions.h"
#include "monitors/statistics/options.h"
#include "monitors/statistics/session.h"
#include "platform/toolkit/desktop.h"
#include "records/trace_info.h"
#include "setup/window/edit_state.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"
#include "tracer/target_windows.h"
#include "tracer/trace_menu_state.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

constexpr DialogId kSamplingStatusWindow{2048};
// The text items from name_item() must stay below Halt: a bus kind with the value 6 would land on
// item 12.
enum Item { Halt = 12, Hide };

// Gives a bus kind two neighbouring items: the value 3 has its name in item 6 and its state in
// item 7. The kind's own value counts here, whereas the arrays are indexed by bus_index().
int name_item(BusKind kind)
{
    return 2 * static_cast<int>(kind);
}

int state_item(BusKind kind)
{
    return name_item(kind) + 1;
}

TracerStatus previous_states{};
/// The session's first report finds the targets rather than a change: the connection rings with its message.
bool heard_states = false;
// Stays set after a run of all targets has ended, until expect_acquisition() is next given a
// single target.
bool run_multiple_active = false;

std::pair<LedColour, LedMode> led_of(SamplingState state)
{
    switch (state) {
    case SamplingState::WaitingForTrigger:
    case SamplingState::Counting: return {LedColour::Green, LedMode::Lit};
    case SamplingState::TriggerFound: return {LedColour::Yellow, LedMode::Lit};
    case SamplingState::Halted:
    case SamplingState::TraceCompleted: return {LedColour::Green, LedMode::Unlit};
    default: return {LedColour::None, LedMode::Unlit};
    }
}

std::string_view target_name(BusKind kind)
{
    return model_info(get_selmodelidx()[bus_index(kind)]).display_name;
}

// A null window means that the sampling-status window is not open; the status line is then updated
// alone.
void show_states(const TracerStatus& states, Window* window)
{
    for (const BusKind kind : kReportingBusKinds) {
        const SamplingState state = states[bus_index(kind)];
        if (state == SamplingState::OffLine)
            continue;
        const auto [colour, mode] = led_of(state);
        show_status(kMainStatusLine, target_field(kind), target_name(kind), true, colour, mode);
        if (window)
            DLG_SetText(*window, state_item(kind), sampling_state_text(state));
    }
    if (window)
        DLG_SetEnabled(*window, Halt, check_tracerrunning());
    update_status_line();
}

// True if at least one target has changed since the last report and its new state orders below
// Counting. A change to Counting itself is silent, so the result rests on the order of the
// enumerators.
bool is_worth_a_beep(const TracerStatus& states)
{
    return std::ranges::any_of(kReportingBusKinds, [&](BusKind kind) {
        const SamplingState state = states[bus_index(kind)];
        return state != previous_states[bus_index(kind)] && state < SamplingState::Counting;
    });
}

void adjust_toolbar(Window* front)
{
    if (kind_of(front) == WindowKind::Setup) {
        trace_toolbar_adjust(front);
        edit_toolbar_adjust(front);
        TOOLBAR_SetAttrib(ToolCell::Exerciser, stimuli_toolbar_adjust());
    } else if (kind_of(front) == WindowKind::Statistics) {
        session_toolbar_adjust(front);
        option_toolbar_adjust(front);
        function_toolbar_adjust(front);
    }
}

void show_trace_if_completed()
{
    const WindowHub* setup = get_current_wndw();
    const auto model = model_of(setup);
    // A missing model ends the function here, before setup is dereferenced below.
    if (!model || check_tracerrunning() || run_multiple_active || check_vgxrexecuting())
        return;
    // The last report must still have been below TraceCompleted. A second report of the same
    // completed trace therefore does not open it again.
    if (check_targetstate(*model) != SamplingState::TraceCompleted ||
        previous_states[bus_index(model_info(*model).bus_kind)] >= SamplingState::TraceCompleted)
        return;
    // The report may have come while a command waits, and uploading takes commands of its own.
    when_link_idle([target = *model, sampling = setup->trace->setup->seq.sampling] {
        // The link may fall idle much later, when a new run has begun, so the tracer is asked
        // again. The model and the sampling mode are captured by value and do not depend on the
        // setup window still being there.
        if (!check_tracerrunning())
            traceshow(target, sampling);
    });
}

} // namespace

void sampstatus_window()
{
    const TracerStatus states = get_status_info();
    show_states(states, find_window(WindowKind::SamplingStatus));
    // std::exchange sets the flag and returns its old value, so the first call skips the beep test
    // and later calls leave it to is_worth_a_beep().
    if (std::exchange(heard_states, true) && is_worth_a_beep(states))
        WX_Beep();
    adjust_toolbar(WND_Front());
    show_trace_if_completed();
    previous_states = states;
}

// For a single target the remembered state becomes OffLine, so a run that ends in TraceCompleted
// differs from it even if the run before ended there too.
void expect_acquisition(std::optional<BusKind> target)
{
    run_multiple_active = !target;
    if (target)
        previous_states[bus_index(*target)] = SamplingState::OffLine;
    else
        previous_states = {};
}

void open_sampling_status_window()
{
    if (Window* open = find_window(WindowKind::SamplingStatus))
        return raise_document(*open);
    auto hub = windowhub_create(true);
    hub->kind = WindowKind::SamplingStatus;
    Window& window = create_document(kSamplingStatusWindow, std::move(hub));
    WND_SetIcon(window, "icon-sampling-status");
    for (const BusKind kind : kReportingBusKinds) {
        // The items of a bus without a selected model are hidden, not left out, because item
        // numbers are fixed by the bus kind.
        const bool has_target = get_selmodelidx()[bus_index(kind)] != kNoTarget;
        DLG_SetText(window, name_item(kind), target_name(kind));
        DLG_SetText(window, state_item(kind), sampling_state_text(get_status_info()[bus_index(kind)]));
        DLG_SetVisible(window, name_item(kind), has_target);
        DLG_SetVisible(window, state_item(kind), has_target);
    }
    DLG_SetEnabled(window, Halt, check_tracerrunning());
    const Placement placement = get_window_setting(window);
    if (placement == Placement::ByCreator)
        dlog_centered(window);
    show_document(window, placement);
}

void samplingstatus_fnc(const MenuCall&)
{
    open_sampling_status_window();
}

void sampstate_eventproc(Window& window, Event& event)
{
    if (event.kind == EventKind::KeyUp)
        return;
    if (event.kind != EventKind::KeyDown) {
        DLG_StdFilter(window, event);
        return;
    }
    // Return and Space halt only if Halt has the focus and is enabled; otherwise they hide the
    // window, as Escape does. Tab moves between the two buttons while the tracer runs, and other
    // keys beep.
    const bool on_halt = DLG_GetFocus(window) == Halt && DLG_IsEnabled(window, Halt);
    const bool presses = event.key == Key::Return || event.key == Key::Space;
    if (presses && on_halt)
        sampstathalt_actionproc(window, Halt, ItemAction::Chosen);
    else if (presses || event.key == Key::Escape)
        sampstathide_actionproc(window, Hide, ItemAction::Chosen);
    else if (event.key == Key::Tab && check_tracerrunning())
        DLG_SetFocus(window, on_halt ? Hide : Halt);
    else
        WX_Beep();
}

void sampstate_activateproc(Window& window, bool active)
{
    if (active)
        menubar_adjust(&window, hub_of(window));
}

bool sampstate_closeproc(Window& window)
{
    release_document(window);
    return true;
}

void sampstathalt_actionproc(Window& window, int, ItemAction action)
{
    if (action != ItemAction::Chosen)
        return;
    // Running statistics are stopped by their own command; otherwise the targets are halted
    // together. The window closes afterwards, even if a failure was shown.
    if (check_statrunning())
        stathalt_fnc({});
    else
        show_failure(halt_all(), MessageKind::Box);
    dlog_dispose(&window);
}

void sampstathide_actionproc(Window& window, int, ItemAction action)
{
    if (action == ItemAction::Chosen)
        dlog_dispose(&window);
}

} // namespace tracova
