#pragma once

#include "records/messages.h"

namespace tracova {

struct SampleBuffer;
struct WindowHub;

/// Set while a load may be cancelled. The user interface then runs while the load waits, and
/// clearing the flag ends the load with `Cancelled`.
extern bool InSearchExtract;

/// Fetches the samples that the buffer's `first` and `count` ask for from the tracer, and brings
/// the window's trace header up to date. With `search_extract` the tracer applies the window's
/// search and extract patterns.
Msg load_tracerdata(WindowHub& window, SampleBuffer& buffer, bool search_extract);

} // namespace tracova
