/*
 * Builds the request for a trace upload and turns the reply into samples. Decoding empties the
 * buffer, reads the header and then takes either numbered records, for an extract, or blocks of
 * raw or zlib-packed samples. Failures are noted on the stream, whose error decides the result and
 * whether any samples are kept. Absolute times are a separate step after decoding, as they need
 * the trigger, mantissa flag, previous time and sample numbers that it stored.
 */
#include "link/upload_codec.h"

#include "records/sample_time.h"

#include <zlib.h>

namespace tracova {
namespace {

constexpr std::uint32_t kKnownTraceLength = 5; // From this many samples on, an upload is a reload.
constexpr std::uint32_t kMaxBlockSize = 65535;
constexpr std::uint8_t kRawSamples = 0;

// Each half is a flag byte, followed by its fields only when the flag is set, so a search with
// both halves off takes two bytes. Planes are cut to the width that the request has already
// announced.
void write_search(ByteWriter& out, const SearchState& search, std::size_t width, bool for_waveform)
{
    const auto write_plane = [&](const Plane& plane) { out.append(ByteView(plane).first(width)); };
    out.u8(search.search_on);
    if (search.search_on) {
        out.u8(search.running);
        out.u8(static_cast<std::uint8_t>(search.direction));
        out.u8(for_waveform);
        out.u8(static_cast<std::uint8_t>(search.edge_option));
        out.be(static_cast<std::int32_t>(search.position));
        write_plane(search.search_pattern.value);
        write_plane(search.search_pattern.care);
        write_plane(search.search_pattern.negate);
    }
    out.u8(search.extract_on);
    if (search.extract_on) {
        write_plane(search.extract_pattern.value);
        write_plane(search.extract_pattern.care);
    }
}

/// Stores the header only when all of it is there.
void read_header(StreamReader& in, TraceInfo& trace, SampleBuffer& buffer, SearchState* search)
{
    const auto total = in.be<std::uint32_t>();
    const auto trigger = in.be<std::int32_t>();
    in.read_be(buffer.first);
    buffer.count = in.be<std::uint16_t>();
    buffer.lanes = in.u8();
    // The braces matter: they guarantee that the three reads run from left to right, in the order
    // of the bytes.
    buffer.previous_time = {in.be<std::uint32_t>(), in.be<std::uint32_t>(), in.u8()};
    const bool mantissa = in.u8() != 0;
    // Works on a copy, so that a header cut short leaves the caller's search as it was. The flags
    // that went out with the request also tell which optional fields the reply holds.
    SearchState found = search ? *search : SearchState();
    if (found.search_on)
        found.position = in.be<std::int32_t>();
    if (found.extract_on) {
        found.extract_anchor = in.be<std::int32_t>();
        found.window_edges = in.u8();
    }
    in.check_dlm();
    if (in.error() != Msg::None)
        return;
    trace.total = trace.count = total;
    trace.trigger = trigger;
    trace.mantissa = mantissa;
    if (search)
        *search = found;
}

/// Appends a sample. Of those beyond what the header promised it keeps one, to show that there were some.
void store_sample(SampleBuffer& buffer, ByteView bytes, std::optional<std::uint32_t> number = {})
{
    // With a count of 3 a fourth sample is still stored and a fifth is dropped. The surplus one
    // lets `decode_upload` notice the mismatch before it trims the buffer.
    if (std::ssize(buffer.samples) > buffer.count)
        return;
    // Must come before the sample is added, since the size serves as the offset: with `first` at
    // 100 the third sample finds two stored and gets 102.
    buffer.numbers.push_back(
        number.value_or(buffer.first + static_cast<std::uint32_t>(buffer.samples.size())));
    std::ranges::copy(bytes, buffer.samples.emplace_back().begin());
}

void read_extract_records(StreamReader& in, SampleBuffer& buffer, std::size_t sample_size)
{
    in.skip(1);
    do {
        const auto number = in.be<std::uint32_t>();
        store_sample(buffer, in.take(sample_size), number);
    } while (in.check_dlm());
}

void read_raw_samples(StreamReader& in, SampleBuffer& buffer)
{
    do
        store_sample(buffer, in.take(buffer.lanes));
    while (in.check_dlm());
}

Msg unpacking_failure(int zlib_result)
{
    switch (zlib_result) {
    case Z_MEM_ERROR: return Msg::NoMemoryToUnpack;
    case Z_BUF_ERROR: return Msg::SamplesIncomplete;
    default: return Msg::SamplesDamaged;
    }
}

/// Reads a compressed block with its delimiter. One that the end of the stream cuts short is left out.
void read_block(StreamReader& in, SampleBuffer& buffer)
{
    uLongf unpacked_size = in.be<std::uint32_t>();
    const auto packed_size = in.be<std::uint32_t>();
    // Both sizes come from the reply, so they are limited before memory is set aside for them.
    if (unpacked_size > kMaxBlockSize || packed_size > kMaxBlockSize)
        return in.fail(Msg::BadDelimiter);

    ByteWriter packed;
    // A packed block may be spread over several delimited chunks. Each turn asks only for what is
    // still missing: with 250 of 600 bytes there, for 350.
    do
        packed.append(in.take_chunk(packed_size - packed.bytes.size()));
    while (in.check_dlm() && packed.bytes.size() < packed_size);
    if (in.error() != Msg::None || packed.bytes.size() < packed_size)
        return;

    Bytes unpacked(unpacked_size);
    if (const int result = uncompress(unpacked.data(), &unpacked_size, packed.bytes.data(), packed_size);
        result != Z_OK)
        return in.fail(unpacking_failure(result));
    // `uncompress` has replaced the room it was given with the length it really wrote, so a block
    // that unpacks to less than it announced loses its unused tail here.
    unpacked.resize(std::min<std::size_t>(unpacked_size, unpacked.size()));
    // A tail shorter than one sample is left out: 30 bytes at 12 lanes give two samples. The loop
    // ends only because `decode_upload` has refused a lane count of 0.
    for (ByteReader samples(unpacked); samples.remaining() >= static_cast<std::size_t>(buffer.lanes);)
        store_sample(buffer, samples.take(buffer.lanes));
}

void read_blocks(StreamReader& in, SampleBuffer& buffer)
{
    while (!in.ended() && in.error() == Msg::None) {
        if (in.u8() == kRawSamples)
            read_raw_samples(in, buffer);
        else
            read_block(in, buffer);
    }
}

void mark_beyond_range(const ModelRecord& model, std::span<Sample> samples)
{
    for (Sample& sample : samples) {
        TimeValue time = read_absolute_time(model, sample);
        time.flags |= kTimeBeyondRange;
        write_absolute_time(model, sample, time);
    }
}

} // namespace

Bytes encode_upload_request(const TraceInfo& trace, const SampleBuffer& wanted, const SearchState* search,
                            bool for_waveform)
{
    const auto width = static_cast<std::uint8_t>(trace.model->samplewidth);
    ByteWriter out;
    out.be(wanted.first);
    // Only 16 bits go out, so `wanted.count` must not exceed 65535.
    out.be(static_cast<std::uint16_t>(wanted.count));
    out.u8(width);
    out.u8(search != nullptr);
    if (search)
        write_search(out, *search, width, for_waveform);
    out.u8(trace.total >= kKnownTraceLength);
    return out.bytes;
}

Msg decode_upload(StreamReader& in, TraceInfo& trace, SampleBuffer& buffer, SearchState* search,
                  const std::function<bool()>& line_disturbed)
{
    const bool extracting = search && search->extract_on;
    const Msg nothing = extracting ? Msg::NothingExtracted : Msg::NothingToLoad;
    buffer.samples.clear();
    buffer.numbers.clear();
    read_header(in, trace, buffer, search);

    if (trace.total == 0)
        in.fail(Msg::NothingToLoad);
    else if (buffer.count == 0 || in.ended())
        in.fail(nothing);
    else if (buffer.lanes == 0 || buffer.lanes > std::min<int>(kMaxSampleWidth, trace.model->qtybyte))
        in.fail(Msg::TooManyLanes);
    else if (extracting)
        read_extract_records(in, buffer, trace.model->qtybyte);
    else
        read_blocks(in, buffer);

    if (buffer.samples.empty())
        in.fail(nothing);
    // Packets carry no numbers. Only the count shows that one was lost or repeated, which shifts all behind
    // it.
    const int arrived = static_cast<int>(buffer.samples.size());
    if (arrived != buffer.count && line_disturbed && line_disturbed())
        in.fail(Msg::BadDelimiter);
    // With 10 promised, 8 arrivals give 8 and 11 give 10. A failure gives 0, so the resizes below
    // empty both vectors; they only ever shrink them and keep them equally long.
    buffer.count = in.error() == Msg::None ? std::min(arrived, buffer.count) : 0;
    buffer.samples.resize(buffer.count);
    buffer.numbers.resize(buffer.count);
    return in.error();
}

void add_abs_times(const TraceInfo& trace, SampleBuffer& buffer)
{
    const ModelRecord& model = *trace.model;
    const SampleClock clock = start_sample_clock(model, usable_clock_period(*trace.setup, model.id),
                                                 trace.mantissa, trace.setup->sample_period);
    // Without a trigger the whole trace counts as lying before it.
    const std::uint32_t limit =
        trace.trigger == kNoTrigger ? trace.total : static_cast<std::uint32_t>(trace.trigger);
    // This adds to the lane count, so call the function once for each decoded upload; a second
    // call would count the time bytes twice.
    buffer.lanes += static_cast<int>(model.abstime.size());

    // Times count from the trigger. A gap too long for a tag before it spoils the times before the
    // gap; one after it spoils those from there on.
    TimeValue time = buffer.previous_time;
    std::size_t spoilt = 0;
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        // Sample 0 has no predecessor, so its tag is not added and it takes the previous time
        // unchanged.
        if (buffer.numbers[i] != 0) {
            add_time(time, sample_interval(clock, buffer.samples[i]));
            // Say the upload starts at sample 10, the trigger is 50 and the gap shows at sample
            // 20: the flag is cleared, `spoilt` becomes 10, and samples 10 to 19 are marked after
            // the loop. A later gap before the trigger moves `spoilt` on and so covers the earlier
            // one.
            if ((time.flags & kTimeBeyondRange) != 0 && buffer.numbers[i] <= limit) {
                time.flags ^= kTimeBeyondRange;
                spoilt = i;
            }
        }
        write_absolute_time(model, buffer.samples[i], time);
    }
    mark_beyond_range(model, std::span(buffer.samples).first(spoilt));
}

} // namespace tracova
