#pragma once

// The text that opens a trace file; docs/formats/trace-file.md describes it.

#include "records/display_options.h"
#include "records/result.h"
#include "records/trace_info.h"
#include "tracedata/files/setup_format.h"

#include <optional>
#include <string>

namespace tracova {

inline constexpr std::string_view kTraceMagic = "Tracova TRACE V";

/// The digit behind "1." of a trace file's version.
enum class TraceVersion { V13 = 3, V14, V15, V16, V17, V18, V19 };

/// What a header says, in the terms of the current version.
struct TraceHeader {
    TraceVersion version = TraceVersion::V19;
    std::uint32_t data_offset = 0; ///< Where the samples start; worked out anew for writing.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::int32_t trigger = kNoTrigger;
    std::uint32_t total = 0;
    std::shared_ptr<ModelRecord> model;
    std::string setup_name; ///< One word.
    bool mantissa = false;
    TimeValue sample_period;
    TriggerPosition trigger_pos = TriggerPosition::Start;
    SamplingModeFlags sampling = 0;
    std::optional<DisplayOptions> options;
    IndexList columns;
    IndexList rows;
};

/// The header in the current version; `WriteFailed` when a list lacks its end.
Result<std::string> format_trace_header(const TraceHeader& header);

/// The header at the start of `text`, of version 1.3 to 1.9.
Result<TraceHeader> parse_trace_header(std::string_view text, const ModelSource& models);

/// The rows that a file gets by default. It holds no row list at all when there are none.
const IndexList& default_file_rows(const ModelRecord& model, SamplingModeFlags sampling);

/// False when the disk on which `path` lies is known to lack room for the samples of this header.
bool samples_fit_on_disk(const std::string& path, const TraceHeader& header);

/// Whether the times of a file are in nanoseconds, which makes its samples a byte shorter.
constexpr bool counts_nanoseconds(TraceVersion version)
{
    return version <= TraceVersion::V15;
}

} // namespace tracova
