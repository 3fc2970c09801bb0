/*
 * Reads bytes from a serial port against a deadline while keeping the windows painted. Both public
 * functions poll once and then take bytes through byte_before, which hands out bytes already
 * received even when the deadline has passed.
 */
#include "link/firmware/raw_port.h"

#include "platform/system/comm_pump.h"

#include <algorithm>

namespace tracova {
namespace {

Milliseconds deadline_in(int seconds)
{
    return clock_now() + (seconds > 0 ? std::chrono::seconds(seconds + 1) : Milliseconds{0});
}

std::optional<std::uint8_t> byte_before(SerialPort& port, Milliseconds deadline)
{
    while (port.waiting() == 0) {
        const Milliseconds left = deadline - clock_now();
        if (left <= Milliseconds{0})
            return std::nullopt;
        // By ticks, so that the windows are shown while the tracer works.
        port.poll(std::min(left, kTick));
        present_while_waiting();
    }
    return port.read();
}

} // namespace

std::optional<std::uint8_t> GetByte(SerialPort& port, int seconds)
{
    port.poll();
    return byte_before(port, deadline_in(seconds));
}

Heard wait_string(SerialPort& port, std::string_view first, std::string_view second, int seconds)
{
    port.poll();
    // One deadline covers the whole search, so a steady flow of other text does not extend it.
    const Milliseconds deadline = deadline_in(seconds);
    std::string heard;
    while (const auto byte = byte_before(port, deadline)) {
        heard += static_cast<char>(*byte);
        if (heard.ends_with(first))
            return Heard::First;
        // An empty second text would match after the first byte, hence the test.
        if (!second.empty() && heard.ends_with(second))
            return Heard::Second;
    }
    return Heard::Nothing;
}

} // namespace tracova
