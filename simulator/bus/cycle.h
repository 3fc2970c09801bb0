#pragma once

#include <chrono>
#include <cstdint>

namespace tracova::sim {

/// Time on the simulated bus. It passes as fast as cycles are asked for, not with the wall clock.
using BusTime = std::chrono::duration<std::int64_t, std::pico>;

enum class Bus { Vme, Vsb, Scsi, Futurebus, Pci };

enum class Access { Read, Write, ReadModifyWrite, AddressOnly, InterruptAcknowledge };

enum class Ending { Acknowledged, BusError, Retry, NoResponse };

/// The default of `BusCycle::space`: plain memory, in whatever way the bus says that.
constexpr std::uint8_t kMemorySpace = 0xFF;

/// One transfer on a bus. A block transfer or burst is a run of these with rising `beat`.
struct BusCycle {
    Access access = Access::Read;
    std::uint64_t address = 0; ///< For an interrupt acknowledge, the level.
    std::uint64_t data = 0;
    std::uint8_t bytes = 4;            ///< 1, 2, 4 or 8.
    std::uint8_t space = kMemorySpace; ///< VMEbus address modifier, PCI command, VSB space or SCSI phase.
    std::uint8_t master = 3;           ///< The bus request level or grant line of the owner, 0 to 3.
    std::uint16_t beat = 0;            ///< 0 for a single transfer and for the first of a block.
    bool more = false;                 ///< Another beat of the same block follows.
    bool arbitrated = false;           ///< The owner has just won the bus.
    Ending ending = Ending::Acknowledged;
    std::uint8_t wait_states = 0; ///< Clocks by which the slave was slow; `length` includes them.
    std::uint8_t requests = 0;    ///< Bit n: master n is asking for the bus.
    std::uint8_t interrupts = 0;  ///< Bit n: interrupt line n (IRQ1 or INTA first) is asserted.
    BusTime gap = std::chrono::nanoseconds(120);    ///< Since the previous cycle ended.
    BusTime length = std::chrono::nanoseconds(180); ///< From the first strobe to the end.
};

inline BusCycle read_cycle(std::uint64_t address, std::uint64_t data)
{
    return {.access = Access::Read, .address = address, .data = data};
}

inline BusCycle write_cycle(std::uint64_t address, std::uint64_t data)
{
    return {.access = Access::Write, .address = address, .data = data};
}

} // namespace tracova::sim
