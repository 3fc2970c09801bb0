#pragma once

// The one way for samples and setups to get into a window and out of it, whatever their source.

#include "records/messages.h"
#include "records/upload_query.h"
#include "records/window_hub.h"

#include <cstdint>

namespace tracova {

/// Loads up to `count` samples (at most `kMaxLoadedSamples`) from sample `first` on, applying the window's
/// search and extract patterns, and builds its `DisplayData`. An undecided window gets its kind.
/// A count of 0 reads only the header, the setup and the lists, and ends with `NothingToLoad`.
/// After a failure the window still has the samples it had. With a token the user may cancel the load.
Msg load_trace_data(WindowHub& hub, int count, std::uint32_t first, const CancelToken* cancel = nullptr);

/// List or waveform, by the model and the sampling mode of a trace whose header has been loaded.
/// The setup of a timing board is put into timing mode on the way.
WindowKind decide_window_kind(TraceInfo& trace);

/// Writes `count` samples of the analyzer's trace, from `first` on, to the file that the window names.
Msg dump_trace_data(WindowHub& hub, std::uint32_t count, std::uint32_t first);

/// Loads the setup that a setup window, or an undecided one, names. `slot` is that of a stored setup.
Msg load_setup_data(WindowHub& hub, int slot);

/// Saves the setup of a setup window under its name and clears the modified mark.
Msg save_setup_data(WindowHub& hub);

} // namespace tracova
