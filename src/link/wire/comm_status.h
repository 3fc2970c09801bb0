#pragma once

#include "link/link.h"

#include <cstdint>

namespace tracova {

/// Bits of the link's status word. Those of the low byte are faults that only a link reset clears.
inline constexpr std::uint16_t kReceiveOverflow = 0x0001;
inline constexpr std::uint16_t kPacketOverflow = 0x0002;
inline constexpr std::uint16_t kTooManyErrors = 0x0004;
inline constexpr std::uint16_t kLinkFaults = 0x00FF;
inline constexpr std::uint16_t kLowOnBuffers = 0x2000; ///< The receiver answers BUSY.
inline constexpr std::uint16_t kTracerSilent = 0x4000;
inline constexpr std::uint16_t kPortOpen = 0x8000;

/// True when any of the bits is set.
inline bool comm_status(std::uint16_t bits)
{
    return (the_link().wire.comm_status & bits) != 0;
}

/// Sets or clears bits.
inline void set_comm_status(std::uint16_t bits, bool on = true)
{
    std::uint16_t& status = the_link().wire.comm_status;
    status = static_cast<std::uint16_t>(on ? status | bits : status & ~bits);
}

/// True while packets can be sent and received.
inline bool link_usable()
{
    return comm_status(kPortOpen) && !comm_status(kLinkFaults);
}

} // namespace tracova
