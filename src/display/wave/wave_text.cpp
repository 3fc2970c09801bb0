/*
 * Supplies what a row of the waveform shows: its name, the lengths of its stretches of equal value
 * and the text of a value. A row's code selects one of three sources, tried in the same order by
 * the runs and the decoders: a signal stored as run lengths, a bus with a value for each sample,
 * or the byte lanes of an address or data row. Indexes count from the first loaded sample, while
 * sample numbers are absolute. Decoders keep references into the hub and its data, so they must
 * not outlive them.
 */
#include "display/wave/wave_text.h"

#include "display/value_text.h"
#include "display/wave/ruler.h"
#include "grid/index_lists.h"
#include "platform/system/text.h"
#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "tracedata/decode/decode.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

/// The bytes of an address, data or address/data row.
struct ByteRow {
    std::span<const ByteLane> lanes;
    std::uint64_t mask = ~std::uint64_t{0};

    std::uint64_t value(int index) const
    {
        std::uint64_t bytes = 0;
        for (const ByteLane& lane : lanes)
            bytes = bytes << 8 | lane[static_cast<std::size_t>(index)];
        return bytes & mask;
    }
};

ByteRow byte_row(const WindowHub& hub, IndexCode code)
{
    constexpr std::size_t kAddressBytes = 4;
    ByteRow row{lanes_of(*hub.data, code)};
    // One lane without samples makes the row count as having no bytes, so value never reads an
    // empty lane.
    if (std::ranges::any_of(row.lanes, &ByteLane::empty))
        return {};
    // VMEbus has no address line for bit 0, so it is cleared from a full address: 1001 becomes
    // 1000 in hexadecimal. As the mask is applied in value, a change in that bit starts no new run
    // either.
    if (code == kCodeAddress && row.lanes.size() == kAddressBytes &&
        is_vme_timing_model(hub.trace->model->id))
        row.mask = ~std::uint64_t{1};
    return row;
}

std::vector<std::string_view> row_names(const ModelRecord& model)
{
    // The position in this list is the row code that names are looked up by, so skipping an empty
    // name or a field of kind 0 shifts the codes after it. The views point into the model.
    std::vector<std::string_view> names;
    for (const WaveGroup& group : model.wave_groups) {
        for (const std::string& name : group.names) {
            if (!name.empty())
                names.push_back(name);
        }
    }
    for (const FieldDef& field : model.fields) {
        if (field.kind != 0)
            names.push_back(field.name);
    }
    return names;
}

