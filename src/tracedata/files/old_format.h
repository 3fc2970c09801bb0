#pragma once

// Reads the older trace format; docs/formats/trace-file.md describes it.

#include "records/result.h"
#include "records/sample_buffer.h"
#include "records/seq_data.h"

#include <cstdio>
#include <optional>

namespace tracova {

struct OldHeader {
    bool is_long = false;
    ModelId model = ModelId::Dummy;
    bool mantissa = false;
    SamplingModeFlags sampling = 0;
    std::size_t rate = 0; ///< An entry of `ModelRecord::rates`.
    std::uint8_t trigger_pos = 0;
    std::size_t sample_size = 0;
    std::uint32_t count = 0;
    std::optional<std::uint32_t> trigger; ///< Counted from the first stored sample.
    std::uint16_t clock_period = 0;       ///< Long PCI headers only; in picoseconds.
    bool run_length_coded = false;
    long data_offset = 0;
};

/// Reads from the start of the file up to its first sample.
Result<OldHeader> read_old_header(std::FILE* file);

/// Hands out the samples of an old file one by one, from the first.
class OldSampleReader {
public:
    OldSampleReader(std::FILE* file, const OldHeader& header);

    /// Nothing when the file ends early.
    std::optional<Sample> next();

private:
    std::FILE* file_;
    const OldHeader& header_;
    Sample sample_{};
    unsigned repeats_left_ = 0;
};

} // namespace tracova
