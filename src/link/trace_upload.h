#pragma once

#include "records/messages.h"
#include "records/upload_query.h"

namespace tracova {

struct SampleBuffer;
struct WindowHub;

/// Fetches the samples that the buffer's `first` and `count` ask for from the tracer, and brings
/// the window's trace header up to date. The tracer applies the query's search and extract.
Msg load_tracerdata(WindowHub& window, SampleBuffer& buffer, const UploadQuery& query = {});

} // namespace tracova
