#pragma once

// Turns raw samples into the form that a window shows. Both replace the samples of its `DisplayData`,
// keep the index lists, and change nothing when they fail.

#include "records/display_data.h"
#include "records/messages.h"
#include "records/sample_buffer.h"
#include "records/window_hub.h"

namespace tracova {

/// Gives a list window a value for every field of every sample.
Msg make_listdata(WindowHub& hub, const SampleBuffer& buffer);

/// Gives a waveform window the runs of its single-bit signals and the values of its bus rows.
Msg make_wavedata(WindowHub& hub, const SampleBuffer& buffer);

/// The window's `DisplayData`, which is made when it has none.
DisplayData& display_data_of(WindowHub& hub);

} // namespace tracova
