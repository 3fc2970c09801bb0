#pragma once

#include "simulator/exerciser/vme_settings.h"

namespace tracova::sim {

/// The address mask of a space.
std::uint32_t last_address(VmeSpace space);

/// Everything that a VMEbus exerciser can read and write. Nothing answers in the top sixteenth of each
/// bus space. The DTACK window acknowledges, but keeps nothing and reads as ones.
struct VmeBus {
    VmeSettings settings;
    std::array<SparseMemory, 4> spaces;

    /// A unit of 1 to 8 bytes, most significant first; nothing for a bus error.
    std::optional<std::uint64_t> read(VmeSpace space, std::uint32_t address, unsigned bytes);

    /// False for a bus error.
    bool write(VmeSpace space, std::uint32_t address, unsigned bytes, std::uint64_t value);
};

} // namespace tracova::sim
