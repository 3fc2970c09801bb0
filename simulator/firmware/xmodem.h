#pragma once

#include "simulator/wire/packet.h"

#include <optional>

namespace tracova::sim {

/// The receiving side of an XMODEM transfer.
struct XmodemReceiver {
    enum class Outcome { Running, Finished, Cancelled };

    bool use_crc = true;
    std::optional<Time> invite_at = Time{}; ///< The invitation is repeated until the first block begins.
    Outcome outcome = Outcome::Running;
    Bytes image = {}; ///< With the padding of its last block.

    Bytes block = {};
    Time heard_at{};
    std::uint8_t expected = 1;
    bool heard_end = false;
    int invitations = 0;
};

/// Takes one byte from the sender and gives the answer, if one is due.
std::optional<std::uint8_t> hear_byte(XmodemReceiver& receiver, std::uint8_t byte, Time now);

/// The byte that asks the sender to begin, when it is time for it.
std::optional<std::uint8_t> invitation(XmodemReceiver& receiver, Time now);

} // namespace tracova::sim
