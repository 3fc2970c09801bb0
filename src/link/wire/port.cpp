/*
 * Opens, closes and drives the link's serial line, with its state in the shared `Wire`. Opening
 * gives the pump a callback that notes line errors and then runs the protocol's receive step.
 * Writing, flushing and changing speed do nothing while no port is open.
 */
#include "link/wire/port.h"

#include "link/wire/comm_status.h"
#include "link/wire/protocol.h"
#include "link/wire/watchdog.h"
#include "link/wire/wire.h"
#include "platform/system/comm_pump.h"

#include <chrono>

namespace tracova {
namespace {

Wire& wire()
{
    return the_link().wire;
}

void serial_notification()
{
    // Errors are noted before bytes are taken, because `receive_interrupt` stops at a link fault.
    const LineError error = wire().port->line().take_error();
    if (error != LineError::None)
        set_comm_status(error == LineError::OverrunOrFraming ? kReceiveOverflow : kPacketOverflow);
    note_bytes_received();
    receive_interrupt();
}

} // namespace

PortResult init_hw(int number, int baud)
{
    deinit_hw();
    OpenedLine opened = open_com_port(number, baud);
    if (!opened.line)
        return opened.in_use ? PortResult::InUse : PortResult::Unavailable;
    wire().port.emplace(std::move(opened.line));
    wire().port_number = number;
    wire().baud = baud;
    reset_receive();
    init_watchdog();
    set_comm_source({&*wire().port, serial_notification, TIMERPROC, kWatchdogInterval});
    // Until this bit is set `link_usable` is false and the protocol takes no bytes, so it comes
    // after the setup.
    set_comm_status(kPortOpen);
    return PortResult::Open;
}

void deinit_hw()
{
    set_comm_status(kPortOpen, false);
    // The pump holds a pointer to the port, so it must let go before the port is destroyed.
    set_comm_source({});
    wire().port.reset();
    wire().port_number = 0;
}

SerialPort* link_port()
{
    return wire().port ? &*wire().port : nullptr;
}

int port_in_use()
{
    return wire().port_number;
}

void set_port_speed(int baud)
{
    if (!wire().port)
        return;
    wire().port->line().set_speed(baud);
    wire().baud = baud;
}

Milliseconds byte_times(std::size_t bytes)
{
    // A start bit, eight data bits and a stop bit.
    constexpr std::int64_t kBitsPerByte = 10;
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    if (wire().baud <= 0)
        return {};
    // Twenty bytes at 9600 baud are 200 bits or 20833 microseconds, which round up to 21 ms, so a
    // wait is never too short.
    const std::chrono::microseconds time{static_cast<std::int64_t>(bytes) * kBitsPerByte *
                                         kMicrosecondsPerSecond / wire().baud};
    return std::chrono::ceil<Milliseconds>(time);
}

void reset_hw()
{
    if (!wire().port)
        return;
    wire().port->flush_input();
    wire().port->line().discard_output();
}

void put_byte(std::uint8_t byte)
{
    put_packet({&byte, 1});
}

void put_packet(ByteView bytes)
{
    if (!wire().port)
        return;
    wire().port->line().send(bytes);
    note_bytes_sent();
}

} // namespace tracova
