/*
 * Carries out the commands that start and halt the tracer and show its trace. The run commands
 * work on the setup in the front window: they pass the checks, close the windows of the last
 * trace, call prepare_for_run() and then start the tracer. traceshow() decides which kinds of
 * window to open, and open_trace_window() loads the trace and creates one window per call.
 * Messages are shown where a step fails, so callers just stop.
 */
#include "app/tracer/trace_menu.h"

#include "app/tracer/sampling_status.h"
#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "display/wave/wave_window.h"
#include "link/connection.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "records/trace_info.h"
#include "setup/table/table_input.h"
#include "setup/window/run_checks.h"
#include "setup/window/tracer_windows.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "shell/settings/options.h"
#include "tracer/cut_off.h"
#include "tracer/target_windows.h"

namespace tracova {
namespace {

/// The record of the front window if that is a setup; otherwise null, after a message.
WindowHub* front_setup(MessageKind when_no_window)
{
    // A front window of another kind gets its own message. The lack of a window is reported where
    // the caller asks, and other errors go into a box.
    const auto hub = hub_of_kind(WND_Front(), {WindowKind::Setup});
    if (hub.error() == Msg::WrongWindowKind)
        show_msg(Msg::NotSetupWindow);
    else
        show_failure(hub.error(), hub.error() == Msg::NoWindow ? when_no_window : MessageKind::Box);
    return hub ? *hub : nullptr;
}

// Models without an alarm pass without the tracer being asked. A false result comes after the user
// has been told, so the caller needs no message of its own.
bool check_temperature(ModelId model)
{
    if (!has_temperature_alarm(model) || krn752_checktempstatusinfo())
        return true;
    dlog_singlebutton("Temperature Alarm",
                      "The temperature on the PWQNQZM620 is too high for reliable operation.\n"
                      "Additional fan cooling is required. ",
                      "OK", BoxIcon::Warning);
    return false;
}

bool fit_to_run(const TraceInfo& trace)
{
    return check_pci_clock(*trace.setup, trace.model->id) && check_temperature(trace.model->id);
}

void close_last_trace(WindowHub& setup)
{
    tracerwindows_close(false);
    menubar_adjust(window_of(&setup), &setup);
}

// Belongs directly before run() or run_all(), after the checks that can refuse the run, since it
// discards remembered states and may open a window.
void prepare_for_run(std::optional<BusKind> target)
{
    set_stat_cant_cont();
    expect_acquisition(target);
    if (GetUiOptions().sampling_status)
        open_sampling_status_window();
}

WindowKind other_kind(WindowKind kind)
{
    return kind == WindowKind::List ? WindowKind::Waveform : WindowKind::List;
}

/// Opens one window on the tracer's trace; `choose` is given the kind that suits the trace.
bool open_trace_window(ModelId model, const std::function<WindowKind(WindowKind)>& choose)
{
    auto hub = windowhub_create();
    hub->trace->name = kTracerSource;
    hub->trace->model = connect_model(model);
    if (!hub->trace->model)
        return false;
    cursor_busy();
    // An empty trace is only one to tell of, before the window has shown any samples.
    if (show_failure(cut_off_message(TracerWork::Load, load_trace_info(*hub), false)))
        return false;

    // The kind that suits the trace is known only after the load. The callback can keep it,
    // reverse it or ignore it.
    hub->kind = choose(hub->kind);
    // Taken before hub is moved away; afterwards it serves only to find the window that now holds
    // the record.
    const WindowHub* record = hub.get();
    const auto create = hub->kind == WindowKind::Waveform ? wavedlog_create : listdlog_create;
    const Msg result = cut_off_message(TracerWork::Load, create(std::move(hub)), false);
    if (show_failure(result, result == Msg::NothingToLoad ? MessageKind::Box : MessageKind::StatusLine))
        return false;
    if (Window* window = window_of(record))
        raise_document(*window);
    return true;
}

} // namespace

void tracerun_fnc(const MenuCall&)
{
    WindowHub* hub = front_setup(MessageKind::Box);
    // The tests run from left to right and stop at the first refusal, so the clock and temperature
    // are not looked at while a cell cannot be left.
    if (!hub || !leave_cell(*window_of(hub)) || !fit_to_run(*hub->trace))
        return;
    // Declining the offer ends the command before windows are closed or states reset.
    if (!hub->trace->setup->is_current && !offer_to_make_current(*window_of(hub)))
        return;
    const ModelId model = hub->trace->model->id;
    close_last_trace(*hub);
    prepare_for_run(model_info(model).bus_kind);
    show_failure(run(model));
}

void tracerunmult_fnc(const MenuCall&)
{
    WindowHub* hub = front_setup(MessageKind::Box);
    if (!hub || !leave_cell(*window_of(hub)))
        return;
    close_last_trace(*hub);
    if (show_failure(switch_target(hub->trace->model->id)))
        return;
    // As several targets are about to start, the current setup of each open window is checked, not
    // just the front one. One unfit setup stops the command before prepare_for_run().
    for (Window* window : WND_List())
        if (const WindowHub* setup = hub_of(window); is_current_setup(setup) && !fit_to_run(*setup->trace))
            return;
    prepare_for_run(std::nullopt);
    show_failure(run_all());
}

// Halts just the target of the front setup, whereas tracehaltall_fnc() needs no setup window.
void tracehalt_fnc(const MenuCall&)
{
    if (const WindowHub* hub = front_setup(MessageKind::StatusLine))
        show_failure(halt(hub->trace->model->id));
}

void tracehaltall_fnc(const MenuCall&)
{
    show_failure(halt_all());
}

void traceshow_fnc(const MenuCall& call)
{
    const auto model = model_of(hub_of(call.window));
    // Before the upload too, work that the tracer cut off means that the samples did not come.
    const auto failed = [](Msg result) {
        return show_failure(cut_off_message(TracerWork::Load, result, false));
    };
    // The model's target is made current first, because get_setup() below names only a slot and no
    // target.
    if (!model || failed(switch_target(*model)) || !check_temperature(*model))
        return;
    // The trace may have been taken with another sampling mode than the setup has now.
    const auto acquired = windowhub_create();
    // This temporary record supplies nothing but the sampling mode; open_trace_window() builds a
    // record of its own for the display.
    if (!failed(get_setup(*acquired, kTraceSetupSlot)))
        traceshow(*model, acquired->trace->setup->seq.sampling);
}

void traceshow(ModelId model, SamplingModeFlags sampling)
{
    const bool timing = is_timing_sampling(sampling);
    // A PCI state model with state sampling gets a list without a lookup. Otherwise the kinds
    // remembered for the bus are used, with 0 asking for timing traces and 1 for state traces.
    const OpenWindowKinds kinds = !timing && is_pci_state_model(model)
                                      ? kListWasOpen
                                      : GetTraceFileTypeOpen(model_info(model).bus_kind, timing ? 0 : 1);
    dlog_dispose(find_window(WindowKind::SamplingStatus));
    // kinds is a set of bits. With both set, the call inside the last condition opens the less
    // suitable window first: if a waveform suits the trace, the list opens and then the waveform
    // on top. Should the first fail, the second is not tried. With no bit set, only the suitable
    // kind opens.
    if (kinds == kWaveformWasOpen)
        open_trace_window(model, [](WindowKind) { return WindowKind::Waveform; });
    else if (kinds == kListWasOpen)
        open_trace_window(model, [](WindowKind) { return WindowKind::List; });
    // Of two windows, the one that suits the trace ends up in front.
    else if (kinds == 0 ||
             (kinds == (kWaveformWasOpen | kListWasOpen) && open_trace_window(model, other_kind)))
        open_trace_window(model, std::identity());
}

} // namespace tracova
