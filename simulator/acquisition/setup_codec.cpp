/*
 * Turns the stream of a setup into a Setup and back. The order of calls is the layout of the
 * stream, so a change to a reading function needs the same change in its writing twin. The
 * SetupForm tells what the stream itself does not: how many programs to read, and whether a clock
 * rate and statistics are there. A failed check mostly does not stop the reading but clears a flag
 * in the reader, which read_setup tests before it hands out the result.
 */
#include "simulator/acquisition/setup_codec.h"

#include "simulator/wire/stream.h"

namespace tracova::sim {

namespace {

constexpr std::size_t kLongestName = 32;
constexpr std::size_t kMostBranches = 64;
constexpr std::size_t kMostPoolBytes = 512;
constexpr std::size_t kPoolChunk = 20;
// A branch target has four bits, so 16 states are the most it can reach.
constexpr std::size_t kMostStates = 16;
constexpr std::uint8_t kClockProgram = 2;

/// Four flags below a number: the form of branch actions and state flags.
std::uint8_t pack(std::uint8_t number, bool bit3, bool bit2, bool bit1, bool bit0)
{
    // Number 3 with bit3 and bit1 set gives 0x3A. The number has to be below 16, since the cast
    // cuts off higher bits.
    return static_cast<std::uint8_t>(number << 4 | bit3 << 3 | bit2 << 2 | bit1 << 1 | bit0);
}

void unpack(std::uint8_t byte, std::uint8_t& number, bool& bit3, bool& bit2, bool& bit1, bool& bit0)
{
    number = byte >> 4;
    bit3 = byte & 8;
    bit2 = byte & 4;
    bit1 = byte & 2;
    bit0 = byte & 1;
}

// Reading

struct SetupReader : ByteReader {
    using ByteReader::ByteReader;

    void require(bool condition) { sound = sound && condition; }

    void delimiter()
    {
        const std::uint8_t byte = u8();
        // The mark for the end of the stream is accepted only as the very last byte.
        require(byte == kMoreItems || byte == kMorePackets || (byte == kEndOfStream && at_end()));
    }

    std::string name()
    {
        std::string text = c_string();
        require(text.size() <= kLongestName);
        return text;
    }

    /// The length of a table given by its last index, where all ones is -1.
    template <typename Index>
    std::size_t length(std::size_t most)
    {
        // The sum is an int, so the cast is what turns 0xFF + 1 into 0 for an empty table.
        const auto count = static_cast<Index>(be<Index>() + 1);
        require(count <= most);
        // After a failure here or earlier the length is 0, so callers do not make room for a table
        // that cannot be read.
        return sound ? count : 0;
    }

