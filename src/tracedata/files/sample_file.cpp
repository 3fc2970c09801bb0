/*
 * Finds samples by number in a trace file and hands them out in the current layout, whatever
 * layout they are stored in. `read` turns a number into a file offset, loads the run into the
 * shared `block_` and has `widen_times` stretch short samples there. `fill` copies such a block
 * into a buffer that owns its samples, since the next `read` overwrites `block_`.
 */
#include "tracedata/files/sample_file.h"

#include <algorithm>
#include <cstring>

namespace tracova {

Sample SampleBlock::sample(std::size_t index) const
{
    Sample copy{};
    std::copy_n(at(index), stride, copy.begin());
    return copy;
}

SampleFile::SampleFile(File file, const TraceHeader& header)
    : file_(std::move(file)), begin_(header.first), end_(begin_ + header.count),
      data_offset_(header.data_offset), sample_size_(header.model->qtybyte),
      stored_size_(counts_nanoseconds(header.version) && !header.model->abstime.empty() ? sample_size_ - 1
                                                                                        : sample_size_)
{
}

std::optional<SampleBlock> SampleFile::read(std::int64_t first, std::size_t count)
{
    block_.resize(count * sample_size_ + kMaxSampleBytes);
    // With data at 256, 7 stored bytes a sample and a first number of 100, sample 110 lies at 256
    // + 10 * 7 = 326.
    const std::int64_t offset = data_offset_ + (first - begin_) * static_cast<std::int64_t>(stored_size_);
    if (std::fseek(file_.get(), offset, SEEK_SET) != 0 ||
        std::fread(block_.data(), stored_size_, count, file_.get()) != count)
        return std::nullopt;
    if (stored_size_ != sample_size_)
        widen_times(count);
    return SampleBlock{block_.data(), sample_size_};
}

/// Turns the sign and 23 bits of nanoseconds that end each sample into four bytes with picoseconds.
/// Works from the back, because the samples move apart.
void SampleFile::widen_times(std::size_t count)
{
    constexpr std::size_t kShortTime = 3;
    constexpr std::uint32_t kShortSign = 0x80'0000;
    const std::size_t signals = stored_size_ - kShortTime;
    for (std::size_t i = count; i-- > 0;) {
        const std::uint8_t* from = &block_[i * stored_size_];
        const std::uint32_t stored = from[signals] << 16 | from[signals + 1] << 8 | from[signals + 2];
        // The sign moves from bit 23 to bit 31: 0x800005, 5 ns with the sign set, becomes
        // 0x80001388, 5000 ps.
        const std::uint32_t time = (stored & kShortSign) << 8 | ((stored & ~kShortSign) * 1000 & 0x7FFF'FFFF);

        std::uint8_t* to = &block_[i * sample_size_];
        // Source and target overlap for low indexes. The time was taken out beforehand because the
        // bytes written here may cover it.
        std::memmove(to, from, signals);
        for (std::size_t byte = 0; byte < sizeof time; ++byte)
            to[signals + byte] = static_cast<std::uint8_t>(time >> (24 - 8 * byte));
    }
}

Msg SampleFile::fill(SampleBuffer& buffer, std::int64_t first, std::size_t count)
{
    const std::optional<SampleBlock> block = read(first, count);
    if (!block)
        return Msg::BeyondTrace;
    buffer = {.first = static_cast<std::uint32_t>(first),
              .count = static_cast<int>(count),
              .lanes = static_cast<int>(sample_size_)};
    for (std::uint32_t i = 0; i < count; ++i) {
        buffer.samples.push_back(block->sample(i));
        buffer.numbers.push_back(buffer.first + i);
    }
    return Msg::None;
}

} // namespace tracova
