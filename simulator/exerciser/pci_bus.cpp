#include "simulator/exerciser/pci_bus.h"

namespace tracova::sim {

PciBus::PciBus()
{
    struct Device {
        int idsel;
        std::uint32_t ids;
        std::uint32_t class_code;
    };
    constexpr std::array<Device, 3> kDevices = {
        {{11, 0x0001'F001, 0x0600'0002}, {14, 0x0210'F002, 0x0200'0001}, {17, 0x0752'F003, 0x1180'0004}}};
    for (const Device& device : kDevices) {
        write(PciSpace::Configuration, std::uint64_t{1} << device.idsel, 4, device.ids);
        write(PciSpace::Configuration, (std::uint64_t{1} << device.idsel) + 8, 4, device.class_code);
    }
    cycles.clear();
}

void PciBus::note_cycle(PciSpace space, BusCycle cycle, unsigned bytes)
{
    constexpr std::uint8_t kIoRead = 0x2, kConfigurationRead = 0xA; // Each is followed by its write command.
    if (space == PciSpace::Local)
        return;
    cycle.bytes = static_cast<std::uint8_t>(bytes);
    if (space != PciSpace::Memory)
        cycle.space = static_cast<std::uint8_t>((space == PciSpace::Io ? kIoRead : kConfigurationRead) +
                                                (cycle.access == Access::Write));
    cycles.push_back(cycle);
}

SparseMemory& PciBus::decode(PciSpace space, std::uint64_t& address)
{
    if (space == PciSpace::Memory && window && address - window->base < window->size) {
        space = PciSpace::Local;
        address -= window->base;
    }
    if (space == PciSpace::Local)
        address %= kPciLocalMemorySize;
    return spaces_[static_cast<std::size_t>(space)];
}

std::uint64_t PciBus::read(PciSpace space, std::uint64_t address, unsigned bytes)
{
    std::uint64_t value = 0;
    for (unsigned byte = bytes; byte-- > 0;) {
        std::uint64_t place = address + byte;
        const SparseMemory& memory = decode(space, place);
        value = value << 8 | memory.read(place);
    }
    note_cycle(space, read_cycle(address, value), bytes);
    return value;
}

bool PciBus::write(PciSpace space, std::uint64_t address, unsigned bytes, std::uint64_t value)
{
    note_cycle(space, write_cycle(address, value), bytes);
    for (unsigned byte = 0; byte < bytes; ++byte, value >>= 8) {
        std::uint64_t place = address + byte;
        SparseMemory& memory = decode(space, place);
        if (!memory.write(place, static_cast<std::uint8_t>(value)))
            return false;
    }
    return true;
}

} // namespace tracova::sim
