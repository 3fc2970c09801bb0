#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

namespace tracova::sim {

/// A 64-bit address space in which only what has been written takes room. The rest reads as zeros.
class SparseMemory {
public:
    std::uint8_t read(std::uint64_t address) const;

    /// False when the simulator will not give the space any more room.
    bool write(std::uint64_t address, std::uint8_t value);

private:
    static constexpr std::uint64_t kPageSize = 4096;
    static constexpr std::size_t kMostPages = 32'768;

    std::unordered_map<std::uint64_t, std::array<std::uint8_t, kPageSize>> pages_;
};

enum class Pattern { WalkingOnes, WalkingZeros, Address, Random };

/// What a pattern puts into the unit of `bytes` bytes at an address. It depends on nothing else, so a
/// later command can check it.
std::uint64_t pattern_value(Pattern pattern, std::uint64_t address, unsigned bytes);

/// The low `bytes` bytes of a value.
constexpr std::uint64_t cut_to(unsigned bytes, std::uint64_t value)
{
    return bytes >= 8 ? value : value & ((std::uint64_t{1} << 8 * bytes) - 1);
}

} // namespace tracova::sim
