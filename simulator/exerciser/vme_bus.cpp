#include "simulator/exerciser/vme_bus.h"

namespace tracova::sim {
namespace {

enum class Slave { Nobody, DtackGenerator, Memory };

/// Who answers an address. For memory, the space and the address become those within it.
Slave decode(const VmeSettings& settings, VmeSpace& space, std::uint32_t& address)
{
    address &= last_address(space);
    if (space == VmeSpace::Local)
        return Slave::Memory;
    if (const VmeWindow window = settings.memory_window(space); window.holds(address)) {
        space = VmeSpace::Local;
        address -= window.base;
        return Slave::Memory;
    }
    if (settings.dtack_window().holds(address))
        return Slave::DtackGenerator;
    return last_address(space) - address <= last_address(space) / 16 ? Slave::Nobody : Slave::Memory;
}

} // namespace

std::uint32_t last_address(VmeSpace space)
{
    constexpr std::array<std::uint32_t, 4> kMasks = {0x3FFFF, 0xFFFFFFFF, 0xFFFFFF, 0xFFFF};
    return kMasks[static_cast<std::size_t>(space)];
}

std::optional<std::uint64_t> VmeBus::read(VmeSpace space, std::uint32_t address, unsigned bytes)
{
    const Slave slave = decode(settings, space, address);
    if (slave == Slave::Nobody)
        return std::nullopt;
    std::uint64_t value = 0;
    for (unsigned byte = 0; byte < bytes; ++byte)
        value = value << 8 | (slave == Slave::Memory ? spaces[static_cast<std::size_t>(space)].read(address + byte) : 0xFF);
    return value;
}

bool VmeBus::write(VmeSpace space, std::uint32_t address, unsigned bytes, std::uint64_t value)
{
    const Slave slave = decode(settings, space, address);
    bool acknowledged = slave != Slave::Nobody;
    for (unsigned byte = bytes; slave == Slave::Memory && byte-- > 0; value >>= 8)
        acknowledged &= spaces[static_cast<std::size_t>(space)].write(address + byte, static_cast<std::uint8_t>(value));
    return acknowledged;
}

} // namespace tracova::sim
