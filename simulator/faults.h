#pragma once

#include "simulator/wire/packet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tracova::sim {

struct Tracer;

enum class Direction { ToTracer, FromTracer };

/// Gives what arrives in place of a byte: nothing, another byte, or several.
using LineFault = std::function<Bytes(Direction, std::uint8_t)>;

/// A line that loses, flips or repeats about one byte in `one_in`, in both directions.
LineFault noisy_line(std::uint64_t seed, std::uint32_t one_in);

/// A failure for the self test to find.
struct SelfTestFailure {
    std::size_t board = 0; ///< 0 to 6, as in the request.
    std::string text;
    std::optional<std::uint32_t> address = {}; ///< Makes it a memory error.
    bool masked = false;                       ///< The memory error has value, mask and written bytes.
};

/// What a test can make go wrong. See also `LinkFaults`, and `send` for unasked reports.
struct Faults {
    bool silent = false;                     ///< Hears nothing and says nothing.
    std::optional<std::size_t> silent_after; ///< Falls silent when this many more bytes have been sent.
    LineFault line;
    /// Sees each request first; true when it has answered, or swallowed, it.
    std::function<bool(Tracer&, const Packet&)> intercept;
    /// May change each packet as it is queued.
    std::function<void(Packet&)> tamper;
    Time search_time{};                       ///< Before the reply to a running search or an extract begins.
    Time upload_pause{};                      ///< Between the packets of an upload.
    std::optional<std::uint32_t> count_limit; ///< The online count stops after this many samples.
    std::vector<SelfTestFailure> self_test;
    bool exerciser_flash_locked = false;
};

} // namespace tracova::sim
