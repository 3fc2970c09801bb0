/*
 * Invents random but plausible bus traffic, one transaction per call of generate_transaction. For
 * the buses other than SCSI, generate_from either acknowledges a pending interrupt or lets choose
 * pick a weighted habit, which follow turns into beats; append then stamps each beat with
 * ownership, interrupts and timing. SCSI takes its own path and writes a whole command, phase by
 * phase. The random source, the bus owner, the pending interrupts and the output all live in
 * Traffic, so an added or reordered random draw changes the traffic that comes after it.
 */
#include "simulator/bus/generators.h"

#include "simulator/bus/codes.h"

#include <bit>
#include <span>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

/// Something that one master of the imagined system does now and then.
struct Habit {
    // Relative to the sum of its table, so entries can be added without rebalancing. The VME
    // weights add up to 916, which gives the first habit about one transaction in five.
    std::uint32_t weight;
    std::uint8_t master;
    Access access;
    std::uint8_t space;
    std::uint64_t base;
    // Must be at least `bytes` for single transfers and kBlockBoundary for blocks; otherwise
    // follow has no start address to draw from.
    std::uint32_t span; ///< Bytes from `base`.
    std::uint8_t bytes;
    // With 1 the habit makes single transfers; with more, each block has from 2 to this many
    // beats.
    std::uint32_t most_beats;
    std::uint32_t most_waits;
    Ending ending = Ending::Acknowledged;
};

using enum Access;

