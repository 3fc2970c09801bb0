#include "link/wire/watchdog.h"

#include "link/link.h"
#include "link/link_events.h"
#include "link/wire/comm_status.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "link/wire/wire.h"
#include "records/tracer_config.h"

namespace tracova {
namespace {

// Silence is counted in timer calls, so that time in which nobody served the link does not count.
constexpr int kPingTick = 10;
constexpr int kOffLineTick = 23;
constexpr int kRetryTick = 25;
constexpr int kTicksBetweenRetries = 13;

Watchdog& watchdog()
{
    return the_link().wire.watchdog;
}

} // namespace

void init_watchdog()
{
    watchdog() = {};
}

void TIMERPROC()
{
    if (watchdog().sent)
        return note_link_activity();
    ++watchdog().quiet_ticks;
    if (watchdog().quiet_ticks == kPingTick) {
        ping_tracer();
    } else if (watchdog().quiet_ticks == kOffLineTick) {
        if (!check_offline())
            set_gone_offline();
        set_comm_status(kTracerSilent);
    } else if (watchdog().quiet_ticks == kRetryTick) {
        reset_receive();
        // While the tracer is away only the ping goes out: the work that waited for it has been given up.
        irq_send(create_buf(TracerCommand::Ping));
        watchdog().quiet_ticks -= kTicksBetweenRetries;
    }
}

void note_link_activity()
{
    watchdog() = {};
    set_offline(false);
    set_comm_status(kTracerSilent, false);
}

void note_bytes_received()
{
    if (!watchdog().wait_for_ack)
        note_link_activity();
}

void note_bytes_sent()
{
    watchdog().sent = !watchdog().wait_for_ack;
}

void ping_tracer()
{
    reset_receive();
    watchdog().wait_for_ack = true;
    watchdog().sent = false;
    irq_send(create_buf(TracerCommand::Ping));
}

void set_gone_offline()
{
    ++the_link().wire.outages;
    set_offline(true);
    // The waits end on it, and what they asked for must not reach the tracer when it is back.
    drop_output();
    link_events().went_off_line();
}

bool note_tracer_restart()
{
    // Before a connection, as while the firmware is being replaced, the tracer is expected to start.
    if (check_offline() || the_link().connection.phase == ConnectionPhase::StatusPending)
        return false;
    // What the status load has asked is forgotten: it begins again, as on an outage.
    if (the_link().connection.phase == ConnectionPhase::StatusLoading) {
        set_gone_offline();
        return false;
    }
    // The watchdog saw it go, and the program leaves the connection at its next pass, as it was told: a
    // board that booted for longer than the watchdog waits is back from an outage.
    if (the_link().connection.outages_handled != outage_count())
        return false;
    ++the_link().wire.restarts;
    set_gone_offline();
    return true;
}

bool restart_untold()
{
    return the_link().connection.restarts_told != restart_count();
}

unsigned restart_count()
{
    return the_link().wire.restarts;
}

unsigned outage_count()
{
    return the_link().wire.outages;
}

} // namespace tracova
