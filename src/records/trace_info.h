#pragma once

#include "records/model_record.h"
#include "records/setup_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tracova {

/// Source name of a trace or stored setup that is on the analyzer.
inline constexpr std::string_view kTracerSource = "!!tracer!!";
/// Source name of the analyzer's current setup.
inline constexpr std::string_view kCurrentSource = "!!current!!";

/// `TraceInfo::trigger` of a trace that was halted before it triggered.
inline constexpr std::int32_t kNoTrigger = -1;

/// What a trace or setup window shows.
struct TraceInfo {
    std::string name; ///< A full path, `kTracerSource` or `kCurrentSource`; empty for a new setup.
    std::shared_ptr<ModelRecord> model;
    std::optional<SetupRecord> setup;
    std::uint32_t first = 0; ///< The first sample that the source holds.
    std::uint32_t total = 0; ///< Samples of the whole acquisition.
    std::uint32_t count = 0; ///< Samples that the source holds, from `first` on.
    std::int32_t trigger = kNoTrigger;
    bool mantissa = false; ///< True when the time tags have 12-bit mantissas.
};

/// True when the name is a path and not one of the analyzer's pseudo names.
inline bool is_file_source(std::string_view name)
{
    return !name.empty() && name != kTracerSource && name != kCurrentSource;
}

/// The sample that is line 0: the trigger, or the last sample of an acquisition without one.
inline std::uint32_t reference_sample(const TraceInfo& trace)
{
    return trace.trigger == kNoTrigger ? trace.total - 1 : static_cast<std::uint32_t>(trace.trigger);
}

/// The line number of a sample.
inline std::int32_t line_of_sample(const TraceInfo& trace, std::uint32_t sample)
{
    return static_cast<std::int32_t>(sample - reference_sample(trace));
}

} // namespace tracova
