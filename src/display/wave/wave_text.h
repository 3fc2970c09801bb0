#pragma once

// What the rows of a waveform hold, for the window as for printing. A row is given by its code in the
// window's index list, a sample by its index among the loaded ones unless it is a `SampleNo`.

#include "records/display_data.h"
#include "records/grid_state.h"
#include "records/window_hub.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tracova {

/// The name of each row of the window's list; empty for a row that the model lacks.
std::vector<std::string> get_waveheader_arraystrpool(const WindowHub& hub);

/// The single-bit signal of a row; null for other rows.
const WaveSignal* signal_of_row(const DisplayData& data, IndexCode code);

/// The bus of a row; null for other rows.
const BusRow* bus_of_row(const DisplayData& data, IndexCode code);

/// Whether a signal is shown high at a sample: an active-low one is inverted.
bool get_wavevalue(const WindowHub& hub, SampleNo sample, IndexCode signal);

/// The lengths of the stretches in which a row does not change, over `count` loaded samples from `index` on.
/// Empty for a row without data.
std::vector<int> wave_row_runs(const WindowHub& hub, IndexCode code, int index, int count);

/// Gives the text of a row at a loaded sample. It is good until the next load.
using RowDecoder = std::function<std::string(int index)>;

/// The decoder of a single-bit signal: "0" or "1".
RowDecoder wave_decode(const WindowHub& hub, IndexCode signal);

/// The decoder of a bus: its special text, the name of its value or its digits.
RowDecoder rwave_decode(const WindowHub& hub, const BusRow& bus);

/// The decoder of any row; that of a row without data gives nothing.
RowDecoder wave_row_decoder(const WindowHub& hub, IndexCode code);

/// The time from the trigger to a sample, where the trace has times or a fixed rate. A recorded time that is
/// not loaded is invalid.
std::optional<TimeValue> sample_abstime(const WindowHub& hub, SampleNo sample);

/// The distance of a sample from the trigger, or "TRIG" or "HALT" when there is none.
std::string position_text(const TraceInfo& trace, SampleNo sample);

} // namespace tracova
