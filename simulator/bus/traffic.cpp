/*
 * Chooses the next cycle of a bus and settles its address space. take_cycle() tries its sources in
 * a fixed order: the rest of a generated transaction, injected cycles, the script, and then a new
 * transaction if the script allows one. next_cycle() replaces the generic memory space with the
 * code that suits the bus.
 */
#include "simulator/bus/traffic.h"

#include "simulator/bus/codes.h"
#include "simulator/bus/generators.h"

namespace tracova::sim {

namespace {

std::uint8_t vme_memory_space(const BusCycle& cycle)
{
    if (cycle.address >> 32 != 0)
        return cycle.bytes == 8 ? am::kA64Multiplexed : am::kA64;
    if (cycle.bytes == 8)
        return am::kA32Multiplexed;
    // The first beat of a block is known by `more` and the last by its beat number, so both get
    // the block code.
    return cycle.beat > 0 || cycle.more ? am::kA32Block : am::kA32Data;
}

std::uint8_t memory_space(Bus bus, const BusCycle& cycle)
{
    const bool write = cycle.access == Access::Write;
    const bool interrupt = cycle.access == Access::InterruptAcknowledge;
    switch (bus) {
    case Bus::Vme: return vme_memory_space(cycle);
    case Bus::Vsb: return interrupt ? vsb::kInterruptAcknowledge : vsb::kSystem;
    case Bus::Scsi: return write ? scsi::kDataOut : scsi::kDataIn;
    case Bus::Pci:
        return interrupt ? command::kInterruptAcknowledge
               : write   ? command::kMemoryWrite
                         : command::kMemoryRead;
    case Bus::Futurebus: break;
    }
    return 0;
}

BusCycle take_first(std::deque<BusCycle>& cycles)
{
    // The queue must not be empty. The last call in take_cycle() relies on generate_transaction()
    // having added at least one cycle.
    const BusCycle cycle = cycles.front();
    cycles.pop_front();
    return cycle;
}

std::optional<BusCycle> take_cycle(Traffic& traffic)
{
    const Script& script = traffic.script;
    // An injected cycle waits for the end of a generated transaction, as a real master would.
    if (!traffic.generated.empty())
        return take_first(traffic.generated);
    if (!traffic.injected.empty())
        return take_first(traffic.injected);
    // An empty script that repeats passes here with position 0, fails the next test and ends as a
    // quiet bus, without looping.
    if (script.then == AfterScript::Repeat && traffic.script_position == script.cycles.size())
        traffic.script_position = 0;
    if (traffic.script_position < script.cycles.size())
        return script.cycles[traffic.script_position++];
    if (script.then != AfterScript::Generated)
        return std::nullopt;
    generate_transaction(traffic);
    return take_first(traffic.generated);
}

} // namespace

// SplitMix64.
std::uint64_t Random::next()
{
    std::uint64_t value = state += 0x9E3779B97F4A7C15;
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
}

std::uint32_t Random::below(std::uint32_t limit)
{
    // Scales the upper 32 bits to the range without a modulo: 0x80000000 with a limit of 100 gives
    // 50. A limit of 0 gives 0.
    return static_cast<std::uint32_t>((next() >> 32) * limit >> 32);
}

std::optional<BusCycle> next_cycle(Traffic& traffic)
{
    std::optional<BusCycle> cycle = take_cycle(traffic);
    // Changes only the copy, so a repeated script keeps its generic space and is resolved anew
    // each time.
    if (cycle && cycle->space == kMemorySpace)
        cycle->space = memory_space(traffic.bus, *cycle);
    return cycle;
}

} // namespace tracova::sim
