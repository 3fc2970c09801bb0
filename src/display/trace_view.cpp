#include "display/trace_view.h"

#include "grid/grid.h"
#include "link/commands.h"
#include "link/trace_upload.h"
#include "platform/toolkit/items.h"
#include "records/display_data.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "tracedata/loading.h"

#include <algorithm>

namespace tracova {
namespace {

/// Outlasts `InSearchExtract`, which Escape clears while the load has yet to return.
bool loading = false;

Msg load_exclusively(WindowHub& hub, Window* window, SampleNo first, int count)
{
    const InputCapture capture(window);
    cursor_busy();
    loading = true;
    const Msg result = load_trace_data(hub, count, static_cast<std::uint32_t>(first));
    loading = false;
    return result;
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

SampleNo get_firstsampletoload(const TraceInfo& trace, SampleNo sample, int count)
{
    const SampleNo first = sample - count / 2;
    return trace_samples(trace).contains(first) ? first : trace.first;
}

void set_trace_bar_range(Window& window, int bar, const TraceInfo& trace, int page)
{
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
    if (value == SCRLBR_GetRange(window, bar).maximum)
        return samples.last();
    return std::max(SampleNo{value} << trace_bar_shift(trace), samples.first);
}

Msg load_trace_info(WindowHub& hub)
{
    InSearchExtract = true;
    const Msg result = load_exclusively(hub, nullptr, 0, 0);
    InSearchExtract = false;
    if (result != Msg::None && result != Msg::NothingToLoad)
        return result;
    if (!hub.trace || !hub.trace->model || !hub.trace->setup)
        return Msg::NothingToLoad;
    hub.kind = decide_window_kind(*hub.trace);
    return Msg::None;
}

Msg load_around_trigger(WindowHub& hub, int count)
{
    const TraceInfo& trace = *hub.trace;
    return load_exclusively(hub, nullptr, get_firstsampletoload(trace, reference_sample(trace), count),
                            count);
}

Msg load_samples(Window& window, SampleNo first, int count)
{
    WindowHub* hub = hub_of(window);
    if (!hub)
        return Msg::NoWindowData;
    const Msg result = load_exclusively(*hub, &window, first, count);
    // Losing the tracer closes its windows, also in the middle of an upload.
    return result == Msg::None && !WND_IsOpen(window) ? Msg::NoWindowData : result;
}

Msg load_samples_cancellably(Window& window, SampleNo first, int count, std::string_view prompt)
{
    if (!prompt.empty()) {
        statusbar_adjustmess(prompt);
        update_status_line();
    }
    InSearchExtract = true;
    const Msg result = load_samples(window, first, count);
    InSearchExtract = false;
    if (!prompt.empty())
        statusbar_adjustmess({});
    return result;
}

bool load_is_running()
{
    return loading || InSearchExtract;
}

bool load_takes_event(const Event& event)
{
    if (!load_is_running())
        return false;
    if (InSearchExtract && event.is_key_down(Key::Escape)) {
        // The load that Escape ends reports its own outcome, also when the tracer misses the cancel.
        ignore(cancel_op());
        InSearchExtract = false;
    }
    return true;
}

} // namespace tracova