template <typename ValueAt>
std::vector<int> runs_of_values(int index, int count, ValueAt value_at)
{
    std::vector<int> runs;
    for (int i = index; i < index + count; ++i) {
        // The first sample opens a run without a look at the one before it. The values 5, 5, 7, 7,
        // 7 give runs of 2 and 3.
        if (i == index || value_at(i) != value_at(i - 1))
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

std::vector<int> runs_of_signal(const WaveSignal& signal, int index, int count)
{
    std::vector<int> runs;
    int start = 0;
    for (const int length : signal.runs) {
        if (start >= index + count)
            break;
        // Cuts the runs to the wanted stretch: runs of 4, 3 and 5 with index 2 and count 6 give 2,
        // 3 and 1, which add up to 6 again.
        if (start + length > index)
            runs.push_back(std::min(start + length, index + count) - std::max(start, index));
        start += length;
    }
    return runs;
}

} // namespace

std::vector<std::string> get_waveheader_arraystrpool(const WindowHub& hub)
{
    const ModelRecord& model = *hub.trace->model;
    const std::vector<std::string_view> pool = row_names(model);
    std::vector<std::string> names;
    for (const IndexNode row : indexlist_side(hub.data->wave_rows, Side::Right)) {
        if (const ByteMap* map = byte_map_of(model, row.code))
            names.push_back(map->name);
        else
            names.emplace_back(row.code < pool.size() ? pool[row.code] : "");
    }
    return names;
}

const WaveSignal* signal_of_row(const DisplayData& data, IndexCode code)
{
    return is_field_code(code) && code < data.wave_signals.size() ? &data.wave_signals[code] : nullptr;
}

const BusRow* bus_of_row(const DisplayData& data, IndexCode code)
{
    if (!is_field_code(code) || code < data.wave_signals.size())
        return nullptr;
    // Bus codes follow on from the signals: with 10 signals, code 12 is the bus row at index 2.
    const std::size_t number = code - data.wave_signals.size();
    return number < data.bus_rows.size() ? &data.bus_rows[number] : nullptr;
}

bool get_wavevalue(const WindowHub& hub, SampleNo sample, IndexCode signal)
{
    const WaveSignal* wave = signal_of_row(*hub.data, signal);
    if (!wave)
        return false;
    // The level of the first run, inverted for an active-low signal.
    bool high = wave->starts_low == ((wave->flags & kFieldActiveLow) != 0);
    SampleNo run_end = hub.data->first;
    // The level flips at the end of a run. With samples from 100 on, runs of 4, 3 and 5 and a low
    // start, sample 105 lies past 104 but before 107, so it is high. The last run is not tested,
    // so later samples keep its level.
    for (std::size_t run = 0; run + 1 < wave->runs.size(); ++run) {
        run_end += wave->runs[run];
        if (run_end > sample)
            break;
        high = !high;
    }
    return high;
}

std::vector<int> wave_row_runs(const WindowHub& hub, IndexCode code, int index, int count)
{
    if (const WaveSignal* signal = signal_of_row(*hub.data, code))
        return runs_of_signal(*signal, index, count);
    if (const BusRow* bus = bus_of_row(*hub.data, code))
        return runs_of_values(index, count, [&](int i) { return bus->values[static_cast<std::size_t>(i)]; });
    const ByteRow bytes = byte_row(hub, code);
    if (bytes.lanes.empty())
        return {};
    return runs_of_values(index, count, [&](int i) { return bytes.value(i); });
}

RowDecoder wave_decode(const WindowHub& hub, IndexCode signal)
{
    return [&hub, signal](int index) {
        return get_wavevalue(hub, SampleNo{hub.data->first} + index, signal) ? "1" : "0";
    };
}

RowDecoder rwave_decode(const WindowHub& hub, const BusRow& bus)
{
    const bool by_name = (bus.flags & kFieldWaveValueNames) != 0;
    if (by_name && (bus.flags & kFieldSpecial)) {
        const FieldDef* field = find_field(*hub.trace->model, bus.name);
        const auto special = field ? special_decode(hub, *field, true) : std::nullopt;
        // The texts are moved into the decoder, so they are decoded once and not for each sample.
        // A failed decode or an index past the end gives an empty text.
        return [texts = special.value_or(ColumnText{})](int index) {
            return index < std::ssize(texts.cells)
                       ? std::string(trimmed(texts.cells[static_cast<std::size_t>(index)]))
                       : std::string();
        };
    }
    // Names are used when the field asks for them, or when it asks for neither hexadecimal nor
    // binary digits. A value without a name then shows as empty.
    const bool named = !bus.value_names.empty() && (by_name || (bus.flags & (kFieldHex | kFieldBinary)) == 0);
    return [&bus, named](int index) {
        const std::uint32_t value = bus.values[static_cast<std::size_t>(index)];
        if (!named)
            return value_digits(value, bus.bit_count, bus.flags);
        const ValueName* name = find_display_name(bus.value_names, value);
        return name ? name->name : std::string();
    };
}

RowDecoder wave_row_decoder(const WindowHub& hub, IndexCode code)
{
    if (signal_of_row(*hub.data, code))
        return wave_decode(hub, code);
    if (const BusRow* bus = bus_of_row(*hub.data, code))
        return rwave_decode(hub, *bus);
    return [bytes = byte_row(hub, code)](int index) {
        // Padded to two digits a lane, so two lanes holding 1A in hexadecimal show as 001A.
        return bytes.lanes.empty() ? "" : fmt::format("{:0{}X}", bytes.value(index), 2 * bytes.lanes.size());
    };
}

std::optional<TimeValue> sample_abstime(const WindowHub& hub, SampleNo sample)
{
    const std::vector<TimeValue>& times = hub.data->absolute_times;
    if (!times.empty()) {
        // A sample before the first loaded one wraps to a huge index and so fails the same range
        // test. It gives an invalid time, whereas no value at all means that the trace has no
        // times to show.
        const auto index = static_cast<std::size_t>(sample - hub.data->first);
        return index < times.size() ? times[index] : TimeValue{.flags = kTimeInvalid};
    }

    const TraceInfo& trace = *hub.trace;
    if (model_info(trace.model->id).bus_kind != BusKind::Timing)
        return std::nullopt;
    const std::int64_t period =
        is_pci_timing_model(trace.model->id) ? trace.setup->clock_period : kTimingBoardPeriod;
    // Timing samples are evenly spaced, so time follows from the distance to the reference: 3
    // samples before it at 10000 picoseconds each is -30000.
    return time_from_picoseconds((sample - reference_sample(trace)) * period);
}

std::string position_text(const TraceInfo& trace, SampleNo sample)
{
    const SampleNo line = sample - reference_sample(trace);
    if (line != 0)
        return std::to_string(line);
    return trace.trigger == kNoTrigger ? "HALT" : "TRIG";
}

} // namespace tracova
