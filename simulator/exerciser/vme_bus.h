#pragma once

#include "simulator/bus/cycle.h"
#include "simulator/exerciser/vme_settings.h"

namespace tracova::sim {

/// The address mask of a space.
std::uint32_t last_address(VmeSpace space);

/// Everything that a VMEbus exerciser can read and write. Nothing answers in the top sixteenth of each
/// bus space. The DTACK window acknowledges, but keeps nothing and reads as ones.
struct VmeBus {
    VmeSettings settings;
    std::array<SparseMemory, 4> spaces;
    std::vector<BusCycle> cycles; ///< Those that the analyzer has not been shown yet.

    /// A unit of the command's size, most significant byte first; nothing for a bus error.
    std::optional<std::uint64_t> read(const VmeCommand& command, std::uint32_t address);

    /// False for a bus error.
    bool write(const VmeCommand& command, std::uint32_t address, std::uint64_t value);
};

} // namespace tracova::sim
