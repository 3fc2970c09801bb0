#pragma once

#include "platform/system/files.h"
#include "records/bytes.h"
#include "records/sample_buffer.h"
#include "tracedata/files/trace_header.h"

namespace tracova {

/// Consecutive samples as they lie in a file. `kMaxSampleBytes` can be read at each one of them.
struct SampleBlock {
    const std::uint8_t* bytes = nullptr;
    std::size_t stride = 0;

    const std::uint8_t* at(std::size_t index) const { return bytes + index * stride; }
    Sample sample(std::size_t index) const;
};

/// Reads the samples of a trace file, in any order, and gives them all the current layout.
class SampleFile {
public:
    SampleFile(File file, const TraceHeader& header);

    /// The numbers of the first sample and of the one behind the last.
    std::int64_t begin() const { return begin_; }
    std::int64_t end() const { return end_; }

    /// The samples from number `first` on, valid until the next read; nothing when the file ends early.
    std::optional<SampleBlock> read(std::int64_t first, std::size_t count);

    /// Makes `count` samples from number `first` on the contents of the buffer.
    Msg fill(SampleBuffer& buffer, std::int64_t first, std::size_t count);

private:
    void widen_times(std::size_t count);

    File file_;
    std::int64_t begin_;
    std::int64_t end_;
    std::int64_t data_offset_;
    std::size_t sample_size_;
    std::size_t stored_size_;
    Bytes block_;
};

} // namespace tracova
