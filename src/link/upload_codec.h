#pragma once

// The request and the reply of a trace upload; docs/formats/tracer-commands.md describes them.

#include "link/delimited_stream.h"
#include "records/sample_buffer.h"
#include "records/search_state.h"
#include "records/trace_info.h"

namespace tracova {

/// The request for the samples that `wanted` names. `search` is null for a plain upload.
Bytes encode_upload_request(const TraceInfo& trace, const SampleBuffer& wanted, const SearchState* search,
                            bool for_waveform);

/// Reads the reply into the trace's header, the buffer and the search state of the request. More or fewer
/// samples than the header promises are a failure only when `line_disturbed` says that packets may have gone
/// astray.
Msg decode_upload(StreamReader& in, TraceInfo& trace, SampleBuffer& buffer, SearchState* search,
                  const std::function<bool()>& line_disturbed = {});

/// Gives each sample its absolute time, from the time tags and the buffer's previous time.
void add_abs_times(const TraceInfo& trace, SampleBuffer& buffer);

} // namespace tracova
