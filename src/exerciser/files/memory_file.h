#pragma once

// Memory files (*.drd): an image of PCI or local memory, as hexadecimal text.

#include "exerciser/commands/pci_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

enum class MemoryKind { Pci, Local };

/// The addresses of a transfer, both ends included.
struct MemoryRange {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    PciAddressSize address_size = PciAddressSize::Bits32;

    bool operator==(const MemoryRange&) const = default;
};

struct MemoryFile {
    MemoryKind kind = MemoryKind::Pci;
    MemoryRange range;
    std::vector<std::string> data; ///< Lines of digit pairs, each short enough for one packet.
};

/// The bytes in a range; 0 when that does not fit 32 bits.
std::uint32_t byte_count(const MemoryRange& range);

/// The "start end" that comes with a load or save prompt.
std::optional<MemoryRange> parse_prompt_range(std::string_view text);

/// Nothing unless the whole file is sound: the exerciser would take a stray line for a command.
std::optional<MemoryFile> parse_memory_file(std::string_view contents);

/// The three lines in front of the data. 32-bit addresses get at least `digits` digits.
std::string memory_file_header(MemoryKind kind, const MemoryRange& range, int digits = kDigits32);

/// Where a file goes by default. A PCI image goes to the start of local memory, as far as it fits.
MemoryRange load_range(const MemoryFile& file, MemoryKind destination);

} // namespace tracova