    bool sound = true;
};

Event read_event(SetupReader& in, std::size_t plane_bytes)
{
    Event event{in.name()};
    in.delimiter();
    for (Sample* plane : {&event.value, &event.care, &event.range, &event.negate}) {
        // Lanes from `plane_bytes` on stay zero, so `care` leaves them out of a match.
        in.read(std::span(*plane).first(plane_bytes));
        in.delimiter();
    }
    return event;
}

void read_branch(SetupReader& in, Branch& branch)
{
    // `next` has no delimiter of its own and shares an item with the first truth word, just as the
    // expression shares one with the action byte.
    branch.next = in.u8();
    for (std::uint16_t& word : branch.truth) {
        in.read_be(word);
        in.delimiter();
    }
    in.read_be(branch.expression);
    unpack(in.u8(), branch.target, branch.implicit, branch.trigger, branch.halt, branch.jump);
    in.delimiter();
}

Bytes read_pool(SetupReader& in)
{
    const std::size_t size = in.length<std::uint16_t>(kMostPoolBytes);
    ByteWriter pool;
    // The chunks may differ in size, but together they must have the length given first.
    for (int chunks = in.u8(); chunks > 0; --chunks) {
        pool.append(in.take(in.u8()));
        in.delimiter();
    }
    in.require(pool.bytes.size() == size);
    return pool.bytes;
}

void read_state(SetupReader& in, State& state)
{
    unpack(in.u8(), state.number, state.store_line_first, state.inherits_sampling, state.timing,
           state.no_store_line);
    read_branch(in, state.store);
    state.kind = in.u8();
    state.first_branch = in.u8();
    state.last_branch = in.u8();
    in.delimiter();
}

void read_sequence(SetupReader& in, Sequence& sequence)
{
    sequence.mode = in.u8();
    in.read_be(sequence.last_line);
    in.read(sequence.slots);
    sequence.speed = in.u8();
    sequence.trigger_position = static_cast<TriggerPosition>(in.u8());
    sequence.sampling = in.u8();
    in.delimiter();
    sequence.branches.resize(in.length<std::uint8_t>(kMostBranches));
    for (Branch& branch : sequence.branches)
        read_branch(in, branch);
    sequence.pool = read_pool(in);
    for (std::uint32_t& count : sequence.counts)
        in.read_be(count);
    in.delimiter();
    for (std::uint32_t& delay : sequence.delays)
        in.read_be(delay);
    in.delimiter();
    in.read(sequence.delay_units);
    in.delimiter();
    // No delimiter follows the halt state or the length of the state table; both run on into the
    // first state.
    sequence.halt_state = in.u8();
    sequence.states.resize(in.length<std::uint8_t>(kMostStates));
    for (State& state : sequence.states)
        read_state(in, state);
}

void read_statistics(SetupReader& in, StatisticsSettings& statistics)
{
    statistics.function = in.u8();
    in.read_be(statistics.flags);
    statistics.speed = in.u8();
    statistics.pci_mode = in.u8();
    in.read_be(statistics.sample_k);
    statistics.seconds = in.u8();
    in.read(statistics.counted);
    in.delimiter();
}

// Writing

void write_event(StreamWriter& out, const Event& event, std::size_t plane_bytes)
{
    out.c_string(event.name);
    out.delimit();
    for (const Sample* plane : {&event.value, &event.care, &event.range, &event.negate}) {
        out.append(ByteView(*plane).first(plane_bytes));
        out.delimit();
    }
}

void write_branch(StreamWriter& out, const Branch& branch)
{
    out.u8(branch.next);
    for (const std::uint16_t word : branch.truth) {
        out.be(word);
        out.delimit();
    }
    out.be(branch.expression);
    out.u8(pack(branch.target, branch.implicit, branch.trigger, branch.halt, branch.jump));
    out.delimit();
}

void write_pool(StreamWriter& out, ByteView pool)
{
    // An empty pool gives 0xFFFF and no chunks, which the reader takes as length 0. Fifty bytes
    // give 49, then 3 chunks of 20, 20 and 10.
    out.be(static_cast<std::uint16_t>(pool.size() - 1));
    out.u8(static_cast<std::uint8_t>((pool.size() + kPoolChunk - 1) / kPoolChunk));
    while (!pool.empty()) {
        const std::size_t size = std::min(pool.size(), kPoolChunk);
        out.u8(static_cast<std::uint8_t>(size));
        out.append(pool.first(size));
        out.delimit();
        pool = pool.subspan(size);
    }
}

void write_state(StreamWriter& out, const State& state)
{
    out.u8(pack(state.number, state.store_line_first, state.inherits_sampling, state.timing,
                state.no_store_line));
    write_branch(out, state.store);
    out.append(Bytes{state.kind, state.first_branch, state.last_branch});
    out.delimit();
}

void write_sequence(StreamWriter& out, const Sequence& sequence)
{
    out.u8(sequence.mode);
    out.be(sequence.last_line);
    out.append(sequence.slots);
    out.append(
        Bytes{sequence.speed, static_cast<std::uint8_t>(sequence.trigger_position), sequence.sampling});
    out.delimit();
    // Without branches this wraps to 0xFF, which reads back as an empty table.
    out.u8(static_cast<std::uint8_t>(sequence.branches.size() - 1));
    for (const Branch& branch : sequence.branches)
        write_branch(out, branch);
    write_pool(out, sequence.pool);
    for (const std::uint32_t count : sequence.counts)
        out.be(count);
    out.delimit();
    for (const std::uint32_t delay : sequence.delays)
        out.be(delay);
    out.delimit();
    out.append(sequence.delay_units);
    out.delimit();
    out.u8(sequence.halt_state);
    out.u8(static_cast<std::uint8_t>(sequence.states.size() - 1));
    for (const State& state : sequence.states)
        write_state(out, state);
}

void write_statistics(StreamWriter& out, const StatisticsSettings& statistics)
{
    out.u8(statistics.function);
    out.be(statistics.flags);
    out.u8(statistics.speed);
    out.u8(statistics.pci_mode);
    out.be(statistics.sample_k);
    out.u8(statistics.seconds);
    out.append(statistics.counted);
    out.delimit();
}

} // namespace

std::optional<Setup> read_setup(ByteView stream, const SetupForm& form)
{
    SetupReader in(stream);
    // Braces make the reads run from left to right, which arguments in parentheses would not, so
    // the order of the fields is that of the stream.
    Setup setup{in.name(), in.u8(), in.be<std::uint16_t>(), in.u8() != 0};
    in.delimiter();
    in.read_be(setup.options);
    in.read_be(setup.latency);
    in.read_be(setup.clock_word);
    // The clock rate is passed over and not kept in the Setup; write_setup takes it from the form
    // again.
    if (form.clock_hz)
        in.skip(sizeof *form.clock_hz);
    setup.plane_bytes = in.u8();
    // Reading takes any value but 0 for the CLOCK program, while writing puts kClockProgram.
    setup.clock_program = in.u8() != 0;
    // Tested at once and not at the end, because read_event takes this many bytes of a plane and a
    // larger number would run past it.
    if (setup.plane_bytes > kMaxLanes)
        return std::nullopt;
    setup.programs.resize(form.programs);
    for (Program& program : setup.programs) {
        for (int events = in.u8(); events > 0; --events)
            program.events.push_back(read_event(in, setup.plane_bytes));
        read_sequence(in, program.sequence);
        if (form.statistics)
            read_statistics(in, program.statistics);
    }
    // Bytes left over make the whole setup invalid, as does a failed check, however early it came.
    if (!in.ok() || !in.sound || !in.at_end())
        return std::nullopt;
    return setup;
}

std::vector<Packet> write_setup(std::uint8_t type, const Setup& setup, const SetupForm& form)
{
    StreamWriter out(type);
    out.c_string(setup.name);
    out.u8(setup.max_events);
    out.be(setup.duration_filter);
    out.u8(setup.duration_less);
    out.delimit();
    out.be(setup.options);
    out.be(setup.latency);
    out.be(setup.clock_word);
    if (form.clock_hz)
        out.be(*form.clock_hz);
    out.u8(setup.plane_bytes);
    out.u8(setup.clock_program ? kClockProgram : 0);
    for (const Program& program : setup.programs) {
        // The count is one byte, so a program can have at most 255 events here.
        out.u8(static_cast<std::uint8_t>(program.events.size()));
        for (const Event& event : program.events)
            write_event(out, event, setup.plane_bytes);
        write_sequence(out, program.sequence);
        if (form.statistics)
            write_statistics(out, program.statistics);
    }
    // Unlike other streams, a setup ends where its contents say.
    return out.finish(kMoreItems);
}

} // namespace tracova::sim
