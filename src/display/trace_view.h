#pragma once

// Between the samples of a trace and what a window has loaded and shows of them.

#include "records/grid_state.h"
#include "records/messages.h"
#include "records/trace_info.h"
#include "records/window_hub.h"

#include <string_view>

namespace tracova {

class Window;
struct Event;

/// The samples from `first` up to, but not including, `end`.
struct SampleRange {
    SampleNo first = 0;
    SampleNo end = 0;

    SampleNo size() const { return end - first; }
    SampleNo last() const { return end - 1; }
    bool contains(SampleNo sample) const { return sample >= first && sample < end; }
    bool contains(SampleRange other) const { return other.first >= first && other.end <= end; }
    bool operator==(const SampleRange&) const = default;
};

/// The samples that the trace's source holds.
SampleRange trace_samples(const TraceInfo& trace);

/// The samples that a waveform has loaded.
SampleRange loaded_samples(const DisplayData& data);

/// Where a load of `count` samples starts to have `sample` in its middle.
SampleNo get_firstsampletoload(const TraceInfo& trace, SampleNo sample, int count);

/// Makes a scroll bar stand for a whole trace, of which a page is so many samples.
void set_trace_bar_range(Window& window, int bar, const TraceInfo& trace, int page);

/// The sample that the thumb of such a bar points at.
SampleNo sample_at_thumb(const Window& window, int bar, const TraceInfo& trace);

/// Reads the header of the trace that the record names, and decides between list and waveform.
Msg load_trace_info(WindowHub& hub);

/// The first load of a new window: `count` samples around the trigger.
Msg load_around_trigger(WindowHub& hub, int count);

/// Loads samples into an open window, which takes no commands meanwhile and keeps what it has on failure.
Msg load_samples(Window& window, SampleNo first, int count);

/// The same, and Escape cancels it. A `prompt` that says so is shown in the status line.
Msg load_samples_cancellably(Window& window, SampleNo first, int count, std::string_view prompt = {});

/// Shows the failure of a step that loads the window's samples; work that an outage or a restart of the
/// tracer cut off is told as such.
bool show_load_failure(Window& window, Msg result);

/// Whether any trace window is waiting for samples.
bool load_is_running();

/// For an event procedure: true when a load is running, which only Escape may disturb.
bool load_takes_event(const Event& event);

} // namespace tracova
