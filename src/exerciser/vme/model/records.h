#pragma once

// The records that the VMEbus exerciser keeps in the tracer. Every choice is numbered like its menu's items.

#include "link/exerciser_commands.h"

#include <cstdint>

namespace tracova {

enum class VmeAddressSize : std::uint8_t { A32 = 1, A24, A16 };
enum class VmeCycle : std::uint8_t {
    Read = 1,
    Write,
    Fill,
    ReadWrite,
    BlockRead,
    BlockWrite,
    BlockReadWrite
};
enum class VmeDataSize : std::uint8_t { D64 = 1, D32, D16, D8 };
enum class VmePattern : std::uint8_t { None = 1, Value, Generated };
enum class VmeExecution : std::uint8_t { Run = 1, Trace, Step, Loop };

constexpr int address_digits(VmeAddressSize size)
{
    return 10 - 2 * static_cast<int>(size);
}

constexpr std::uint32_t unit_bytes(VmeDataSize size)
{
    return 16U >> static_cast<int>(size);
}

/// The values of one command's dialog.
struct VmeCycleParams {
    std::uint8_t request_level = 4;
    std::uint8_t release_mode = 1;
    VmeAddressSize address_size = VmeAddressSize::A32;
    std::uint8_t single_modifier = 0x0D;
    std::uint8_t block_modifier = 0x0F;
    std::uint8_t alignment = 1;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    VmeCycle cycle = VmeCycle::Write;
    VmeDataSize data_size = VmeDataSize::D32;
    VmePattern pattern = VmePattern::Value;
    std::uint64_t data = 0;
    std::uint8_t generator = 3;
    std::uint16_t block_length = 0;
    std::uint16_t tenure_length = 0; ///< The transfers of a block before the bus is released.
    VmeExecution execution = VmeExecution::Run;
    std::uint32_t repeat_count = 1; ///< 0 repeats until the command is aborted.
    std::uint32_t increment = 0;    ///< Between repetitions, in units of the data size.

    bool operator==(const VmeCycleParams&) const = default;
};

DriveBlock encode_cycle_params(const VmeCycleParams& params);

/// A choice that its menu does not have becomes the first one.
VmeCycleParams decode_cycle_params(const DriveBlock& block);

/// A range of addresses that the exerciser answers as a slave.
struct SlaveWindow {
    static constexpr int kOff = 1;
    static constexpr int kLargest = 4; ///< 256 KB; choice 2 is 64 KB.

    bool on = false;
    std::uint32_t base = 0;
    std::uint32_t end = 0;
    int size_choice = kOff;

    bool holds(std::uint32_t address) const { return on && address >= base && address <= end; }
    bool operator==(const SlaveWindow&) const = default;
};

struct VmeSlaveParams {
    SlaveWindow memory{.base = 0x40000, .end = 0x7FFFF};
    VmeAddressSize memory_space = VmeAddressSize::A32;
    int memory_access = 1;
    SlaveWindow dtack{.end = 0x3FFFF};
    std::uint16_t dtack_delay = 30;

    bool operator==(const VmeSlaveParams&) const = default;
};

SlaveBlock encode_slave_params(const VmeSlaveParams& params);
VmeSlaveParams decode_slave_params(const SlaveBlock& block);

} // namespace tracova
