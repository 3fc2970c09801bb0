#include "link/wire/port.h"

#include "link/wire/comm_status.h"
#include "link/wire/protocol.h"
#include "link/wire/watchdog.h"
#include "platform/system/comm_pump.h"

namespace tracova {
namespace {

std::optional<SerialPort> port;
int port_number = 0;

void serial_notification()
{
    const LineError error = port->line().take_error();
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
    port.emplace(std::move(opened.line));
    port_number = number;
    reset_receive();
    init_watchdog();
    set_comm_source({&*port, serial_notification, TIMERPROC, kWatchdogInterval});
    set_comm_status(kPortOpen);
    return PortResult::Open;
}

void deinit_hw()
{
    set_comm_status(kPortOpen, false);
    set_comm_source({});
    port.reset();
    port_number = 0;
}

SerialPort* link_port()
{
    return port ? &*port : nullptr;
}

int port_in_use()
{
    return port_number;
}

void reset_hw()
{
    if (!port)
        return;
    port->flush_input();
    port->line().discard_output();
}

void put_byte(std::uint8_t byte)
{
    put_packet({&byte, 1});
}

void put_packet(ByteView bytes)
{
    if (!port)
        return;
    port->line().send(bytes);
    note_bytes_sent();
}

} // namespace tracova
