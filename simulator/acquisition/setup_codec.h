#pragma once

#include "simulator/acquisition/setup.h"
#include "simulator/wire/packet.h"

#include <optional>

namespace tracova::sim {

/// What differs between setups on the wire without being told there.
struct SetupForm {
    std::size_t programs = 1;
    bool statistics = true;                     ///< The program sends none to a timing board.
    std::optional<std::uint32_t> clock_hz = {}; ///< Only the tracer sends it.
};

/// Reads the joined data of a setup's packets. Nothing when they are not exactly one setup.
std::optional<Setup> read_setup(ByteView stream, const SetupForm& form);

std::vector<Packet> write_setup(std::uint8_t type, const Setup& setup, const SetupForm& form);

} // namespace tracova::sim
