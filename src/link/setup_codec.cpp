/*
 * Turns a setup into the packets the tracer takes, and reads the tracer's answer back into a
 * setup. encode_setup writes the general settings and then events, sequence and statistics program
 * by program; decode_setup takes these parts in the same order. Events come first in a program
 * because later references travel as positions in that event list. Where a writer calls
 * packet_splitting, the matching reader takes a delimiter, so the two must be changed together.
 */
#include "link/setup_codec.h"

#include "link/requests.h"
#include "records/model_catalogue.h"

#include <tuple>

namespace tracova {
namespace {

constexpr std::size_t kPoolChunk = 20;
constexpr std::uint8_t kClockProgramByte = 2;
constexpr unsigned kPeriodStep = 100;

constexpr std::array kPlanes{&EventRecord::value, &EventRecord::care, &EventRecord::range,
                             &EventRecord::negate};

/// The tracer keeps a state number in the high nibble, and the four flags in reverse order below it.
std::uint8_t reverse_nibble(unsigned nibble)
{
    // Bit 0 trades places with bit 3 and bit 1 with bit 2, so 0001 becomes 1000 and a second call
    // undoes the first. The masks drop the bits above, which lets flags_from_wire pass in a whole
    // byte.
    return static_cast<std::uint8_t>((nibble & 1) << 3 | (nibble & 2) << 1 | (nibble & 4) >> 1 |
                                     (nibble & 8) >> 3);
}

std::uint8_t flags_to_wire(std::uint8_t flags)
{
    // 0x13 has state 3 and flag bits 0001; they become 0x30 and 1000, so 0x38 goes out, and
    // flags_from_wire makes 0x13 of it again.
    return static_cast<std::uint8_t>(flags << 4 | reverse_nibble(flags >> 4));
}

std::uint8_t flags_from_wire(std::uint8_t wire)
{
    return static_cast<std::uint8_t>(wire >> 4 | reverse_nibble(wire) << 4);
}

/// The members of one program of a setup, `const` or not.
template <typename Setup>
auto program_of(Setup& setup, std::uint8_t program)
{
    // The tuple holds references, so what decode_setup assigns through it lands in the setup
    // itself. The plain members belong to the program named by program_select, which must
    // therefore be set before this call.
    return program == setup.program_select ? std::tie(setup.events, setup.seq, setup.stat)
                                           : std::tie(setup.events_other, setup.seq_other, setup.stat_other);
}

std::uint8_t program_count(const ModelRecord& model)
{
    return (model.modelflag & kModelTwoPrograms) != 0 ? 2 : 1;
}

// Writing

void write_byte(StreamWriter& out, auto value)
{
    // Keeps the low eight bits, so a last index of -1, an empty table, goes out as 255.
    out.u8(static_cast<std::uint8_t>(value));
}

void write_events(StreamWriter& out, const EventList& events, std::size_t plane_bytes)
{
    write_byte(out, events.size());
    for (const EventRecord& event : events) {
        out.c_string(event.name.substr(0, kMaxEventName));
        out.packet_splitting();
        for (const auto plane : kPlanes) {
            out.append(ByteView(event.*plane).first(plane_bytes));
            out.packet_splitting();
        }
    }
}

// Ids go out as their numbers in this event list; read_references needs the same list to turn them
// back.
void write_references(StreamWriter& out, std::span<const EventId> ids, const EventList& events)
{
    for (const EventId id : ids)
        write_byte(out, event_number(events, id));
}

void write_branch(StreamWriter& out, const SeqBranch& branch)
{
    out.u8(branch.next);
    for (const std::uint16_t word : branch.truth) {
        out.be(word);
        out.packet_splitting();
    }
    out.be(branch.expr);
    out.u8(flags_to_wire(branch.action));
    out.packet_splitting();
}

void write_pool(StreamWriter& out, const SeqData& seq)
{
    ByteReader pool(ByteView(seq.pool).first(seq.last_pool + 1));
    out.be(static_cast<std::int16_t>(seq.last_pool));
    // Rounds up: 45 bytes make (45 + 19) / 20 = 3 chunks of 20, 20 and 5. With last_pool at -1 the
    // count is 19 / 20 = 0 and the loop does not run.
    write_byte(out, (pool.remaining() + kPoolChunk - 1) / kPoolChunk);
    while (!pool.at_end()) {
        bp_pckt(out, pool.take(std::min(kPoolChunk, pool.remaining())));
        out.packet_splitting();
    }
}

void write_counters_and_timers(StreamWriter& out, const SeqData& seq)
{
    for (const std::int32_t count : seq.counts)
        out.be(count);
    out.packet_splitting();
    for (const std::int32_t delay : seq.delays)
        out.be(delay);
    out.packet_splitting();
    for (const DelayUnit unit : seq.delay_units)
        write_byte(out, unit);
    out.packet_splitting();
}

void write_program(StreamWriter& out, const SeqData& seq, const EventList& events)
{
    write_byte(out, seq.mode);
    out.be(seq.last_line);
    write_references(out, seq.slots, events);
    out.append(Bytes{seq.speed, static_cast<std::uint8_t>(seq.trigger_pos), seq.sampling});
    out.packet_splitting();

    write_byte(out, seq.last_branch);
    // last_branch is an index, not a count: 2 means that three branches follow.
    for (const SeqBranch& branch : std::span(seq.branches).first(seq.last_branch + 1))
        write_branch(out, branch);
    write_pool(out, seq);
    write_counters_and_timers(out, seq);

    out.u8(seq.halt_state);
    write_byte(out, seq.last_state);
    for (const SeqState& state : std::span(seq.states).first(seq.last_state + 1)) {
        out.u8(flags_to_wire(state.flags));
        write_branch(out, state.store);
        out.append(Bytes{state.kind, state.first_branch, state.last_branch});
        out.packet_splitting();
    }
}

void write_statistics(StreamWriter& out, const StatSettings& stat, const EventList& events)
{
    write_byte(out, stat.function);
    out.be(stat.flags);
    out.u8(stat.speed);
    out.u8(stat.pci_mode);
    out.be(stat.sample_k);
    out.u8(stat.seconds);
    write_references(out, stat.counted, events);
    out.packet_splitting();
}

// Reading. After a failure the stream gives zeros, so only the end result needs a test.

/// Takes a delimiter behind which the setup goes on.
void next_item(StreamReader& in)
{
    if (!in.check_dlm())
        in.fail(Msg::SetupCutShort);
}

/// The length of a table from the index of its last entry; 0, and a failure, when it has no such room.
std::size_t table_length(StreamReader& in, int last, int capacity)
{
    // An index of -1 stands for an empty table, so a capacity of 20 allows -1 to 19 and gives
    // lengths 0 to 20. The 0 returned after a failure keeps the callers' first(length) inside
    // their arrays.
    if (last >= -1 && last < capacity) {
        const int length = last + 1;
        return static_cast<std::size_t>(length);
    }
    in.fail(Msg::BadDelimiter);
    return 0;
}

EventList read_events(StreamReader& in, std::size_t plane_bytes)
{
    EventList events = eventlist_create(in.u8());
    if (events.empty())
        in.fail(Msg::BadDelimiter);
    for (EventRecord& event : events) {
        // Assigning a whole record puts the members other than id and name to their defaults, so
        // plane bytes past plane_bytes, which do not travel, hold a known value.
        event = {.id = event.id, .name = in.c_string().substr(0, kMaxEventName)};
        next_item(in);
        for (const auto plane : kPlanes) {
            in.read(std::span(event.*plane).first(plane_bytes));
            next_item(in);
        }
    }
    return events;
}

void read_references(StreamReader& in, std::span<EventId> ids, const EventList& events)
{
    for (EventId& id : ids)
        id = event_id_at(events, in.u8());
}

void read_branch(StreamReader& in, SeqBranch& branch)
{
    branch.next = in.u8();
    for (std::uint16_t& word : branch.truth) {
        in.read_be(word);
        next_item(in);
    }
    in.read_be(branch.expr);
    branch.action = flags_from_wire(in.u8());
    next_item(in);
}

void read_pool(StreamReader& in, SeqData& seq)
{
    seq.last_pool = in.be<std::int16_t>();
    table_length(in, seq.last_pool, kSeqPoolBytes);
    std::span<std::uint8_t> room = seq.pool;
    for (int chunks = in.u8(); chunks > 0; --chunks) {
        // A chunk brings its own length and must fit in the room the earlier ones left, so chunks
        // that add up to more than the pool fail the stream instead of running past its end.
        const std::size_t length = table_length(in, in.u8() - 1, static_cast<int>(room.size()));
        in.read(room.first(length));
        room = room.subspan(length);
        next_item(in);
    }
}

void read_counters_and_timers(StreamReader& in, SeqData& seq)
{
    for (std::int32_t& count : seq.counts)
        in.read_be(count);
    next_item(in);
    for (std::int32_t& delay : seq.delays)
        in.read_be(delay);
    next_item(in);
    for (DelayUnit& unit : seq.delay_units)
        unit = DelayUnit{in.u8()};
    next_item(in);
}

void read_program(StreamReader& in, SeqData& seq, const EventList& events)
{
    seq.mode = SeqMode{in.u8()};
    in.read_be(seq.last_line);
    read_references(in, seq.slots, events);
    seq.speed = in.u8();
    seq.trigger_pos = TriggerPosition{in.u8()};
    seq.sampling = in.u8();
    next_item(in);

    seq.last_branch = seq_last_index(in.u8());
    for (SeqBranch& branch : std::span(seq.branches).first(table_length(in, seq.last_branch, kSeqBranches)))
        read_branch(in, branch);
    read_pool(in, seq);
    read_counters_and_timers(in, seq);

    seq.halt_state = in.u8();
    seq.last_state = seq_last_index(in.u8());
    for (SeqState& state : std::span(seq.states).first(table_length(in, seq.last_state, kSeqStates))) {
        state.flags = flags_from_wire(in.u8());
        read_branch(in, state.store);
        state.kind = in.u8();
        state.first_branch = in.u8();
        state.last_branch = in.u8();
        next_item(in);
    }
    // is_sound judges the program only after a stream without failure, as the zeros that follow
    // one say nothing about what was sent.
    if (in.error() == Msg::None && !is_sound(seq))
        in.fail(Msg::BadDelimiter);
}

// Leaves the delimiter behind the statistics to decode_setup, which demands it between two
// programs but not at the end.
void read_statistics(StreamReader& in, StatSettings& stat, const EventList& events)
{
    stat.function = StatFunction{in.u8()};
    in.read_be(stat.flags);
    stat.speed = in.u8();
    stat.pci_mode = in.u8();
    in.read_be(stat.sample_k);
    stat.seconds = in.u8();
    read_references(in, stat.counted, events);
}

void read_settings(StreamReader& in, SetupRecord& setup)
{
    setup.name = in.c_string();
    setup.max_events = in.u8();
    in.read_be(setup.duration_filter);
    setup.duration_less = in.u8() != 0;
    next_item(in);
    in.read_be(setup.options);
    in.read_be(setup.latency);
    in.read_be(setup.clock_word);
    in.read_be(setup.clock_hz);
    const unsigned period = setup.clock_word & 0xFFFF;
    // Rounds to the nearest 100: 12549 gives 12500 and 12550 gives 12600. The largest 16-bit
    // period, 65535, gives 65500, so the cast loses nothing.
    setup.clock_period = static_cast<std::uint16_t>((period + kPeriodStep / 2) / kPeriodStep * kPeriodStep);
}

} // namespace

std::vector<Bytes> encode_setup(const SetupRecord& setup, const ModelRecord& model, std::uint32_t options)
{
    const auto plane_bytes =
        static_cast<std::size_t>(model.samplewidth - (is_vsb_state_model(model.id) ? 1 : 0));
    StreamWriter out;
    out.c_string(setup.name);
    out.u8(setup.max_events);
    out.be(setup.duration_filter);
    out.u8(setup.duration_less);
    out.packet_splitting();
    out.be(options);
    out.be(setup.latency);
    out.be(setup.clock_word);
    write_byte(out, plane_bytes);
    out.u8(setup.program_select == kTransferProgram ? 0 : kClockProgramByte);
    for (std::uint8_t program = kTransferProgram; program < program_count(model); ++program) {
        const auto [events, seq, stat] = program_of(setup, program);
        write_events(out, events, plane_bytes);
        write_program(out, seq, events);
        if (model_info(model.id).bus_kind != BusKind::Timing)
            write_statistics(out, stat, events);
    }
    return out.packets();
}

Msg decode_setup(StreamReader& in, const ModelRecord& model, SetupRecord& setup)
{
    read_settings(in, setup);
    const std::size_t plane_bytes = table_length(in, in.u8() - 1, kPlaneBytes);
    // Any byte but 0 asks for the clock program, but a model with one program stays on the
    // transfer program.
    const std::uint8_t active = in.u8() != 0 && program_count(model) > 1 ? kClockProgram : kTransferProgram;
    // Column lists are not in the stream. The plain list goes with the active program, so when the
    // answer makes the other program active the two lists change places. This must come before
    // program_of, which goes by program_select.
    if (std::exchange(setup.program_select, active) != active)
        std::swap(setup.columns, setup.columns_other);
    for (std::uint8_t program = kTransferProgram; program < program_count(model); ++program) {
        if (program != kTransferProgram)
            next_item(in);
        auto [events, seq, stat] = program_of(setup, program);
        events = read_events(in, plane_bytes);
        read_program(in, seq, events);
        read_statistics(in, stat, events);
    }
    in.check_dlm();
    return in.error();
}

} // namespace tracova
