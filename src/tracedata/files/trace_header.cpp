/*
 * Translates between the text at the start of a trace file and a `TraceHeader` in current terms.
 * Parsing settles the version first, then the model, because these two decide how list nodes are
 * written, whether a row list exists and which row codes have moved. Formatting writes version 1.9
 * only and has to state the header's own length within it. Two helpers choose the default rows and
 * compare the samples' size with the free disk space.
 */
#include "tracedata/files/trace_header.h"

#include "platform/system/files.h"
#include "records/text_scanner.h"

#include <array>
#include <limits>

#include <fmt/format.h>

namespace tracova {
namespace {

/// Where the samples start in files that do not say so.
constexpr std::uint32_t kFixedDataOffset = 256;
/// The decoding switch of a window that had no display options.
constexpr int kNoOptions = -1;

/// Rows were added to the PCI models over time, which moved the codes of those behind them.
struct RowShift {
    ModelId model;
    // The last version that still uses the old codes.
    TraceVersion last_version;
    int first_row;
    // The whole distance from the old code to the current one, not an addition to other rules.
    int shift;
};

/// Of each model, the later rows come first.
constexpr std::array kRowShifts{
    RowShift{ModelId::Pci, TraceVersion::V17, 13, 5},     RowShift{ModelId::Pci, TraceVersion::V17, 1, 2},
    RowShift{ModelId::Pci620A, TraceVersion::V18, 14, 6}, RowShift{ModelId::Pci620A, TraceVersion::V18, 8, 4},
    RowShift{ModelId::WqnPci, TraceVersion::V18, 34, 6},
};

int current_row_number(int row, const TraceHeader& header)
{
    // The first match wins, so rules with higher rows must come first. In a 1.7 file of the PCI
    // model, row 20 becomes 25, row 5 becomes 7 and row 0 stays.
    for (const RowShift& rule : kRowShifts) {
        if (rule.model == header.model->id && header.version <= rule.last_version && row >= rule.first_row)
            return row + rule.shift;
    }
    return row;
}

Result<TraceVersion> read_version(std::string_view& text)
{
    const std::size_t end = text.find('\0');
    if (!text.starts_with(kTraceMagic) || end == std::string_view::npos)
        return Msg::NotTraceFile;
    const std::string_view name = text.substr(kTraceMagic.size(), end - kTraceMagic.size());
    // One digit from 3 to 9 may follow "1.", so "1.2" and "1.10" are both refused as versions.
    if (name.size() != 3 || !name.starts_with("1.") || name.back() < '3' || name.back() > '9')
        return Msg::TraceFileVersion;
    // Shortens the caller's view as well, leaving it at the first number.
    text.remove_prefix(end + 1);
    return static_cast<TraceVersion>(name.back() - '0');
}

/// Takes the separator behind the node too, since a raw byte may come next.
IndexNode read_node(TextScanner& in, TraceVersion version)
{
    // A node is a bare byte in 1.3, a byte with a number behind it in 1.4, and two numbers from
    // 1.5 on.
    IndexNode node{version <= TraceVersion::V14 ? in.raw_byte() : static_cast<IndexCode>(in.number())};
    if (version >= TraceVersion::V14) {
        node.attribute = static_cast<std::uint16_t>(in.number());
        in.raw_byte();
    }
    return node;
}

IndexList read_list(TextScanner& in, TraceVersion version)
{
    IndexList list;
    do
        list.push_back(read_node(in, version));
    while (in.ok() && list.back().code != kCodeEnd);
    return list;
}

bool has_row_list(const TraceHeader& header)
{
    // Must agree with what the file holds, or the parser would look for a list that is not there.
    // Up to 1.4 rows for either program suffice; later the set that fits the sampling mode
    // decides.
    const ModelRecord& model = *header.model;
    if (header.version <= TraceVersion::V14)
        return !model.wave_rows[0].empty() || !model.wave_rows[1].empty();
    return !default_file_rows(model, header.sampling).empty();
}

IndexList read_rows(TextScanner& in, const TraceHeader& header)
{
    IndexList rows;
    for (const IndexNode& node : read_list(in, header.version)) {
        // The address and data rows have codes of their own, which never moved.
        if (!is_field_code(node.code))
            rows.push_back(node);
        else if (const int row = current_row_number(node.code, header); row <= header.model->maxwaveindex)
            rows.push_back({static_cast<IndexCode>(row), node.attribute});
    }
    return rows;
}

std::optional<DisplayOptions> read_options(TextScanner& in, TraceVersion version)
{
    if (version < TraceVersion::V14)
        return std::nullopt;
    // Version 1.4 holds both numbers too, so they are consumed before it is decided that they do
    // not count.
    const auto scale = static_cast<std::int32_t>(in.number());
    const auto decoding = static_cast<std::int16_t>(in.number());
    if (decoding == kNoOptions || version == TraceVersion::V14)
        return std::nullopt;
    return DisplayOptions{is_valid_wave_scale(scale) ? scale : kDefaultWaveScale, (decoding & 1) != 0};
}

void read_settings(TextScanner& in, TraceHeader& header)
{
    header.setup_name = in.word();
    header.mantissa = in.number() != 0;
    header.sample_period = {in.number(), in.number(), static_cast<std::uint16_t>(in.number())};
    // A period of 20 in a 1.5 file becomes 20000 picoseconds.
    if (counts_nanoseconds(header.version))
        header.sample_period.picoseconds *= 1000;
    // An unknown position leaves the default, `Start`, in place.
    if (const std::uint32_t position = in.number(); position < kTriggerPositions)
        header.trigger_pos = static_cast<TriggerPosition>(position);
    header.sampling = static_cast<SamplingModeFlags>(in.number());
    header.options = read_options(in, header.version);
    // Takes the separator, since a list of the oldest versions starts with a raw byte.
    in.raw_byte();
}

bool append_list(std::string& text, const IndexList& list)
{
    for (const IndexNode& node : list) {
        text += fmt::format("{} {} ", node.code, static_cast<std::int16_t>(node.attribute));
        // Whatever lies behind the end code is not written.
        if (node.code == kCodeEnd)
            return true;
    }
    return false;
}

} // namespace

Result<std::string> format_trace_header(const TraceHeader& header)
{
    const TimeValue& period = header.sample_period;
    // The model's byte follows the total without a space, because the parser takes the very next
    // byte for it.
    std::string body =
        fmt::format("{} {} {} {}{:c}", header.first, header.count, static_cast<std::uint32_t>(header.trigger),
                    header.total, static_cast<char>(model_number(header.model->id)));
    body += fmt::format("{} {:d} {} {} {} ", header.setup_name, header.mantissa, period.milliseconds,
                        period.picoseconds, period.flags);
    // Without options the scale is only a filler; `kNoOptions` makes `read_options` return
    // nothing.
    body += fmt::format("{} {} {} {} ", static_cast<int>(header.trigger_pos), header.sampling,
                        header.options ? header.options->scale : kDefaultWaveScale,
                        header.options ? static_cast<int>(header.options->decoding) : kNoOptions);
    if (!append_list(body, header.columns) || (!header.rows.empty() && !append_list(body, header.rows)))
        return Msg::WriteFailed;

    // Seven digits at least keep the length the same for 0 and for the real offset, which
    // therefore can be measured first. The opening takes 27 bytes, so a body of 200 gives
    // "0000227".
    const auto opening = [](std::size_t data_offset) {
        return fmt::format("{}1.9{}{:07} ", kTraceMagic, '\0', data_offset);
    };
    return opening(opening(0).size() + body.size()) + body;
}

Result<TraceHeader> parse_trace_header(std::string_view text, const ModelSource& models)
{
    const std::size_t whole_size = text.size();
    const Result<TraceVersion> version = read_version(text);
    if (!version)
        return version.error();

    TextScanner in(text);
    const bool has_offset = *version >= TraceVersion::V19;
    TraceHeader header{.version = *version, .data_offset = has_offset ? in.number() : kFixedDataOffset};
    header.first = in.number();
    header.count = in.number();
    header.trigger = static_cast<std::int32_t>(in.number());
    header.total = in.number();
    const std::optional<ModelId> id = to_model_id(in.raw_byte());
    // The number behind the last sample must fit 32 bits: from 4294967290 on, 5 samples pass and 6
    // do not.
    if (!in.require(header.count <= std::numeric_limits<std::uint32_t>::max() - header.first))
        return Msg::NotTraceFile;

    header.model = id ? models(*id) : nullptr;
    if (!header.model)
        return Msg::BadModel;
    read_settings(in, header);
    header.columns = read_list(in, header.version);
    if (has_row_list(header))
        header.rows = read_rows(in, header);

    // The scanner counts from behind the version, so the 19 bytes cut off there are added again.
    // Samples cannot start inside the header.
    const std::size_t header_size = whole_size - text.size() + in.position();
    if (!in.require(!has_offset || header.data_offset >= header_size))
        return Msg::NotTraceFile;
    return header;
}

bool samples_fit_on_disk(const std::string& path, const TraceHeader& header)
{
    const std::optional<std::uint64_t> free_bytes = free_disk_space(path);
    // Unknown free space counts as enough. The product needs 64 bits: 600 million samples of 8
    // bytes exceed 32.
    return !free_bytes || std::uint64_t{header.count} * header.model->qtybyte <= *free_bytes;
}

const IndexList& default_file_rows(const ModelRecord& model, SamplingModeFlags sampling)
{
    // Timing sampling falls back to the transfer rows when the model has no clock rows.
    const bool clock_rows = is_timing_sampling(sampling) && !model.wave_rows[kClockProgram].empty();
    return model.wave_rows[clock_rows ? kClockProgram : kTransferProgram];
}

} // namespace tracova
