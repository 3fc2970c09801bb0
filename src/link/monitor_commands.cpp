/*
 * Turns statistics commands and the settings of the violation monitor into packets for the tracer.
 * A statistics command also keeps the run mark of the target's bus kind, and a run first prepares
 * the target and its setup. Reads send a request and wait for its reply, while writes and switches
 * return once their packet is queued.
 */
#include "link/monitor_commands.h"

#include "link/link_events.h"
#include "link/requests.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "link/wire/queues.h"
#include "records/trace_info.h"
#include "records/violation_list.h"
#include "records/window_hub.h"

namespace tracova {
namespace {

// The steps stop at the first error, so `stat_restart` is called only when the target and its
// setup are in place, and still before the run packet is sent.
Msg prepare_statistics_run(WindowHub& window)
{
    Msg result = switch_target(window.trace->model->id);
    if (result == Msg::None)
        result = put_setup(window, kRunSetupSlot, SetupUse::Statistics);
    if (result == Msg::None)
        link_events().stat_restart();
    return result;
}

/// Counters that have filled the pool must not keep the halt from being sent.
void make_room_for_halt()
{
    // Each turn throws away one received statistics packet and tries again, until a buffer can be
    // had or no such packet is left.
    while (!create_buf(TracerCommand::StatHalt) && get_next_input_packet(TracerCommand::Statistics)) {
    }
}

TracerCommand packet_type_of(StatCommand command)
{
    switch (command) {
    case StatCommand::Exit: return TracerCommand::StatExit;
    case StatCommand::Run: return TracerCommand::StatRun;
    case StatCommand::Continue: return TracerCommand::StatContinue;
    case StatCommand::Halt: return TracerCommand::StatHalt;
    }
    // A value outside the enumeration ends up here, and `stat_tracer_command` answers it with
    // `BadArgument`.
    return TracerCommand::None;
}

Msg query_bits(ViolationBits& bits, TracerCommand request, TracerCommand reply)
{
    return query_into(bits, request, reply, [](ByteReader& in, ViolationBits& read) { in.read(read); });
}

} // namespace

Msg stat_tracer_command(StatCommand command, WindowHub& setup_window)
{
    if (!tracer_reachable())
        return Msg::TracerOffLine;
    const TracerCommand type = packet_type_of(command);
    if (type == TracerCommand::None || !setup_window.trace || !setup_window.trace->model)
        return Msg::BadArgument;
    if (command == StatCommand::Run) {
        if (const Msg error = prepare_statistics_run(setup_window); error != Msg::None)
            return error;
    }
    const BusKind kind = model_info(setup_window.trace->model->id).bus_kind;
    // The mark changes before the packet is queued. A run whose preparation failed has already
    // returned and leaves the mark as it was.
    if (command == StatCommand::Run || command == StatCommand::Continue)
        set_runflag(kind);
    else
        reset_runflag(kind);
    if (command == StatCommand::Halt)
        make_room_for_halt();
    // An outage from here on is the pump's to report; it also clears the run marks.
    const Msg result = send_command(type);
    return result == Msg::TracerOffLine ? Msg::None : result;
}

Msg get_vqzm_status(ViolationStatus& record)
{
    return query_bits(record.status, TracerCommand::AskViolationStatus, TracerCommand::ViolationStatus);
}

Msg get_vqzm_mask(ViolationStatus& record)
{
    return query_bits(record.mask, TracerCommand::AskViolationMask, TracerCommand::ViolationMask);
}

Msg get_vqzm_modes(ViolationStatus& record)
{
    // The reply holds one byte for each mode, in this order, and any value but 0 means on.
    const auto parse = [](ByteReader& in, ViolationStatus& read) {
        for (bool* mode :
             {&read.enabled, &read.manualClear, &read.clearOnRun, &read.lockOnFirst, &read.blackCockpit})
            *mode = in.u8() != 0;
    };
    return query_into(record, TracerCommand::AskViolationModes, TracerCommand::ViolationModes, parse);
}

Msg set_vqzm_mask(const ViolationStatus& record)
{
    return send_command(TracerCommand::ViolationMask, record.mask);
}

Msg set_vqzm_modes(const ViolationStatus& record)
{
    // `enabled` leads the reply but is left out here, as it has commands of its own: modes read as
    // 1, 0, 1, 0, 0 go back as 0, 1, 0, 0.
    return send_command(TracerCommand::ViolationModes, Bytes{record.manualClear, record.clearOnRun,
                                                             record.lockOnFirst, record.blackCockpit});
}

Msg vqzm_enable()
{
    return send_command(TracerCommand::ViolationEnable);
}

Msg vqzm_disable()
{
    return send_command(TracerCommand::ViolationDisable);
}

Msg vqzm_clear()
{
    return send_command(TracerCommand::ViolationClear);
}

} // namespace tracova
