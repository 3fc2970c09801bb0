/*
 * Models the bus as four sparse memories behind an address decoder. Reads and writes both ask
 * `decode` which memory answers, move the bytes, and then log the cycle in `cycles`, where it
 * stays until someone takes it. Cycles in the local space are not logged.
 */
#include "simulator/exerciser/vme_bus.h"

namespace tracova::sim {
namespace {

/// What answers an address.
struct Slave {
    bool acknowledges = true;
    SparseMemory* memory = nullptr;
    std::uint32_t offset = 0;
};

// The order of the tests decides who wins. The windows come before the top sixteenth, so a window
// placed there still answers. With the mask 0xFFFF the sixteenth is 0xFFF, so without a window
// 0xF000 and above give a bus error.
Slave decode(VmeBus& bus, VmeSpace space, std::uint32_t address)
{
    const auto memory = [&](VmeSpace which) { return &bus.spaces[static_cast<std::size_t>(which)]; };
    address &= last_address(space);
    if (space == VmeSpace::Local)
        return {true, memory(space), address};
    if (const VmeWindow window = bus.settings.memory_window(space); window.holds(address))
        return {true, memory(VmeSpace::Local), address - window.base};
    if (bus.settings.dtack_window().holds(address))
        return {true};
    if (last_address(space) - address <= last_address(space) / 16)
        return {false};
    return {true, memory(space), address};
}

void note_cycle(VmeBus& bus, const VmeCommand& command, BusCycle cycle, bool acknowledged)
{
    cycle.bytes = static_cast<std::uint8_t>(command.bytes);
    cycle.space = command.modifier;
    cycle.ending = acknowledged ? Ending::Acknowledged : Ending::BusError;
    if (command.space != VmeSpace::Local)
        bus.cycles.push_back(cycle);
}

} // namespace

std::uint32_t last_address(VmeSpace space)
{
    constexpr std::array<std::uint32_t, 4> kMasks = {0x3FFFF, 0xFFFFFFFF, 0xFFFFFF, 0xFFFF};
    return kMasks[static_cast<std::size_t>(space)];
}

std::optional<std::uint64_t> VmeBus::read(const VmeCommand& command, std::uint32_t address)
{
    const Slave slave = decode(*this, command.space, address);
    std::uint64_t value = 0;
    // The first byte ends up most significant. Without a memory every byte reads as 0xFF.
    for (unsigned byte = 0; byte < command.bytes; ++byte)
        value = value << 8 | (slave.memory ? slave.memory->read(slave.offset + byte) : 0xFF);
    note_cycle(*this, command, read_cycle(address, value), slave.acknowledges);
    return slave.acknowledges ? std::optional(value) : std::nullopt;
}

bool VmeBus::write(const VmeCommand& command, std::uint32_t address, std::uint64_t value)
{
    const Slave slave = decode(*this, command.space, address);
    bool acknowledged = slave.acknowledges;
    std::uint64_t rest = value;
    // Runs from the last byte to the first, because `rest` gives its low byte first: 0x11223344
    // puts 0x44 at offset 3. One refused byte makes the whole cycle a bus error, but the others
    // are still written.
    for (unsigned byte = command.bytes; slave.memory && byte-- > 0; rest >>= 8)
        acknowledged &= slave.memory->write(slave.offset + byte, static_cast<std::uint8_t>(rest));
    note_cycle(*this, command, write_cycle(address, value), acknowledged);
    return acknowledged;
}

} // namespace tracova::sim
