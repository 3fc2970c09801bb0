#pragma once

#include "simulator/bus/cycle.h"
#include "simulator/exerciser/memory.h"

#include <optional>
#include <vector>

namespace tracova::sim {

enum class PciSpace { Memory, Io, Configuration, Local };

constexpr std::uint32_t kPciLocalMemorySize = 0x200000;

/// A part of PCI memory space behind which the exerciser's local memory lies.
struct TargetWindow {
    std::uint32_t base = 0;
    std::uint32_t size = kPciLocalMemorySize;
};

/// Everything that the PCI exerciser can read and write.
class PciBus {
public:
    /// With a few devices in configuration space.
    PciBus();

    /// A unit of 1 to 8 bytes, least significant first.
    std::uint64_t read(PciSpace space, std::uint64_t address, unsigned bytes);

    /// False for a target abort.
    bool write(PciSpace space, std::uint64_t address, unsigned bytes, std::uint64_t value);

    std::optional<TargetWindow> window;
    std::vector<BusCycle> cycles; ///< Those that the analyzer has not been shown yet.

private:
    /// The memory that answers an address, which becomes the address within it.
    SparseMemory& decode(PciSpace space, std::uint64_t& address);

    void note_cycle(PciSpace space, BusCycle cycle, unsigned bytes);

    std::array<SparseMemory, 4> spaces_;
};

} // namespace tracova::sim
