#pragma once

#include "records/model_record.h"
#include "records/sample_buffer.h"
#include "records/time_value.h"

#include <optional>

namespace tracova {

/// Sample bit of the `Pci752` model that is set when the time tag is valid.
inline constexpr int kTagValidBit = 94;

/// Picoseconds per time-tag tick of a model; the PCI models count their sample clock.
std::uint16_t time_tag_tick(ModelId model, std::uint16_t clock_period);
/// Picoseconds that a time tag of 0 stands for.
std::uint32_t time_tag_offset(ModelId model, std::uint16_t clock_period);

/// What it takes to tell the time between the samples of one trace.
struct SampleClock {
    const ModelRecord* model = nullptr;
    TimeTagScale scale;
    TimeValue fixed_period;      ///< The interval of samples taken in timing mode.
    std::optional<int> sync_bit; ///< Clear in those samples.
};

/// The clock of the trace being loaded. Calls `set_time_tag_base`.
SampleClock start_sample_clock(const ModelRecord& model, std::uint16_t clock_period, bool mantissa,
                               TimeValue fixed_period);

/// The time tag of a sample whose model has time bytes.
TimeTag sample_time_tag(const ModelRecord& model, const Sample& sample);
/// The time from the previous sample to this one.
TimeValue sample_interval(const SampleClock& clock, const Sample& sample);

/// The absolute time of a sample whose model has time bytes.
TimeValue read_absolute_time(const ModelRecord& model, const Sample& sample);
/// Stores an absolute time, with its sign and its beyond-range flag.
void write_absolute_time(const ModelRecord& model, Sample& sample, TimeValue time);

/// Gives a time its three parts.
inline void set_time_value(TimeValue& time, std::uint32_t milliseconds, std::uint32_t picoseconds,
                           std::uint16_t flags)
{
    time = {milliseconds, picoseconds, flags};
}

} // namespace tracova
