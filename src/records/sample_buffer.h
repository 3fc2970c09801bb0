#pragma once

#include "records/model_record.h"
#include "records/time_value.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tracova {

/// The most samples that a window holds at a time.
inline constexpr int kMaxLoadedSamples = 6500;

/// The bytes of one raw sample. Those beyond the model's `qtybyte` are zero.
using Sample = std::array<std::uint8_t, kMaxSampleBytes>;

/// A run of raw samples on its way from the analyzer or a file; lives during one load.
/// The caller sets `first` and `count` to what it wants, the loader to what it delivers.
struct SampleBuffer {
    std::uint32_t first = 0;
    int count = 0;
    int lanes = 0;           ///< Bytes per sample that the source delivered.
    TimeValue previous_time; ///< Absolute time of the sample before the first.
    std::vector<Sample> samples;
    std::vector<std::uint32_t> numbers; ///< Of each sample; consecutive except when extracting.
};

} // namespace tracova
