#include "simulator/exerciser/memory.h"

namespace tracova::sim {

std::uint8_t SparseMemory::read(std::uint64_t address) const
{
    const auto page = pages_.find(address / kPageSize);
    return page == pages_.end() ? 0 : page->second[address % kPageSize];
}

bool SparseMemory::write(std::uint64_t address, std::uint8_t value)
{
    if (pages_.size() >= kMostPages && !pages_.contains(address / kPageSize))
        return false;
    pages_[address / kPageSize][address % kPageSize] = value;
    return true;
}

std::uint64_t pattern_value(Pattern pattern, std::uint64_t address, unsigned bytes)
{
    const std::uint64_t walking_one = std::uint64_t{1} << address / bytes % (8 * bytes);
    const std::uint64_t scattered = (address + 1) * 0x9E3779B97F4A7C15;
    switch (pattern) {
    case Pattern::WalkingOnes: return walking_one;
    case Pattern::WalkingZeros: return cut_to(bytes, ~walking_one);
    case Pattern::Address: return cut_to(bytes, address);
    case Pattern::Random: break;
    }
    return cut_to(bytes, scattered ^ scattered >> 32);
}

} // namespace tracova::sim
