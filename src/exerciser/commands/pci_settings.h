#pragma once

// What the program knows of the PCI exerciser. Every choice is numbered like the items of its menu.

#include "exerciser/hex_text.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tracova {

/// A command that has a dialog. The number is its item in the Master menu, or `kLocalSlotBase` more than
/// its item in the Local menu.
enum class PciSlot {
    Display = 1,
    Modify = 2,
    Write = 3,
    Fill = 4,
    Dma = 5,
    Test = 7,
    Compare = 8,
    CycleSequence = 10,
    Exercise = 11,
    Load = 13,
    Save = 14,
    LocalDisplay = 19,
    LocalModify = 20,
    LocalFill = 21,
    LocalLoad = 23,
    LocalSave = 24,
};

inline constexpr int kLocalSlotBase = 18;

constexpr bool is_local(PciSlot slot)
{
    return static_cast<int>(slot) > kLocalSlotBase;
}

enum class PciAddressSize : std::uint8_t { Bits32 = 1, Bits64 };
enum class PciSpace : std::uint8_t { Memory = 1, Io, Configuration };
enum class PciBusCommand : std::uint8_t { Read = 1, ReadMultiple, ReadLine, Write, WriteInvalidate };
enum class PciCycle : std::uint8_t { Single = 1, Burst };
enum class PciDataSize : std::uint8_t { Byte = 1, Word, Long, Quad };
enum class PciOutput : std::uint8_t { Value = 1, WalkingZeros, WalkingOnes, Sequence, Random, LocalMemory };

constexpr int address_digits(PciAddressSize size)
{
    return size == PciAddressSize::Bits64 ? kDigits64 : kDigits32;
}

/// The values of one command's dialog.
struct PciCommandParams {
    PciAddressSize address_size = PciAddressSize::Bits32;
    PciSpace space = PciSpace::Memory;
    PciBusCommand command = PciBusCommand::Read;
    PciBusCommand write_command = PciBusCommand::Write; ///< For the commands that both read and write.
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint32_t local_address = 0;
    PciCycle cycle = PciCycle::Single;
    PciDataSize data_size = PciDataSize::Long;
    PciOutput output = PciOutput::Value;
    std::uint64_t data = 0; ///< Only the low 32 bits are sent and stored.
    std::uint32_t count = 1;

    bool operator==(const PciCommandParams&) const = default;
};

/// The window through which other masters reach the exerciser's local memory.
struct DriveSlave {
    static constexpr int kNoWindow = 1;
    static constexpr int kSmallestWindow = 2; ///< 8 KB; each further choice doubles it.
    static constexpr int kWholeMemory = 10;   ///< 2 MB, the last choice of the menu.
    static constexpr int kLargestReported = 11;

    bool on = false;
    std::uint32_t base = 0;
    std::uint32_t end = 0x1FFFFF;
    int size_choice = kNoWindow;

    bool operator==(const DriveSlave&) const = default;
};

/// The bytes in a target window of the given size choice.
constexpr std::uint32_t target_window_size(int size_choice)
{
    return std::uint32_t{2048} << size_choice;
}

/// The cacheline sizes, as the exerciser spells them, from choice 1.
inline constexpr std::array<std::string_view, 3> kCachelineTexts = {"0", "8", "16"};

/// The items of the menu that chooses what the exerciser does when a target asks it to retry.
inline constexpr int kRetryChoices = 2;

struct PgxrOptions {
    std::uint8_t latency = 0;
    std::uint8_t cacheline_choice = 1;
    std::uint16_t retry_choice = 1;
    bool fast_back_to_back = false;
    bool generate_serr = false;
    bool parity_checking = false;

    std::string_view cacheline_text() const { return kCachelineTexts.at(cacheline_choice - 1U); }
    bool operator==(const PgxrOptions&) const = default;
};

/// The interrupt lines that are on: bit 0 is INTA#, bit 3 INTD#.
using PgxrInterrupts = std::uint8_t;
inline constexpr std::string_view kInterruptLetters = "abcd";

/// Every command's values as they are at start-up.
std::map<PciSlot, PciCommandParams> initial_pci_commands();

/// Outlives the console, so that a dialog opens with the values it was left with.
struct PciSettings {
    std::map<PciSlot, PciCommandParams> commands = initial_pci_commands();
    DriveSlave target;
    PgxrOptions options;
    PgxrInterrupts interrupts = 0;
    std::string version; ///< Of the exerciser's firmware; empty until it has been reported.
};

} // namespace tracova
