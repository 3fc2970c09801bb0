#pragma once

#include "records/messages.h"
#include "records/sample_buffer.h"
#include "records/upload_query.h"
#include "records/window_hub.h"

namespace tracova {

/// Fills the buffer from the window's source, a trace file or the analyzer, and brings the window's
/// `TraceInfo`, setup, display options and index lists up to date. A file of the older format is converted
/// first. The query's search and extract choose the samples.
Msg load_trace(WindowHub& hub, SampleBuffer& buffer, const UploadQuery& query = {});

} // namespace tracova