// A processor (3) with its memory, a disk controller (2), a frame grabber (1) and a serial board (0).
constexpr Habit kVmeHabits[] = {
    {180, 3, Read, am::kA32SupervisorProgram, 0x0800'0000, 0x400, 4, 1, 2},
    {160, 3, Read, am::kA32SupervisorData, 0x0810'0000, 0x400, 4, 1, 2},
    {130, 3, Write, am::kA32SupervisorData, 0x0810'0000, 0x400, 4, 1, 1},
    {90, 3, Read, am::kA24Data, 0x00E0'0000, 0x100, 2, 1, 5},
    {70, 3, Write, am::kA24Data, 0x00E0'0000, 0x100, 2, 1, 5},
    {70, 3, Read, am::kA16Supervisor, 0xC000, 0x20, 1, 1, 8},
    {50, 3, Write, am::kA16Supervisor, 0xC000, 0x20, 1, 1, 8},
    {20, 3, ReadModifyWrite, am::kA24SupervisorData, 0x00F0'0000, 0x10, 1, 1, 3},
    {5, 3, AddressOnly, am::kA32Data, 0x0820'0000, 0x10, 4, 1, 0},
    {3, 3, Read, am::kA24Data, 0x00BA'D000, 0x10, 2, 1, 0, Ending::BusError},
    {3, 2, Write, am::kA32Data, 0x4000'0000, 0x100, 4, 1, 2, Ending::Retry},
    {30, 2, Write, am::kA32Block, 0x0840'0000, 0x1'0000, 4, 16, 1},
    {25, 2, Read, am::kA32Block, 0x0850'0000, 0x1'0000, 4, 16, 1},
    {20, 1, Write, am::kA32Multiplexed, 0x1000'0000, 0x4'0000, 8, 16, 0},
    {60, 0, Write, am::kA32Data, 0x0830'0000, 0x100, 2, 1, 3},
};

// The master of a table's first entry also acknowledges the interrupts, so the order matters
// there.
constexpr Habit kVsbHabits[] = {
    {300, 3, Read, vsb::kSystem, 0x0200'0000, 0x1000, 4, 1, 2},
    {200, 3, Write, vsb::kSystem, 0x0200'0000, 0x1000, 4, 1, 1},
    {80, 3, Read, vsb::kSystem, 0x0210'0000, 0x1'0000, 4, 4, 1},
    {60, 2, Write, vsb::kSystem, 0x0220'0000, 0x1'0000, 4, 16, 1},
    {70, 3, Read, vsb::kIo, 0x8000, 0x20, 1, 1, 6},
    {60, 3, Write, vsb::kIo, 0x8000, 0x20, 2, 1, 6},
    {3, 3, Read, vsb::kSystem, 0x0BAD'0000, 0x10, 4, 1, 0, Ending::BusError},
};

// The space is 0 throughout, because the Futurebus probe derives its command lines from access and
// width alone.
constexpr Habit kFuturebusHabits[] = {
    {200, 3, Read, 0, 0x0400'0000, 0x1'0000, 8, 8, 1},
    {120, 2, Write, 0, 0x0400'0000, 0x1'0000, 8, 8, 1},
    {100, 3, Read, 0, 0xF000'0000, 0x200, 4, 1, 4},
    {80, 1, Write, 0, 0xF000'0000, 0x200, 4, 1, 4},
    {2, 1, Read, 0, 0x0BAD'0000, 0x10, 4, 1, 0, Ending::BusError},
};

// A host bridge (0), a network adapter (1), a disk adapter (2) and a frame grabber (3).
constexpr Habit kPciHabits[] = {
    {170, 0, Read, command::kMemoryRead, 0xFEB0'0000, 0x100, 4, 1, 6},
    {170, 0, Write, command::kMemoryWrite, 0xFEB0'0000, 0x100, 4, 1, 2},
    {80, 0, Write, command::kMemoryWrite, 0xE000'0000, 0x10'0000, 4, 8, 1},
    {70, 0, Read, command::kIoRead, 0xE400, 0x40, 1, 1, 7},
    {60, 0, Write, command::kIoWrite, 0xE400, 0x40, 2, 1, 5},
    {15, 0, Read, command::kConfigRead, 0x0002'0000, 0x40, 4, 1, 3},
    {8, 0, Write, command::kConfigWrite, 0x0002'0000, 0x40, 4, 1, 3},
    {4, 0, Read, command::kConfigRead, 0x0080'0000, 4, 4, 1, 0, Ending::NoResponse},
    {2, 0, Read, command::kMemoryRead, 0xFEB0'0F00, 0x10, 4, 1, 3, Ending::BusError},
    {25, 1, Read, command::kMemoryRead, 0x0120'0000, 0x1000, 4, 1, 8, Ending::Retry},
    {60, 1, Read, command::kReadMultiple, 0x0120'0000, 0x1'0000, 4, 16, 8},
    {60, 2, Write, command::kWriteAndInvalidate, 0x0340'0000, 0x1'0000, 8, 16, 1},
    {25, 3, Write, command::kMemoryWrite, 0x1'2000'0000, 0x1'0000, 8, 16, 1},
};

// Blocks start on multiples of this. The longest in the tables, 16 beats of 8 bytes, covers 128
// bytes and so never crosses the next boundary, which a VMEbus block transfer may not do.
constexpr std::uint32_t kBlockBoundary = 256;
constexpr std::uint32_t kMasters = 4;
constexpr std::uint8_t kFirstVector = 0x40;
// Fixed rather than drawn, since there is no slave whose speed could vary.
constexpr std::uint8_t kNoResponseWaits = 4;

const Habit& choose(Random& random, std::span<const Habit> habits)
{
    std::uint32_t total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    // The lot is below the total, so the walk stops inside the table. In the VSB table a lot of
    // 510 loses 300, then 200, and the remaining 10 falls to the third habit. A weight of 0 would
    // never be chosen.
    std::uint32_t lot = random.below(total);
    auto habit = habits.begin();
    for (; lot >= habit->weight; ++habit)
        lot -= habit->weight;
    return *habit;
}

/// Real data is mostly small numbers, pointers and text.
std::uint64_t some_data(Random& random, std::uint8_t bytes)
{
    const std::uint64_t noise = random.next();
    // Noise stands twice to double its odds. The pointers are aligned and fall in the processor's
    // data area of the VME table. The text bytes run from 0x61 to 0x70, 'a' to 'p', and the
    // addition never carries from one byte into the next.
    const std::uint64_t kinds[] = {0,
                                   noise & 0xFF,
                                   0x0810'0000 | (noise & 0xFFFC),
                                   (noise & 0x0F0F'0F0F'0F0F'0F0F) + 0x6161'6161'6161'6161,
                                   noise,
                                   noise};
    const std::uint64_t data = kinds[random.below(std::size(kinds))];
    // Eight bytes go unmasked because a shift by 64 is undefined. Two bytes give the mask 0xFFFF.
    return bytes == 8 ? data : data & ((std::uint64_t{1} << 8 * bytes) - 1);
}

// Reads beat, address, wait states, ending and `arbitrated`, so all of these must be set before
// the call.
void time_cycle(Traffic& traffic, BusCycle& cycle)
{
    Random& random = traffic.random;
    const bool first = cycle.beat == 0;
    // Usually 0 to 5 units, but one time in 200 up to 399, so that a trace also has long quiet
    // stretches. The unit is a clock on PCI and 40 ns elsewhere. Later beats draw a pause too but
    // do not use it.
    const std::uint32_t pause = random.below(200) == 0 ? random.below(400) : random.below(6);
    if (traffic.bus == Bus::Pci) {
        const int address_clocks = !first ? 0 : cycle.address >> 32 != 0 ? 2 : 1;
        // A new owner with a pause of 3 waits 1 + 1 + 3 = 5 clocks. Later beats follow without a
        // gap.
        cycle.gap = first ? (1 + cycle.arbitrated + pause) * traffic.clock : BusTime{};
        // Address clocks, waits and one data clock. The PCI probe recovers the waits by dividing
        // by the same clock, so both sides must count alike.
        cycle.length = (address_clocks + cycle.wait_states + 1) * traffic.clock;
        return;
    }
    cycle.gap = first ? 70ns + pause * 40ns + cycle.arbitrated * 160ns : 30ns;
    cycle.length = (first ? 160ns : 80ns) + cycle.wait_states * 40ns;
    // The read and the write both happen within this one cycle.
    if (cycle.access == ReadModifyWrite)
        cycle.length *= 2;
    if (cycle.ending == Ending::BusError)
        cycle.length += 16us; // the bus timer
}

std::uint8_t wait_states(Traffic& traffic, const Habit& habit, std::uint32_t beat)
{
    if (habit.ending == Ending::NoResponse)
        return kNoResponseWaits;
    // Within a block the slave is mostly ready: 15 percent of the later beats get one wait, and
    // none do if the habit allows no waits.
    if (beat > 0)
        return habit.most_waits > 0 && traffic.random.percent(15) ? 1 : 0;
    // The AD lines need a clock to turn round before a PCI read.
    const bool turnaround = traffic.bus == Bus::Pci && habit.access != Write;
    // The turnaround comes on top of most_waits: a PCI read that allows 6 has 1 to 7 waits.
    return static_cast<std::uint8_t>(traffic.random.below(habit.most_waits + 1) + turnaround);
}

void append(Traffic& traffic, BusCycle cycle)
{
    // Compared before the owner is replaced, and set before time_cycle, which adds time for
    // arbitration.
    cycle.arbitrated = cycle.master != traffic.owner;
    traffic.owner = cycle.master;
    cycle.interrupts = traffic.interrupts;
    time_cycle(traffic, cycle);
    traffic.generated.push_back(cycle);
}

void follow(Traffic& traffic, const Habit& habit)
{
    Random& random = traffic.random;
    // On a 32-bit PCI bus the eight-byte habits shrink to four. The number of beats stays, so such
    // a block moves half as much.
    const std::uint8_t bytes =
        traffic.bus == Bus::Pci && !traffic.wide ? std::min<std::uint8_t>(habit.bytes, 4) : habit.bytes;
    // A limit of 16 gives 2 + (0 to 14), that is 2 to 16 beats.
    const std::uint32_t beats = habit.most_beats == 1 ? 1 : 2 + random.below(habit.most_beats - 1);
    const std::uint32_t step = beats == 1 ? bytes : kBlockBoundary;
    // A block habit with a span of 0x1'0000 has 256 possible starts; single transfers are aligned
    // to their own width.
    const std::uint64_t start = habit.base + random.below(habit.span / step) * step;
    // One transaction in five has a rival, the same for all its beats. If the draw hits the
    // current master, the mask below removes it and nobody is asking.
    const unsigned rivals = random.percent(20) ? 1u << random.below(kMasters) : 0;
    // Members in braces are evaluated in order, so the data is drawn before the wait states. Every
    // beat gets the habit's ending; the habits that fail have a single beat.
    for (std::uint32_t beat = 0; beat < beats; ++beat)
        append(traffic, {.access = habit.access,
                         .address = start + beat * bytes,
                         .data = some_data(random, bytes),
                         .bytes = bytes,
                         .space = habit.space,
                         .master = habit.master,
                         .beat = static_cast<std::uint16_t>(beat),
                         .more = beat + 1 < beats,
                         .ending = habit.ending,
                         .wait_states = wait_states(traffic, habit, beat),
                         .requests = static_cast<std::uint8_t>(rivals & ~(1u << habit.master))});
}

/// The processor serves the highest pending interrupt.
void acknowledge_interrupt(Traffic& traffic, std::uint8_t processor)
{
    const auto level = static_cast<std::uint8_t>(std::bit_width(traffic.interrupts));
    traffic.interrupts &= static_cast<std::uint8_t>(~(1u << (level - 1)));
    // The line is already cleared, so this cycle shows it released.
    append(traffic, {.access = InterruptAcknowledge,
                     .address = level,
                     .data = static_cast<std::uint64_t>(kFirstVector + level),
                     .bytes = 1,
                     .master = processor,
                     .wait_states = 4});
}

void generate_from(Traffic& traffic, std::span<const Habit> habits, std::uint32_t interrupt_lines)
{
    Random& random = traffic.random;
    // Serving only one time in five leaves the line asserted over several transactions.
    if (traffic.interrupts != 0 && random.percent(20)) {
        acknowledge_interrupt(traffic, habits.front().master);
        return;
    }
    // The test for lines keeps Futurebus, which has none, from drawing below zero lines. Raising a
    // line that is already pending changes nothing.
    if (interrupt_lines > 0 && random.percent(3))
        traffic.interrupts |= static_cast<std::uint8_t>(1u << random.below(interrupt_lines));
    follow(traffic, choose(random, habits));
}

// SCSI

void scsi_phase(Traffic& traffic, std::uint8_t phase, std::span<const std::uint8_t> bytes, BusTime gap)
{
    const bool data = phase <= scsi::kDataIn;
    // The lowest bit is the I/O level, set for data in, status and message in. Arbitration,
    // selection and bus free are codes rather than levels, so they are excluded.
    const bool inward = phase < scsi::kArbitration && (phase & scsi::kDataIn) != 0;
    // No bytes means no cycles, so an empty phase vanishes. These cycles bypass append and keep
    // the default master and no interrupts.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        traffic.generated.push_back({.access = inward ? Read : Write,
                                     .data = bytes[i],
                                     .bytes = 1,
                                     .space = phase,
                                     .beat = static_cast<std::uint16_t>(i),
                                     .more = i + 1 < bytes.size(),
                                     .arbitrated = phase == scsi::kArbitration,
                                     .gap = i == 0 ? gap : 40ns,
                                     .length = data                         ? 160ns
                                               : phase < scsi::kArbitration ? 400ns
                                                                            : 2400ns});
}

void generate_scsi(Traffic& traffic)
{
    constexpr std::uint8_t kHost = 0x80;
    constexpr std::uint8_t kIdentify = 0xC0;
    constexpr std::uint8_t kTestUnitReady = 0x00, kRead = 0x08, kWrite = 0x0A, kInquiry = 0x12;
    // Repetition sets the odds: three reads and two writes in seven commands.
    constexpr std::uint8_t kOperations[] = {kRead, kRead, kRead, kWrite, kWrite, kInquiry, kTestUnitReady};
    constexpr std::uint8_t kGood = 0, kCheckCondition = 2, kCommandComplete = 0;
    constexpr std::size_t kInquiryBytes = 36, kBlockBytes = 256;

    Random& random = traffic.random;
    const auto byte = [&] { return static_cast<std::uint8_t>(random.below(256)); };
    const auto one = [&](std::uint8_t phase, unsigned value, BusTime gap) {
        scsi_phase(traffic, phase, std::vector{static_cast<std::uint8_t>(value)}, gap);
    };
    const std::uint8_t operation = kOperations[random.below(std::size(kOperations))];
    const bool moves_block = operation == kRead || operation == kWrite;
    std::vector<std::uint8_t> descriptor{operation, 0, 0, 0, 0, 0};
    if (moves_block)
        descriptor = {operation, 0, byte(), byte(), 1, 0};
    else if (operation == kInquiry)
        descriptor[4] = kInquiryBytes;
    // An inquiry moves 36 bytes. Test Unit Ready moves none, which leaves out its data phase.
    std::vector<std::uint8_t> data(moves_block ? kBlockBytes : descriptor[4]);
    for (std::uint8_t& value : data)
        value = static_cast<std::uint8_t>(some_data(random, 1));

    one(scsi::kArbitration, kHost, 1200ns + random.below(40) * 1us);
    // Both parties put their bit on the bus: target 2 gives 0x80 | 0x04 = 0x84.
    one(scsi::kSelection, kHost | 1u << random.below(3), 1200ns);
    one(scsi::kMessageOut, kIdentify, 800ns);
    scsi_phase(traffic, scsi::kCommand, descriptor, 800ns);
    // The target takes 2 to 21 us before the first byte; the others follow at the fixed pace of
    // scsi_phase.
    scsi_phase(traffic, operation == kWrite ? scsi::kDataOut : scsi::kDataIn, data,
               2us + random.below(20) * 1us);
    one(scsi::kStatus, random.percent(4) ? kCheckCondition : kGood, 1us);
    one(scsi::kMessageIn, kCommandComplete, 800ns);
    one(scsi::kBusFree, 0, 400ns);
}

} // namespace

void generate_transaction(Traffic& traffic)
{
    // The numbers are the interrupt lines of each bus: seven on VMEbus, one on VSB, none on
    // Futurebus and four on PCI.
    switch (traffic.bus) {
    case Bus::Vme: return generate_from(traffic, kVmeHabits, 7);
    case Bus::Vsb: return generate_from(traffic, kVsbHabits, 1);
    case Bus::Futurebus: return generate_from(traffic, kFuturebusHabits, 0);
    case Bus::Pci: return generate_from(traffic, kPciHabits, 4);
    case Bus::Scsi: return generate_scsi(traffic);
    }
}

} // namespace tracova::sim
