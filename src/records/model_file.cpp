/*
 * Turns the text of a model file into a `ModelRecord`. `parse_model` walks the text once from top
 * to bottom with a single scanner, and the helpers take their sections from it, so they must run
 * in the order of the sections. Values read early steer later ones: `modelflag` decides whether
 * second lists follow, and `qtybyte` bounds the byte and bit positions. The helpers return no
 * errors of their own; the scanner holds a failure until `parse_model` checks it at the end.
 * `read_model_file` loads the text first and adds the file name afterwards.
 */
#include "records/model_file.h"

#include "platform/system/files.h"
#include "records/text_scanner.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
constexpr int kMaxEvents = 8;
constexpr int kMaxFieldBits = 32;
constexpr int kWordBytes = 4;
constexpr int kTimeTagBytes = 2;
constexpr int kAbsoluteTimeBytes = 8;
/// The period of a slower rate would not fit in 32 bits of picoseconds.
constexpr int kSlowestRate = 233;

/// Reads "(n)".
int read_count(TextScanner& in, int most)
{
    in.expect("(");
    const int count = in.number_in(0, most);
    in.expect(")");
    return count;
}

/// Reads "keyword (n) :".
int read_heading(TextScanner& in, std::string_view keyword, int most)
{
    in.expect(keyword);
    const int count = read_count(in, most);
    in.expect(":");
    return count;
}

// Calls `read_one` up to `count` times but stops once the scanner has failed, so a bad entry early
// in a list of 32767 ends the loop at once. The entry whose read failed is still in the result;
// `parse_model` then drops the whole model.
template <typename Read>
auto read_items(TextScanner& in, int count, Read read_one)
{
    std::vector<decltype(read_one())> items;
    for (int i = 0; i < count && in.ok(); ++i)
        items.push_back(read_one());
    return items;
}

// `limit` is exclusive: with 16, positions 0 to 15 pass. The order of the file is kept, because it
// carries the significance of the bytes or bits.
std::vector<int> read_positions(TextScanner& in, int count, int limit)
{
    return read_items(in, count, [&] { return in.number_in(0, limit - 1); });
}

std::string read_optional_name(TextScanner& in)
{
    std::string name = in.word();
    return name == "null" ? std::string() : name;
}

// A '|' in the file stands for a space, so "Bus|Error" becomes "Bus Error".
std::string read_label(TextScanner& in)
{
    std::string label = read_optional_name(in);
    std::ranges::replace(label, '|', ' ');
    return label;
}

std::string rate_name(int hertz)
{
    if (hertz > 10'000'000)
        return fmt::format("{:.0f} MHz", hertz / 1e6);
    if (hertz > 1'000'000)
        return fmt::format("{:.2f} MHz", hertz / 1e6);
    // The added 0.001 lifts ties: 1250 Hz becomes 1.251 and prints as "1.3 KHz", where an exact
    // 1.25 would round to the even digit, 1.2.
    if (hertz > 1000)
        return fmt::format("{:.1f} KHz", hertz / 1e3 + 0.001);
    return fmt::format("{} Hz", hertz);
}

SamplingRate make_rate(int hertz)
{
    TimeValue period = time_from_picoseconds(1'000'000'000'000 / hertz);
    // Below 10 MHz the period is cut down to whole steps of 10 ns: 3 MHz gives 333,333 ps, kept as
    // 330,000.
    if (hertz < 10'000'000)
        period.picoseconds -= period.picoseconds % 10'000;
    return {rate_name(hertz), period};
}

std::vector<SamplingRate> read_rates(TextScanner& in)
{
    in.expect("samplingfrequences :");
    // Entry 0 is not in the file, so a file with 14 rates gives 15 entries.
    std::vector<SamplingRate> rates{{"State", {}}};
    for (int left = read_count(in, kMaxTimingRates); left > 0; --left) {
        // `make_rate` divides by the rate, so it runs only when the range check has passed.
        const int hertz = in.number_in(kSlowestRate, std::numeric_limits<int>::max());
        if (in.ok())
            rates.push_back(make_rate(hertz));
    }
    return rates;
}

std::array<IndexList, 2> read_index_lists(TextScanner& in, const std::string& keyword, bool two_sets)
{
    const auto read_list = [&](const std::string& name) {
        return read_items(in, read_heading(in, name, kMaxCount),
                          [&] { return IndexNode{static_cast<IndexCode>(in.number())}; });
    };
    // Braces evaluate from left to right, so the lists are read in their order in the text.
    // Without `two_sets` the second keyword is not expected at all.
    return {read_list(keyword), two_sets ? read_list(keyword + "2") : IndexList()};
}

ByteMap read_byte_map(TextScanner& in, std::string_view keyword, int most, int qtybyte)
{
    // Event patterns cover these bytes too, and they end before the longest sample does.
    const int limit = std::min<int>(qtybyte, kMaxSampleWidth);
    return {read_positions(in, read_heading(in, keyword, most), limit), read_label(in), read_label(in)};
}

