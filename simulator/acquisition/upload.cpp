/*
 * Reads upload requests and builds the packets that answer them. write_upload() selects the
 * samples, writes a header, and then either raw records or zlib-packed blocks of up to 1024
 * samples into one stream. While packing, write_block() notes the packets that end inside a block;
 * these become packets with may_end unset. cut_upload_short() later relies on that to end a
 * cancelled upload where the program has whole blocks.
 */
#include "simulator/acquisition/upload.h"

#include "simulator/acquisition/comparator.h"
#include "simulator/wire/stream.h"

#include <zlib.h>

namespace tracova::sim {

namespace {

constexpr std::uint8_t kRawBlock = 0;
constexpr std::uint8_t kPackedBlock = 1;
constexpr std::size_t kBlockSamples = 1024;
constexpr std::uint8_t kAtTraceStart = 1;
constexpr std::uint8_t kAtTraceEnd = 2;
constexpr std::int32_t kNoNumber = -1;
constexpr std::int64_t kPicosecondsInMillisecond = 1'000'000'000;

// Bytes past the width keep what the plane held. The width must have been checked against
// kMaxLanes.
void read_plane(ByteReader& in, Sample& plane, std::size_t width)
{
    in.read(std::span(plane).first(width));
}

Search read_search(ByteReader& in, std::size_t width)
{
    Search search{in.u8() != 0, in.u8() != 0, in.u8() != 0, static_cast<Edge>(in.u8()),
                  in.be<std::int32_t>()};
    for (Sample* plane : {&search.value, &search.care, &search.tracked})
        read_plane(in, *plane, width);
    return search;
}

/// Milliseconds and picoseconds of the magnitude; `flags` go into the top of the latter.
void write_magnitude(ByteWriter& out, BusTime time, std::uint32_t flags = 0)
{
    // 1'500'000'000 ps become 1 ms and 500'000'000 ps. The remainder stays below 2^30, which
    // leaves the two top bits free for flags.
    const std::int64_t magnitude = std::abs(time.count());
    out.be(static_cast<std::uint32_t>(magnitude / kPicosecondsInMillisecond));
    out.be(static_cast<std::uint32_t>(magnitude % kPicosecondsInMillisecond) | flags);
}

/// Everything that one reply is made from.
struct Upload {
    // The first three are references and must outlive the upload; selection, lanes and mark are
    // derived from them. The lanes leave out those of abstime, so 24 bytes with 8 of abstime give
    // 16, and kMaxLanes is the limit.
    const ModelRecord& model;
    const Trace& trace;
    const UploadRequest& request;
    Selection selection = select_samples(trace.samples, request);
    std::size_t lanes = std::min(static_cast<std::size_t>(model.qtybyte) - model.abstime.size(), kMaxLanes);
    Signal mark{model, "search"};
    StreamWriter out{type::kSamples};
    std::vector<std::size_t> inside_block = {}; ///< The packets that end in the middle of a packed block.
};

// Rows count from 1 within the samples sent: with 40, 41 and 42 and a hit at 41, the row is 2. A
// hit outside them gives -1.
std::int32_t hit_row(const Selection& selection)
{
    const auto found = std::ranges::find(selection.numbers, selection.hit);
    return found == selection.numbers.end()
               ? kNoNumber
               : static_cast<std::int32_t>(found - selection.numbers.begin() + 1);
}

void write_header(Upload& upload)
{
    const Trace& trace = upload.trace;
    const Selection& selection = upload.selection;
    const std::size_t first = selection.numbers.empty() ? upload.request.first : selection.numbers.front();
    // Without a predecessor, the sample at which the window opens stands in for it.
    const std::size_t previous =
        selection.previous.value_or(upload.request.extract ? upload.request.first : 0);
    const BusTime previous_time = previous < trace.times.size() ? trace.times[previous] : BusTime{};

    StreamWriter& out = upload.out;
    out.be(static_cast<std::uint32_t>(trace.samples.size()));
    out.be(trace.trigger ? static_cast<std::int32_t>(*trace.trigger) : kNoNumber);
    out.be(static_cast<std::uint32_t>(first));
    out.be(static_cast<std::uint16_t>(selection.numbers.size()));
    out.u8(static_cast<std::uint8_t>(upload.lanes));
    write_magnitude(out, previous_time);
    out.u8(previous_time < BusTime{});
    out.u8(trace.long_mantissa);
    if (upload.request.search)
        out.be(hit_row(selection));
    if (upload.request.extract) {
        out.be(static_cast<std::uint32_t>(selection.previous.value_or(0)));
        out.u8((selection.from_start ? kAtTraceStart : 0) | (selection.to_end ? kAtTraceEnd : 0));
    }
    out.delimit();
}

void write_sample(ByteWriter& out, const Upload& upload, std::size_t number)
{
    // The mark goes into a copy, so the trace stays unchanged for later searches.
    Sample sample = upload.trace.samples[number];
    if (const auto& search = upload.request.search; search && !search->waveform)
        upload.mark.set(sample, matches(search->value, search->care, sample));
    out.append(ByteView(sample).first(upload.lanes));
}

/// The program cannot add up the tags of samples that it does not get, so an extract carries absolute times.
void write_records(Upload& upload)
{
    constexpr std::uint32_t kNegative = 0x8000'0000;
    StreamWriter& out = upload.out;
    out.u8(kRawBlock);
    for (const std::size_t number : upload.selection.numbers) {
        const bool extract = upload.request.extract.has_value();
        if (extract)
            out.be(static_cast<std::uint32_t>(number));
        write_sample(out, upload, number);
        const BusTime time = upload.trace.times[number];
        if (extract && !upload.model.abstime.empty())
            write_magnitude(out, time, time < BusTime{} ? kNegative : 0);
        out.delimit();
    }
    // An empty selection still needs its block type closed off.
    if (upload.selection.numbers.empty())
        out.delimit();
}

Bytes pack(const Bytes& bytes)
{
    // compressBound() gives the room for the worst case; compress() then puts the real length into
    // size.
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    compress(packed.data(), &size, bytes.data(), bytes.size());
    packed.resize(size);
    return packed;
}

void write_block(Upload& upload, std::span<const std::size_t> numbers)
{
    ByteWriter plain;
    for (const std::size_t number : numbers)
        write_sample(plain, upload, number);
    const Bytes packed = pack(plain.bytes);
    StreamWriter& out = upload.out;
    out.u8(kPackedBlock);
    out.be(static_cast<std::uint32_t>(plain.bytes.size()));
    out.be(static_cast<std::uint32_t>(packed.size()));
    for (const std::uint8_t byte : packed) {
        // One byte is left for the marker that ends a packet, the one cut_upload_short()
        // overwrites. The index noted is that of the packet being closed, so inside_block stays
        // sorted for the binary search in write_upload().
        if (out.bytes.size() + 1 == kMaxPacketData) {
            upload.inside_block.push_back(out.packets.size());
            out.break_packet();
        }
        out.u8(byte);
    }
    // Each block ends its packet, which gives the upload places where it can be cut.
    out.break_packet();
}

bool is_upload(const Outgoing& outgoing)
{
    return outgoing.packet.type == type::kSamples;
}

} // namespace

std::optional<UploadRequest> read_upload_request(ByteView data)
{
    ByteReader in(data);
    UploadRequest request{static_cast<std::size_t>(std::max(in.be<std::int32_t>(), 0)),
                          in.be<std::uint16_t>()};
    const std::size_t width = in.u8();
    if (width > kMaxLanes)
        return std::nullopt;
    if (in.u8() != 0) {
        if (in.u8() != 0)
            request.search = read_search(in, width);
        if (in.u8() != 0) {
            read_plane(in, request.extract.emplace().value, width);
            read_plane(in, request.extract->care, width);
        }
    }
    in.skip(1); // whether the program has seen this trace before
    // Reads past the end are caught here in one go, so the fields above need no tests of their
    // own.
    return in.ok() ? std::optional(request) : std::nullopt;
}

std::vector<Outgoing> write_upload(const Target& target, const UploadRequest& request, bool raw)
{
    const Trace none;
    Upload upload{*target.model, target.trace ? *target.trace : none, request};
    const std::span<const std::size_t> numbers = upload.selection.numbers;
    write_header(upload);
    // Extracts need the numbers and absolute times of raw records, and an empty selection has
    // nothing to pack. Otherwise 2500 samples make blocks of 1024, 1024 and 452.
    if (raw || request.extract || numbers.empty())
        write_records(upload);
    else
        for (std::size_t done = 0; done < numbers.size(); done += kBlockSamples)
            write_block(upload, numbers.subspan(done, std::min(kBlockSamples, numbers.size() - done)));

    std::vector<Outgoing> reply;
    const std::vector<Packet> packets = upload.out.finish();
    for (std::size_t i = 0; i < packets.size(); ++i)
        reply.push_back({.packet = packets[i],
                         .in_stream = packets.size() > 1,
                         .opens = i == 0,
                         .may_end = !std::ranges::binary_search(upload.inside_block, i)});
    return reply;
}

bool cut_upload_short(std::deque<Outgoing>& queue)
{
    auto rest = std::ranges::find_if(queue, is_upload);
    // An upload whose opening packet still waits has not begun; rest then points at that packet
    // and the erase below removes the whole upload.
    const bool begun = rest != queue.end() && !rest->opens;
    if (begun) {
        rest = std::find_if(rest, queue.end(),
                            [](const Outgoing& each) { return is_upload(each) && each.may_end; });
        // Packets before the cut lose their delay, so that the end is not held up.
        for (auto each = queue.begin(); each != rest; ++each)
            each->not_before = {};
        // Stepping past the closing packet keeps it from the erase. When no packet may end the
        // stream, rest is the end of the queue and nothing is removed.
        if (rest != queue.end()) {
            rest->packet.data.back() = kEndOfStream;
            rest++->not_before = {};
        }
    }
    queue.erase(std::remove_if(rest, queue.end(), is_upload), queue.end());
    return begun;
}

} // namespace tracova::sim
