/*
 * Turns a buffer of samples into the vectors that list and waveform windows draw from. Both entry
 * points test the model first, then let one shared step reset the window's display data and fill
 * in line numbers, byte lanes and times, and last add their own part: columns for a list, signals
 * and bus rows for a waveform. Lanes and fields hold one entry per sample, while signals are
 * stored as run lengths. The result belongs to the hub.
 */
#include "tracedata/display_builder.h"

#include "records/sample_time.h"
#include "records/search_state.h"
#include "records/trace_info.h"
#include "tracedata/store_qualifiers.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr TimeTag kLargestTag = 0xFFFF;
/// The bits of a tag that an 8-bit mantissa leaves to other signals.
constexpr TimeTag kSpareTagBits = 0x000F;

using Samples = std::span<const Sample>;

/// One value for each sample.
template <typename Get>
auto each_sample(Samples samples, Get get)
{
    std::vector<decltype(get(Sample()))> values(samples.size());
    std::ranges::transform(samples, values.begin(), get);
    return values;
}

std::vector<ByteLane> make_lanes(const ByteMap& map, Samples samples)
{
    std::vector<ByteLane> lanes;
    lanes.reserve(map.positions.size());
    for (const int position : map.positions)
        lanes.push_back(each_sample(samples, [position](const Sample& sample) { return sample[position]; }));
    return lanes;
}

std::vector<std::uint32_t> field_values(const FieldDef& field, Samples samples)
{
    return each_sample(samples, [&](const Sample& sample) { return field_value(field, sample); });
}

/// Samples taken on a fixed clock carry no time of their own, so dropping some loses the time.
bool times_are_lost(const TraceInfo& trace)
{
    if (trace.model->id == ModelId::Pci)
        return false;
    return trace.model->id == ModelId::Pci752 ? isStoreQ66MHz(*trace.setup) : AsynchStoreQ(*trace.setup);
}

// The first relative time is measured from the buffer's previous time, so a window that starts
// inside a trace still has an interval in its first row.
void make_times(DisplayData& data, const TraceInfo& trace, const SampleBuffer& buffer)
{
    const ModelRecord& model = *trace.model;
    const std::uint16_t lost = times_are_lost(trace) ? kTimeInvalid : 0;
    // Where a model other than PCI has a sync field, the largest tag counts only in samples with
    // that bit set; without the field it counts in every sample.
    const std::optional<int> sync_bit = is_pci_model(model.id) ? std::nullopt : find_field_bit(model, "sync");
    const TimeTag ignored_bits = trace.mantissa ? 0 : kSpareTagBits;

    TimeValue previous = buffer.previous_time;
    for (const Sample& sample : buffer.samples) {
        TimeValue absolute = read_absolute_time(model, sample);
        TimeValue relative = sub_time(absolute, previous);
        previous = absolute;

        // A range flag left by the subtraction is dropped, because the raw tag decides it below.
        // Without a mantissa the low four bits are forced to one first, so 0xFFF3 becomes 0xFFFF
        // and counts as beyond range; with one, only 0xFFFF itself does.
        relative.flags = (relative.flags & ~kTimeBeyondRange) | lost;
        const bool tagged = !sync_bit || sample_bit(sample, *sync_bit);
        if (tagged && (sample_time_tag(model, sample) | ignored_bits) == kLargestTag)
            relative.flags |= kTimeBeyondRange;
        absolute.flags |= lost;
        data.absolute_times.push_back(absolute);
        data.relative_times.push_back(relative);
    }
}

// The hub's trace and model must be set, as both are dereferenced untested. The reset has to come
// before the rest because line numbers and times are appended.
DisplayData& make_display_common(WindowHub& hub, const SampleBuffer& buffer)
{
    const TraceInfo& trace = *hub.trace;
    const ModelRecord& model = *trace.model;
    DisplayData& data = display_data_of(hub);
    reset_display_data(data);

    data.first = buffer.first;
    data.count = static_cast<int>(buffer.samples.size());
    for (const std::uint32_t number : buffer.numbers)
        data.line_numbers.push_back(line_of_sample(trace, number));
    data.address_lanes = make_lanes(model.address, buffer.samples);
    data.data_lanes = make_lanes(model.data, buffer.samples);
    data.adda_lanes = make_lanes(model.adda, buffer.samples);
    if (!model.reltime.empty())
        make_times(data, trace, buffer);
    return data;
}

std::vector<ListColumn> make_list_columns(const ModelRecord& model, Samples samples)
{
    std::vector<ListColumn> columns;
    columns.reserve(model.fields.size());
    for (const FieldDef& field : model.fields)
        columns.push_back({field.name, static_cast<int>(field.bits.size()), field_values(field, samples)});
    return columns;
}

// Gives the lengths of the stretches of equal level: 0 0 1 1 1 0 becomes 2, 3, 1. The lengths add
// up to the number of samples but don't tell the level, so the signal also stores whether it
// starts low.
std::vector<int> make_bit_runs(Samples samples, int bit)
{
    std::vector<int> runs;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i == 0 || sample_bit(samples[i], bit) != sample_bit(samples[i - 1], bit))
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

std::vector<WaveSignal> make_wave_signals(const ModelRecord& model, Samples samples)
{
    std::vector<WaveSignal> signals;
    for (const WaveGroup& group : model.wave_groups) {
        for (int place = 0; place < 8; ++place) {
            if (group.names[place].empty())
                continue;
            // Bits are numbered through the whole sample: position 2 and place 3 give bit 19.
            const int bit = group.position * 8 + place;
            signals.push_back({
                .name = group.names[place],
                .flags = group.active_low >> place & 1 ? kFieldActiveLow : 0,
                .starts_low = !samples.empty() && !sample_bit(samples.front(), bit),
                .runs = make_bit_runs(samples, bit),
            });
        }
    }
    return signals;
}

std::vector<BusRow> make_bus_rows(const ModelRecord& model, Samples samples)
{
    std::vector<BusRow> rows;
    for (const FieldDef& field : model.fields) {
        if (field.kind == 1)
            rows.push_back({field.name, field.flags, static_cast<int>(field.bits.size()),
                            field_values(field, samples), field.values});
    }
    return rows;
}

} // namespace

Msg make_listdata(WindowHub& hub, const SampleBuffer& buffer)
{
    if (!hub.trace->model)
        return Msg::BadModel;
    // Tested before the display data is touched, so the window keeps its old rows. A waveform
    // accepts an empty buffer and gets signals without runs.
    if (buffer.samples.empty())
        return hub.search && hub.search->extract_on ? Msg::NothingExtracted : Msg::NoSamples;
    make_display_common(hub, buffer).columns = make_list_columns(*hub.trace->model, buffer.samples);
    return Msg::None;
}

Msg make_wavedata(WindowHub& hub, const SampleBuffer& buffer)
{
    if (!hub.trace->model)
        return Msg::BadModel;
    DisplayData& data = make_display_common(hub, buffer);
    data.wave_signals = make_wave_signals(*hub.trace->model, buffer.samples);
    data.bus_rows = make_bus_rows(*hub.trace->model, buffer.samples);
    return Msg::None;
}

DisplayData& display_data_of(WindowHub& hub)
{
    if (!hub.data)
        hub.data = std::make_unique<DisplayData>();
    return *hub.data;
}

} // namespace tracova