void read_sample_layout(TextScanner& in, ModelRecord& model)
{
    in.expect("samplewidth :");
    // The sample size comes before the byte maps because it limits their positions.
    model.samplewidth = in.number_in(0, kMaxSampleWidth);
    in.expect("qtybyte :");
    model.qtybyte = in.number_in(1, kMaxSampleBytes);
    model.address = read_byte_map(in, "address bytes", kWordBytes, model.qtybyte);
    model.data = read_byte_map(in, "data bytes", kWordBytes, model.qtybyte);
    model.adda = read_byte_map(in, "adda bytes", 2 * kWordBytes, model.qtybyte);
    model.reltime = read_positions(in, read_heading(in, "reltime bytes", kTimeTagBytes), model.qtybyte);
    model.abstime = read_positions(in, read_heading(in, "abstime bytes", kAbsoluteTimeBytes), model.qtybyte);

    // Time bytes come complete or not at all: two tag bytes and eight absolute bytes in a sample
    // of at least nine, or none of either. A tag without an absolute time fails the parse.
    const bool timed = model.reltime.size() == kTimeTagBytes && model.abstime.size() == kAbsoluteTimeBytes &&
                       model.qtybyte > kAbsoluteTimeBytes;
    in.require(timed || (model.reltime.empty() && model.abstime.empty()));
}

std::vector<WaveGroup> read_wave_groups(TextScanner& in, int qtybyte)
{
    std::vector<WaveGroup> groups;
    // The positions of all groups come first; then each group, in the same order, has its eight
    // names and its `active_low` bits.
    for (const int position : read_positions(in, read_heading(in, "wave bytes", kMaxCount), qtybyte)) {
        WaveGroup& group = groups.emplace_back(WaveGroup{position});
        for (std::string& name : group.names)
            name = read_optional_name(in);
        group.active_low = static_cast<std::uint8_t>(in.number(16));
    }
    return groups;
}

ValueName read_value_name(TextScanner& in)
{
    return {in.word(), static_cast<std::uint16_t>(in.number(16)), static_cast<std::uint16_t>(in.number(16))};
}

FieldDef read_field(TextScanner& in, int qtybyte)
{
    FieldDef field{in.word(), read_label(in), static_cast<std::int16_t>(in.number()), in.number(16)};
    // Setup fields must lie within an event pattern plane. With a `qtybyte` of 24 they may use
    // bits 0 to 127, other fields bits 0 to 191.
    const int bytes = field.flags & kFieldInSetup ? std::min<int>(qtybyte, kMaxSampleWidth) : qtybyte;
    // The limit of 32 bits lets `field_value` return any field in one 32-bit word.
    field.bits = read_positions(in, read_count(in, kMaxFieldBits), bytes * 8);
    // Only a 1 announces a list of value names; after another number the field ends here.
    if (in.number() == 1)
        field.values = read_items(in, read_count(in, kMaxCount), [&] { return read_value_name(in); });
    return field;
}

std::vector<FieldDef> read_field_definitions(TextScanner& in, int qtybyte)
{
    return read_items(in, read_heading(in, "fielddefinitions", kMaxCount),
                      [&] { return read_field(in, qtybyte); });
}

} // namespace

Result<ModelRecord> parse_model(std::string_view text)
{
    TextScanner in(text);
    if (in.word() != "Tracova_MODEL_V")
        return Msg::NotModelFile;
    if (in.word() != "1.3")
        return Msg::ModelFileVersion;

    ModelRecord model;
    in.expect("modelname :");
    model.name = in.word();
    in.expect("modelflag :");
    model.modelflag = static_cast<std::uint16_t>(in.number(16));
    in.expect("seqevents :");
    model.seqevents = static_cast<std::uint8_t>(in.number_in(0, kMaxEvents));
    model.rates = read_rates(in);

    // Needed before the first index list, since it tells whether a second one follows each.
    const bool two_sets = (model.modelflag & kModelTwoListSets) != 0;
    model.setup_columns = read_index_lists(in, "setupindex", two_sets);
    model.state_columns = read_index_lists(in, "statelistindex", two_sets);
    model.timing_columns = read_index_lists(in, "timinglistindex", two_sets);
    model.wave_rows = read_index_lists(in, "waveindex", two_sets);
    in.expect("maxwaveindex :");
    model.maxwaveindex = static_cast<std::int16_t>(in.number());

    read_sample_layout(in, model);
    model.wave_groups = read_wave_groups(in, model.qtybyte);
    model.fields = read_field_definitions(in, model.qtybyte);
    // One check covers all the reads above, so a partly filled model never reaches the caller.
    if (!in.ok())
        return Msg::NotModelFile;
    return model;
}

Result<ModelRecord> read_model_file(std::string_view file_name)
{
    const auto text = read_file(find_file_ignoring_case(fmt::format("{}{}.mod", get_path(), file_name)));
    if (!text)
        return Msg::CannotOpenFile;
    Result<ModelRecord> model = parse_model(*text);
    // The text does not hold the file name, so it is added here; a parse error passes through
    // unchanged.
    if (model)
        model->file_name = file_name;
    return model;
}

} // namespace tracova
