/*
 * Finds edges on a waveform by searching for a pattern made from the levels that the selected rows
 * have now. The menu commands go through search_edge, which reports failures, to move_to_edge,
 * which loads the reference sample if needed, has edge_pattern turn its levels into an EventRecord
 * and puts that into the window's search state. The search flags are on just for one
 * wave_scrolltrace call and are cleared before the window is scrolled again.
 */
#include "display/search/edge_search.h"

#include "display/trace_view.h"
#include "display/wave/wave_paging.h"
#include "grid/selection.h"
#include "platform/toolkit/menus.h"
#include "records/search_state.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "tracer/cut_off.h"

namespace tracova {

namespace {

constexpr MenuId kEdgeOptionMenu{2088};
constexpr int kPlaneBits = 8 * kPlaneBytes;

// Care and value are set together, so a low level is watched as well as a high one. Bits from
// kPlaneBits up have no place in the planes and are dropped here, so callers may pass them.
void watch_bit(EventRecord& pattern, int bit, bool level)
{
    if (bit >= kPlaneBits)
        return;
    set_sample_bit(pattern.care, bit, true);
    set_sample_bit(pattern.value, bit, level);
}

/// The bit as it was sampled, whether or not the signal is shown inverted.
bool raw_level(const WaveSignal& signal, int index)
{
    // The runs are lengths of alternating levels. With starts_low and runs {3, 2}, index 4 passes
    // the first run, leaving 1 and a high level, and 1 lies inside the second run, so the sample
    // is high.
    bool level = !signal.starts_low;
    for (const int run : signal.runs) {
        if (index < run)
            break;
        index -= run;
        level = !level;
    }
    return level;
}

// The place of a bit in the result is the row code of its signal, so the order must stay that of
// the groups. Unnamed bits take no code: a group at position 2 with names "A", "" and "C" gives 16
// and 18.
std::vector<int> signal_bits(const ModelRecord& model)
{
    std::vector<int> bits;
    for (const WaveGroup& group : model.wave_groups) {
        for (int bit = 0; bit < std::ssize(group.names); ++bit) {
            if (!group.names[bit].empty())
                bits.push_back(8 * group.position + bit);
        }
    }
    return bits;
}

// The field lists its bits from the lowest up: a value of 6 on three bits watches low, high, high.
// A row whose name matches no field adds nothing.
void watch_bus(EventRecord& pattern, const ModelRecord& model, const BusRow& row, int index)
{
    const FieldDef* field = find_field(model, row.name);
    std::uint32_t value = row.values[index];
    for (const int bit : field ? field->bits : std::vector<int>{}) {
        watch_bit(pattern, bit, value & 1);
        value >>= 1;
    }
}

// Lane n belongs to position n of the map, and a surplus on either side is left out. A byte of 5
// at position 3 sets bits 24 and 26 high and the other six of 24 to 31 low.
void watch_bytes(EventRecord& pattern, const ByteMap& map, std::span<const ByteLane> lanes, int index)
{
    for (std::size_t lane = 0; lane < std::min(lanes.size(), map.positions.size()); ++lane) {
        for (int bit = 0; bit < 8; ++bit)
            watch_bit(pattern, 8 * map.positions[lane] + bit, lanes[lane][index] >> bit & 1);
    }
}

Msg move_to_edge(Window& window, WindowHub& hub, SearchDirection direction)
{
    const SampleNo x = hub.grid->markers.x;
    std::vector<IndexCode> rows;
    for (const int row : selected_rows(*grid_of(window)))
        rows.push_back(indexlist_find(hub.data->wave_rows, Side::Right, row));

    // Going back, an edge right at X has been seen already.
    const SampleNo reference = direction == SearchDirection::Forward ? x : x - 1;
    if (reference < hub.trace->first)
        return Msg::NotFound;
    // The levels can be read just from loaded samples. Going back with X on the first loaded
    // sample, the reference lies one before them and has to be fetched.
    if (!loaded_samples(*hub.data).contains(reference)) {
        const int count = std::max(hub.data->count, 2);
        const Msg error = load_samples(window, get_firstsampletoload(*hub.trace, x, count), count);
        if (error != Msg::None)
            return error;
    }

    if (!hub.search)
        hub.search = std::make_unique<SearchState>();
    SearchState& state = *hub.search;
    // The index counts from the first loaded sample, so it is worked out after the load, which may
    // move that: reference 105 with data from 100 gives 5.
    state.search_pattern =
        edge_pattern(rows, *hub.trace->model, *hub.data, static_cast<int>(reference - hub.data->first));
    // If no selected row adds a bit to the pattern, both flags stay off and the scroll below runs
    // without a search.
    state.search_on = state.running = !pattern_is_empty(state.search_pattern);
    state.direction = direction;
    state.position = x;
    const Msg result = wave_scrolltrace(window, x);
    // Must come before the scroll back to X, which would otherwise start searching again.
    state.search_on = state.running = false;
    state.direction = SearchDirection::Forward;
    if (result == Msg::NotFound || result == Msg::Cancelled)
        // Back where the search began; the search's failure is the one to tell.
        ignore(wave_scrolltrace(window, x));
    return result;
}

void search_edge(Window* window, SearchDirection direction)
{
    const Result<WindowHub*> hub = hub_of_kind(window, {WindowKind::Waveform});
    const Msg result = hub ? move_to_edge(*window, **hub, direction) : hub.error();
    const bool on_tracer = hub && (*hub)->trace->name == kTracerSource;
    show_failure(result == Msg::NotFound ? Msg::EdgeNotFound
                                         : cut_off_message(TracerWork::Search, result, on_tracer));
}

// Relies on the menu items having the same numbers, from 1, as the values of EdgeOption.
void edgeoptionmenu_adjuststate(EdgeOption option)
{
    for (int item = 1; item <= MENU_ItemCount(kEdgeOptionMenu); ++item)
        MENU_SetItemCheck(kEdgeOptionMenu, item, item == static_cast<int>(option));
}

} // namespace

// A byte map is looked for first, then codes below the number of named bits are single signals,
// and field codes after them are bus rows: with 20 named bits, code 3 is a signal and code 22 is
// bus row 2. Other codes are passed over.
EventRecord edge_pattern(std::span<const IndexCode> rows, const ModelRecord& model, const DisplayData& data,
                         int index)
{
    EventRecord pattern;
    const std::vector<int> bits = signal_bits(model);
    for (const IndexCode code : rows) {
        if (const ByteMap* map = byte_map_of(model, code)) {
            watch_bytes(pattern, *map, lanes_of(data, code), index);
        } else if (code < bits.size()) {
            watch_bit(pattern, bits[code], raw_level(data.wave_signals[code], index));
            // The negate plane is written directly, so it needs the limit that watch_bit applies
            // for itself.
            if (bits[code] < kPlaneBits)
                set_sample_bit(pattern.negate, bits[code], true);
        } else if (is_field_code(code) && code - bits.size() < data.bus_rows.size()) {
            watch_bus(pattern, model, data.bus_rows[code - bits.size()], index);
        }
    }
    return pattern;
}

void nextedgesearch_fnc(const MenuCall& call)
{
    search_edge(call.window, SearchDirection::Forward);
}

void prevedgesearch_fnc(const MenuCall& call)
{
    search_edge(call.window, SearchDirection::Backward);
}

void edgeoptionmenu_itemproc(const MenuCall& call)
{
    const WindowHub* hub = hub_of(call.window);
    if (!hub)
        return show_msg(Msg::NoWindowData, MessageKind::Box);
    if (!hub->search)
        return;
    if (call.opening())
        edgeoptionmenu_adjuststate(hub->search->edge_option);
    else
        hub->search->edge_option = static_cast<EdgeOption>(call.item);
}

} // namespace tracova
