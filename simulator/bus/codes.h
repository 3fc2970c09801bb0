#pragma once

// The values of `BusCycle::space`, as each bus standard numbers them.

#include <cstdint>

namespace tracova::sim {

/// VMEbus address modifiers.
namespace am {
constexpr std::uint8_t kA64Multiplexed = 0x00;
constexpr std::uint8_t kA64 = 0x01;
constexpr std::uint8_t kA32Multiplexed = 0x08;
constexpr std::uint8_t kA32Data = 0x09;
constexpr std::uint8_t kA32Block = 0x0B;
constexpr std::uint8_t kA32SupervisorData = 0x0D;
constexpr std::uint8_t kA32SupervisorProgram = 0x0E;
constexpr std::uint8_t kA16Supervisor = 0x2D;
constexpr std::uint8_t kA24Data = 0x39;
constexpr std::uint8_t kA24SupervisorData = 0x3D;
} // namespace am

/// PCI commands.
namespace command {
constexpr std::uint8_t kInterruptAcknowledge = 0x0;
constexpr std::uint8_t kIoRead = 0x2;
constexpr std::uint8_t kIoWrite = 0x3;
constexpr std::uint8_t kMemoryRead = 0x6;
constexpr std::uint8_t kMemoryWrite = 0x7;
constexpr std::uint8_t kConfigRead = 0xA;
constexpr std::uint8_t kConfigWrite = 0xB;
constexpr std::uint8_t kReadMultiple = 0xC;
constexpr std::uint8_t kDualAddress = 0xD;
constexpr std::uint8_t kWriteAndInvalidate = 0xF;
} // namespace command

/// VSB address spaces.
namespace vsb {
constexpr std::uint8_t kInterruptAcknowledge = 0;
constexpr std::uint8_t kIo = 2;
constexpr std::uint8_t kSystem = 3;
} // namespace vsb

/// SCSI phases; those that move information are the levels of MSG, C/D and I/O.
namespace scsi {
constexpr std::uint8_t kDataOut = 0;
constexpr std::uint8_t kDataIn = 1;
constexpr std::uint8_t kCommand = 2;
constexpr std::uint8_t kStatus = 3;
constexpr std::uint8_t kMessageOut = 6;
constexpr std::uint8_t kMessageIn = 7;
constexpr std::uint8_t kArbitration = 0x10;
constexpr std::uint8_t kSelection = 0x20;
constexpr std::uint8_t kBusFree = 0x30;
} // namespace scsi

} // namespace tracova::sim
