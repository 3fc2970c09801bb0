/*
 * Collects the samples of a run and turns them into a trace with time tags. store() keeps the
 * newest samples up to the depth, mark_trigger() makes the latest one the trigger, and room() then
 * counts down to the end of the trace. read_out() works on copies: it writes the tags, adds up the
 * intervals as the program will decode them, and moves the zero of time to the trigger.
 */
#include "simulator/acquisition/trace_memory.h"

#include <limits>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

constexpr BusTime kTagOffset = 50ns;
constexpr BusTime kQmexTagOffset = 70ns;
constexpr std::array<int, 16> kTagShifts{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 19, 22, 26};

/// Each exponent's range of ticks begins where that of the one before ends.
std::uint16_t encode_time_tag(std::int64_t ticks, bool long_mantissa)
{
    // With a long mantissa, 5000 ticks pass the 4096 steps of exponent 0; the other 904 are halved
    // under exponent 1 to 452, giving 0x11C4. With a short one, 300 ticks leave 44, and the
    // mantissa 22 lands above the four shared bits: 0x1160.
    const std::int64_t steps = long_mantissa ? 4096 : 256;
    std::size_t exponent = 0;
    while (exponent + 1 < kTagShifts.size() && ticks >= steps << kTagShifts[exponent])
        ticks -= steps << kTagShifts[exponent++];
    // An interval beyond the last range gets the largest mantissa instead of spilling into the
    // exponent.
    const std::int64_t mantissa = std::min(ticks >> kTagShifts[exponent], steps - 1);
    return static_cast<std::uint16_t>(exponent << 12 |
                                      static_cast<std::size_t>(long_mantissa ? mantissa : mantissa << 4));
}

/// Writes into samples how long after their predecessors they were taken.
struct TagWriter {
    const ModelRecord& model;
    bool long_mantissa;
    BusTime tick;
    BusTime period; ///< What the program assumes between samples without a tag.
    bool pci = is_pci_model(model.id);
    // Members are initialized in the order of declaration, so this must follow pci and tick and
    // precede scale.
    BusTime offset = pci ? tick : is_q_model(model.id) ? kQmexTagOffset : kTagOffset;
    TimeTagScale scale = make_time_tag_scale(static_cast<std::uint16_t>(tick.count()), long_mantissa,
                                             static_cast<std::uint32_t>(offset.count()));
    Signal tag{bits_of(model.reltime)};
    Signal tag_valid{model, "tagnval"};
    Signal sync{model, "sync"};
};

/// Gives the interval that the program will read from the sample.
BusTime write_tag(const TagWriter& writer, Sample& sample, const TraceMemory::Entry& entry)
{
    // With a short mantissa the tag's last four bits are inputs.
    constexpr unsigned kSharedBits = 0xF;
    if (!writer.pci)
        writer.sync.set(sample, !entry.clocked);
    if (!writer.tag || (entry.clocked && !writer.pci))
        return writer.period;
    // Half a tick is added to round to the nearest: with an offset of 50 ns and a tick of 60 ns,
    // 200 ns become (150 + 30) / 60 = 3 ticks. Intervals shorter than the offset count as zero.
    const std::int64_t ticks =
        std::max(entry.interval - writer.offset + writer.tick / 2, BusTime{}) / writer.tick;
    const std::uint16_t tag = encode_time_tag(ticks, writer.long_mantissa);
    writer.tag.set(sample, writer.long_mantissa ? tag : tag | (writer.tag.get(sample) & kSharedBits));
    writer.tag_valid.set(sample, 1);
    return BusTime{time_to_picoseconds(get_time_tag(writer.scale, tag, writer.long_mantissa))};
}

std::size_t samples_before_trigger(std::size_t depth, TriggerPosition position)
{
    switch (position) {
    case TriggerPosition::Quarter: return depth / 4;
    case TriggerPosition::Middle: return depth / 2;
    case TriggerPosition::ThreeQuarters: return depth * 3 / 4;
    case TriggerPosition::End: return depth - 1;
    default: return 0;
    }
}

} // namespace

TraceMemory make_trace_memory(std::size_t depth, TriggerPosition position)
{
    // The trigger takes a place itself: at depth 1024, Quarter gives 256 samples before it and
    // 1024 - 1 - 256 = 767 after. The depth must be at least 1.
    return {depth, depth - 1 - samples_before_trigger(depth, position)};
}

void store(TraceMemory& memory, const Sample& sample, BusTime now, bool clocked)
{
    if (memory.entries.size() == memory.depth)
        memory.entries.pop_front();
    memory.entries.push_back({sample, now - memory.last_stored_at, clocked});
    memory.last_stored_at = now;
    if (memory.since_trigger)
        ++*memory.since_trigger;
}

// Must follow store() for the same sample, or the trigger would be counted among the samples after
// it.
void mark_trigger(TraceMemory& memory)
{
    memory.since_trigger = 0;
}

std::size_t room(const TraceMemory& memory)
{
    // The difference is unsigned, so callers must not store more than this allows.
    return memory.since_trigger ? memory.after_trigger - *memory.since_trigger
                                : std::numeric_limits<std::size_t>::max();
}

Trace read_out(const TraceMemory& memory, const Board& board, const Target& target, const Setup& setup)
{
    const bool has_extended_tags = is_vme_state_model(target.id) || is_vsb_state_model(target.id);
    Trace trace{.setup = setup, .long_mantissa = has_extended_tags && target.options.extended_tags};
    const TagWriter writer{*target.model, trace.long_mantissa, clock_period(board, target),
                           sample_period(board, target, setup.active().sequence.speed)};
    trace.samples.reserve(memory.entries.size());
    trace.times.reserve(memory.entries.size());
    BusTime time{};
    for (const TraceMemory::Entry& entry : memory.entries) {
        time += write_tag(writer, trace.samples.emplace_back(entry.sample), entry);
        trace.times.push_back(time);
    }
    if (memory.since_trigger)
        trace.trigger = trace.samples.size() - 1 - *memory.since_trigger;
    // Without a trigger the last sample becomes zero and the earlier times count back from it.
    const BusTime origin = trace.trigger ? trace.times[*trace.trigger] : time;
    for (BusTime& each : trace.times)
        each -= origin;
    return trace;
}

} // namespace tracova::sim
