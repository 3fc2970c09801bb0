/*
 * Decodes the header and the samples of an older trace file. The header reader skips a preamble up
 * to its end mark, lets the next byte choose between a short and a long header, and reads on to
 * the first sample, so that the file position then gives the data offset. The sample reader seeks
 * to that offset and unpacks run-length coded data as it goes. Readers on one file share its
 * position, so their use must not overlap.
 */
#include "tracedata/files/old_format.h"

#include "records/bytes.h"
#include "tracedata/files/setup_format.h"

#include <algorithm>
#include <limits>

namespace tracova {
namespace {

constexpr int kEndOfPreamble = 0x1A;
constexpr int kShortHeaderType = 0;
constexpr int kLongHeaderType = 1;
constexpr std::size_t kShortHeaderSize = 63;
constexpr std::size_t kLongHeaderSize = 320;
constexpr std::size_t kLongHeaderClockOffset = 70;
constexpr std::uint8_t kPlainBlock = 200;
constexpr std::uint8_t kRunLengthBlock = 201;
/// A word of unknown meaning follows the header type and the block type.
constexpr std::size_t kUnusedWord = 4;
constexpr std::size_t kNameSize = 10;

// Bits of the flag word.
constexpr std::uint32_t kFlagTiming = 1U << 15;
constexpr std::uint32_t kFlagMantissa = 1U << 17;
constexpr std::uint32_t kFlagDetails = 1U << 21;
constexpr std::uint32_t kFlagMixed = 1U << 23;
constexpr std::uint32_t kFlagsOfPci = 0x1FU << 27;

/// By model number, exactly as the files spell them; the first match counts.
constexpr std::array<std::string_view, kModelCount> kOldModelNames{
    "VMEbus",    "&VME",     "VS&B",     "S&CSI",     " buurp ",   " buurp ",   " buurp ",
    " buurp ",   "&WQN_VME", "&WQN_VME", "&WQN_SCSI", " buurp ",   " buurp ",   " buurp ",
    "V&XI_P2ac", " buurp ",  "&WQN_VSB", "&N310_VME", "Q&MEX_VME", "QMEX_V&SB", "QMEX_SCSI",
    "QMEX_VX&I", "&PCI",     "&WQN_PCI", "&N620_PCI", "&PCI",      "",
};

// The name ends at its first zero byte or fills all ten bytes. Names must match exactly and the
// table has PCI only with an ampersand, so the plain spelling is handled apart.
std::optional<ModelId> model_named(std::string_view padded_name)
{
    const std::string_view name = padded_name.substr(0, padded_name.find('\0'));
    if (name == "PCI")
        return ModelId::Pci;
    return to_model_id(std::ranges::find(kOldModelNames, name) - kOldModelNames.begin());
}

// Mixed replaces timing, while details are added to either. Both need one of the five PCI bits:
// 0x08808000 gives mixed, but 0x00808000 only timing.
SamplingModeFlags sampling_of_flags(std::uint32_t flags)
{
    const bool pci = (flags & kFlagsOfPci) != 0;
    SamplingModeFlags sampling = flags & kFlagTiming ? kSamplingTiming : 0;
    if (pci && flags & kFlagMixed)
        sampling = kSamplingMixed;
    if (pci && flags & kFlagDetails)
        sampling |= kSamplingDetails;
    return sampling;
}

bool skip_preamble(std::FILE* file)
{
    // An int keeps EOF distinct from a byte of 0xFF.
    int byte = 0;
    do
        byte = std::fgetc(file);
    while (byte != EOF && byte != kEndOfPreamble);
    return byte == kEndOfPreamble;
}

// The analyzers that wrote these files were big-endian.
std::uint16_t swap16(ByteReader& in)
{
    return in.be<std::uint16_t>();
}

std::uint32_t swap32(ByteReader& in)
{
    return in.be<std::uint32_t>();
}

/// Reads the range of samples; false when it makes no sense.
bool read_range(ByteReader& in, OldHeader& header)
{
    const std::uint32_t trigger = swap32(in);
    const std::int64_t first = static_cast<std::int32_t>(swap32(in));
    // Worked out in 64 bits: -100 to 899 gives 1000, and the full 32-bit range gives 4294967296,
    // which is refused below instead of wrapping to 0. A last sample before the first is refused
    // too.
    const std::int64_t count = static_cast<std::int32_t>(swap32(in)) - first + 1;
    header.count = static_cast<std::uint32_t>(count);
    if (swap16(in) != 0)
        header.trigger = trigger;
    return count >= 1 && count <= std::numeric_limits<std::uint32_t>::max();
}

/// What both kinds of header hold; a long one has the sampling mode in a byte of its own.
Result<OldHeader> parse_header(ByteView bytes, bool is_long)
{
    ByteReader in(bytes);
    const std::optional<ModelId> model = model_named(text_of(in.take(kNameSize)));
    const std::uint32_t flags = swap32(in);
    OldHeader header{.is_long = is_long, .mantissa = (flags & kFlagMantissa) != 0};
    // The byte is consumed only for a long header, where the fields after it therefore sit one
    // byte further on.
    header.sampling = is_long ? in.u8() : sampling_of_flags(flags);
    header.rate = in.u8() + 1U;
    header.trigger_pos = in.u8();
    header.sample_size = in.u8();
    in.skip(kUnusedWord);
    // The size limit lets the sample reader fill a Sample directly. These tests come before the
    // one for the model, so a senseless header is reported as a file that can't be opened.
    if (!read_range(in, header) || header.sample_size == 0 || header.sample_size > kMaxSampleBytes ||
        header.rate > kMaxTimingRates)
        return Msg::CannotOpenFile;
    if (!model)
        return Msg::BadModel;
    header.model = *model;
    return header;
}

Result<OldHeader> swap_short_header(ByteReader& in)
{
    return parse_header(in.take(kShortHeaderSize), false);
}

Result<OldHeader> swap_long_header(ByteReader& in)
{
    const ByteView bytes = in.take(kLongHeaderSize);
    Result<OldHeader> header = parse_header(bytes, true);
    if (header && is_pci_model(header->model)) {
        ByteReader pci_block(bytes.subspan(kLongHeaderClockOffset));
        header->clock_period = clock_period_in_picoseconds(swap16(pci_block));
    }
    return header;
}

} // namespace

Result<OldHeader> read_old_header(std::FILE* file)
{
    const int type = skip_preamble(file) ? std::fgetc(file) : EOF;
    if (type != kShortHeaderType && type != kLongHeaderType)
        return Msg::CannotOpenFile;

    const std::size_t header_size = type == kLongHeaderType ? kLongHeaderSize : kShortHeaderSize;
    // A long header takes 4 + 320 + 1 + 4 = 329 bytes, a short one 72. The last word is not
    // parsed, but reading it is what puts the file position on the first sample.
    Bytes bytes(kUnusedWord + header_size + 1 + kUnusedWord);
    if (std::fread(bytes.data(), bytes.size(), 1, file) != 1)
        return Msg::CannotOpenFile;
    ByteReader in(bytes);
    in.skip(kUnusedWord);
    Result<OldHeader> header = type == kLongHeaderType ? swap_long_header(in) : swap_short_header(in);
    if (!header)
        return header;

    const std::uint8_t block = in.u8();
    if (block != kPlainBlock && block != kRunLengthBlock)
        return Msg::CannotOpenFile;
    header->run_length_coded = block == kRunLengthBlock;
    header->data_offset = std::ftell(file);
    return header;
}

// Keeps a reference to the header, which must outlive the reader.
OldSampleReader::OldSampleReader(std::FILE* file, const OldHeader& header) : file_(file), header_(header)
{
    std::fseek(file, header.data_offset, SEEK_SET);
}

std::optional<Sample> OldSampleReader::next()
{
    // A loop, because a run with a count of 0 hands out nothing and the next run must be read. The
    // count bytes 00 03 give the sample three times; plain data uses the preset count of 1.
    while (repeats_left_ == 0) {
        std::array<std::uint8_t, 2> repeats{0, 1};
        if (header_.run_length_coded && std::fread(repeats.data(), repeats.size(), 1, file_) != 1)
            return std::nullopt;
        if (std::fread(sample_.data(), header_.sample_size, 1, file_) != 1)
            return std::nullopt;
        repeats_left_ = ByteReader(repeats).be<std::uint16_t>();
    }
    --repeats_left_;
    return sample_;
}

} // namespace tracova
