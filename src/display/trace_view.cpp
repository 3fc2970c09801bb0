/*
 * Loads trace samples into window hubs and converts between sample numbers and scroll bar
 * positions. The loads here all pass through load_exclusively, which captures the input and keeps
 * a flag set while the data is read. Cancellable loads also publish a token, which
 * load_takes_event sets when Escape arrives. An event procedure therefore has to ask
 * load_takes_event before it acts on an event.
 */
#include "display/trace_view.h"

#include "grid/grid.h"
#include "link/commands.h"
#include "platform/toolkit/items.h"
#include "records/display_data.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "tracedata/loading.h"
#include "tracer/cut_off.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tracova {
namespace {

/// The load in progress, whose events the windows leave alone. Outlasts the cancellable one's token, which
/// Escape sets while the load has yet to return.
bool loading = false;
/// The token of the cancellable load in progress, from before the window is captured until after it is let
/// go.
CancelToken* cancellable = nullptr;

/// Gives the load a token that Escape sets.
Msg cancellably(const std::function<Msg(CancelToken*)>& load)
{
    // The token lives in this stack frame, so the shared pointer has to be put back before
    // returning. A nested call gives back the outer load's token instead of null.
    CancelToken cancel;
    CancelToken* const outer = std::exchange(cancellable, &cancel);
    const Msg result = load(&cancel);
    cancellable = outer;
    return result;
}

// False as soon as Escape has set the token, even if the load has yet to return; from then on only
// the loading flag reports it.
bool cancellable_load_runs()
{
    return cancellable && !cancellable->cancelled;
}

Msg load_exclusively(WindowHub& hub, Window* window, SampleNo first, int count, const CancelToken* cancel)
{
    // Let go at the end of the scope, after the loading flag is cleared. For a cancellable load
    // the token still covers that moment.
    const InputCapture capture(window);
    cursor_busy();
    loading = true;
    const Msg result = load_trace_data(hub, count, static_cast<std::uint32_t>(first), cancel);
    loading = false;
    return result;
}

Msg load_into_window(Window& window, SampleNo first, int count, const CancelToken* cancel)
{
    WindowHub* hub = hub_of(window);
    if (!hub)
        return Msg::NoWindowData;
    const Msg result = load_exclusively(*hub, &window, first, count, cancel);
    // Losing the tracer closes its windows, also in the middle of an upload.
    return result == Msg::None && !WND_IsOpen(window) ? Msg::NoWindowData : result;
}

} // namespace

SampleRange trace_samples(const TraceInfo& trace)
{
    return {trace.first, SampleNo{trace.first} + trace.count};
}

SampleRange loaded_samples(const DisplayData& data)
{
    return {data.first, SampleNo{data.first} + data.count};
}

// Sample 1000 with a count of 400 gives 800; if the trace starts at 900, it gives 900 instead.
// Only the start is checked, so near the end of the trace the count may reach past it.
SampleNo get_firstsampletoload(const TraceInfo& trace, SampleNo sample, int count)
{
    const SampleNo first = sample - count / 2;
    return trace_samples(trace).contains(first) ? first : trace.first;
}

void set_trace_bar_range(Window& window, int bar, const TraceInfo& trace, int page)
{
    // Bar values are sample numbers shifted right. With a shift of 3, samples 0 to 7999 become 0
    // to 999, and a page of 50 becomes 6; a page below 8 would become 0 and is raised to 1.
    const int shift = trace_bar_shift(trace);
    const SampleRange samples = trace_samples(trace);
    SCRLBR_SetRange(window, bar,
                    {.minimum = static_cast<int>(samples.first >> shift),
                     .maximum = static_cast<int>(samples.last() >> shift),
                     .page = std::max(page >> shift, 1)});
}

SampleNo sample_at_thumb(const Window& window, int bar, const TraceInfo& trace)
{
    const SampleRange samples = trace_samples(trace);
    const int value = SCRLBR_GetValue(window, bar);
    // The shift drops the low bits, so the last position cannot be shifted back exactly: with a
    // shift of 3, 999 would give 7992 where the trace ends at 7999. At the other end, the result
    // is held at the first sample.
    if (value == SCRLBR_GetRange(window, bar).maximum)
        return samples.last();
    return std::max(SampleNo{value} << trace_bar_shift(trace), samples.first);
}

Msg load_trace_info(WindowHub& hub)
{
    const Msg result =
        cancellably([&](CancelToken* cancel) { return load_exclusively(hub, nullptr, 0, 0, cancel); });
    // NothingToLoad is let through because this call asks for a count of 0. Whether the header is
    // usable is decided by the model and setup below, which the window kind depends on.
    if (result != Msg::None && result != Msg::NothingToLoad)
        return result;
    if (!hub.trace || !hub.trace->model || !hub.trace->setup)
        return Msg::NothingToLoad;
    hub.kind = decide_window_kind(*hub.trace);
    return Msg::None;
}

Msg load_around_trigger(WindowHub& hub, int count)
{
    // The hub must already have its trace, as after a successful load_trace_info. Without a token,
    // Escape does not cancel this load.
    const TraceInfo& trace = *hub.trace;
    return load_exclusively(hub, nullptr, get_firstsampletoload(trace, reference_sample(trace), count), count,
                            nullptr);
}

Msg load_samples(Window& window, SampleNo first, int count)
{
    return load_into_window(window, first, count, nullptr);
}

Msg load_samples_cancellably(Window& window, SampleNo first, int count, std::string_view prompt)
{
    if (!prompt.empty()) {
        statusbar_adjustmess(prompt);
        update_status_line();
    }
    const Msg result =
        cancellably([&](CancelToken* cancel) { return load_into_window(window, first, count, cancel); });
    // Cleared on failure too, so the prompt does not outlive the load.
    if (!prompt.empty())
        statusbar_adjustmess({});
    return result;
}

bool show_load_failure(Window& window, Msg result)
{
    // The window may have closed during the load; without a hub the failure is not put down to the
    // tracer.
    const WindowHub* hub = hub_of(window);
    return show_failure(cut_off_message(TracerWork::Load, result, hub && hub->trace->name == kTracerSource));
}

bool load_is_running()
{
    return loading || cancellable_load_runs();
}

bool load_takes_event(const Event& event)
{
    if (!load_is_running())
        return false;
    if (cancellable_load_runs() && event.is_key_down(Key::Escape)) {
        // The load that Escape ends reports its own outcome, also when the tracer misses the cancel.
        ignore(cancel_op());
        // From here cancellable_load_runs is false, so a second Escape sends no further cancel,
        // though it is still swallowed while the load returns.
        cancellable->cancelled = true;
    }
    return true;
}

} // namespace tracova
