#pragma once

// Search and extract in trace files. For a trace on the analyzer, the analyzer does the same.

#include "records/search_state.h"
#include "tracedata/files/sample_file.h"

#include <functional>

namespace tracova {

/// Whether a pattern cares about any bit of a model's samples.
bool index_pattern_bytes(const EventRecord& pattern, int samplewidth);

/// What a load in search or extract mode works on.
struct FileSearch {
    SampleFile& file;
    const ModelRecord& model;
    SearchState& state;
    bool waveform = false; ///< Look for changes, not for matches.
    /// Asked once for every 1000 samples that are scanned; false ends the load with `Cancelled`.
    std::function<bool()> keep_going;
};

/// Whether the load keeps only the samples that match the extract pattern.
bool is_extracting(const FileSearch& search);

/// Loads the samples that the buffer asks for, which must start inside the file, by the rules at
/// `SearchState`. An extraction also sets the buffer's previous time. After a failure the state is unchanged.
Msg load_searching(const FileSearch& search, SampleBuffer& buffer);

} // namespace tracova
