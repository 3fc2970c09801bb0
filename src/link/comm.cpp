/*
 * Opens the serial link, looks for the tracer on it, changes its settings and closes it.
 * `init_comm` resets the link's state, opens the configured port and hands over to
 * `look_for_tracer`, which closes the link again if no ping is answered. `reset_comm` runs
 * `exit_comm` and `init_comm` in turn. All of them work on the one set of settings that
 * `get_comm_settings` returns.
 */
#include "link/comm.h"

#include "link/link_events.h"
#include "link/requests.h"
#include "link/wire/comm_status.h"
#include "link/wire/port.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "link/wire/watchdog.h"
#include "platform/system/comm_pump.h"
#include "records/tracer_config.h"

namespace tracova {
namespace {

constexpr int kPingTries = 8;
constexpr Milliseconds kPingPatience = 15 * kTick;
constexpr Milliseconds kReconnectPause{2000};
constexpr Milliseconds kPacketPatience{5000};
constexpr int kSpeedChangeTicks = 35;

PortResult open_configured_port()
{
    const CommSettings& settings = get_comm_settings();
    const PortResult result = init_hw(settings.port, port_speed(settings));
    if (result != PortResult::Open)
        link_events().status_message(Msg::PortCannotOpen);
    return result;
}

void change_settings()
{
    const CommSettings& settings = get_comm_settings();
    if (!link_port())
        return;
    // On the same port only the speed changes; another port has to be opened anew.
    if (settings.port == port_in_use())
        set_port_speed(port_speed(settings));
    else
        open_configured_port();
}

std::optional<LinkFault> link_fault()
{
    // When several faults are set, the first one tested here is the one the user is asked about.
    if (comm_status(kReceiveOverflow))
        return LinkFault::RingBufferOverflow;
    if (comm_status(kPacketOverflow))
        return LinkFault::PacketBufferOverflow;
    if (comm_status(kTooManyErrors))
        return LinkFault::TooManyNaks;
    return std::nullopt;
}

} // namespace

void init_comm()
{
    set_offline(true);
    // The old port is closed before the status, buffers and queues are reset, so that it cannot
    // fill them again.
    deinit_hw();
    the_link().wire.comm_status = 0;
    init_buf_system();
    init_queues();
    init_receive();

    get_comm_settings() = read_comm_settings();
    if (get_comm_settings().port == 0)
        return link_events().not_connected();
    if (open_configured_port() == PortResult::InUse) {
        link_events().port_in_use();
        if (open_configured_port() == PortResult::InUse) {
            // Choosing another port connects to it.
            link_events().not_connected();
            return link_events().choose_port();
        }
    }
    look_for_tracer();
}

void exit_comm()
{
    deinit_hw();
    set_comm_status(kLinkFaults, false);
    set_gone_offline();
}

void reset_comm()
{
    // The fault must be read first, because `exit_comm` clears the flags. Without a fault the user
    // is not asked; if the user declines, the link stays closed.
    const auto fault = link_fault();
    exit_comm();
    if (fault && !link_events().ask_reconnect(*fault))
        return;
    sleep_presenting(kReconnectPause);
    init_comm();
}

void look_for_tracer()
{
    set_offline(true);
    // Eight waits of 15 ticks make about 120 ticks at most. The loop is skipped when no port is
    // open, which leads straight to the message below.
    for (int attempt = 0; attempt < kPingTries && link_port(); ++attempt) {
        ping_tracer();
        if (serve_link_until([] { return !check_offline(); }, kPingPatience))
            return;
    }
    exit_comm();
    link_events().not_connected();
    link_events().message_box(Msg::NoTracer);
}

void set_comm_settings()
{
    const CommSettings& settings = get_comm_settings();
    // A failed write is only reported; the settings are still put into force.
    if (!write_comm_settings(settings))
        link_events().status_message(Msg::WriteFailed);
    if (settings.port == 0 || check_offline())
        return;
    // The lock holds until the port has followed the tracer, as a packet sent between the two
    // changes would go out at the wrong speed.
    lock_after_settings();
    // The tracer may have changed its speed even when its answer is lost, so the port follows anyway.
    ignore(
        query(TracerCommand::CommSettings, TracerCommand::CommSettingsTaken, encode_comm_settings(settings)));
    EventDelay(kSpeedChangeTicks);
    change_settings();
    unlock_transmition();
}

Msg drain_output()
{
    // The patience starts again whenever a packet is taken. Three waiting packets may thus need
    // almost 15 seconds without an error, while a queue that stands still fails after 5.
    while (const std::size_t waiting = packets_waiting_for_output()) {
        const auto taken = [waiting] { return packets_waiting_for_output() < waiting; };
        serve_link_until([&] { return taken() || !tracer_reachable(); }, kPacketPatience);
        // Going off line drops what waits, which is then not taken either.
        if (!tracer_reachable())
            return Msg::TracerOffLine;
        if (!taken())
            return Msg::MissingReply;
    }
    return Msg::None;
}

} // namespace tracova
