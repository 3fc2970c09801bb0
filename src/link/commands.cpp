/*
 * Wraps the tracer's general commands in functions that build a packet's bytes and decode its
 * reply. Those that read a value go through `query` or `query_value`, whose lambda must take the
 * fields in the order they arrive; the others mostly just queue a packet with `send_command`.
 * Counting sends its request and waits in two steps, and resetting closes the link and opens it
 * again.
 */
#include "link/commands.h"

#include "link/comm.h"
#include "link/replies.h"
#include "link/requests.h"
#include "link/tracer_status.h"
#include "link/wire/watchdog.h"
#include "platform/system/comm_pump.h"

namespace tracova {
namespace {

constexpr int kResetTicks = 5;

} // namespace

Msg ask_tracer_state()
{
    const auto reply = query(TracerCommand::AskState, TracerCommand::State);
    if (!reply)
        return reply.error();
    // The reply must hold at least a byte for each bus kind; a shorter one leaves the stored
    // states as they were.
    if (reply->size() < kBusKindCount)
        return Msg::MissingReply;
    set_status_info(*reply);
    return Msg::None;
}

Result<EcoData> get_eco()
{
    return query_value(TracerCommand::AskEco, TracerCommand::Eco, [](ByteReader& in) {
        // Braces evaluate their items from left to right, so the reads follow the packet:
        // revision, level, serial number, two strings. Parentheses would not guarantee that order.
        return EcoData{in.be<char>(), in.u8(), in.be<std::int32_t>(), in.c_string(), in.c_string()};
    });
}

Msg set_eco(std::uint8_t eco_level, char pcb_revision)
{
    // The revision goes first, as in the reply to `get_eco`, though the parameters are the other
    // way round.
    return send_command(TracerCommand::Eco, Bytes{static_cast<std::uint8_t>(pcb_revision), eco_level});
}

Result<StateOptions> get_state_options()
{
    return query_value(TracerCommand::AskStateOptions, TracerCommand::StateOptions, [](ByteReader& in) {
        // This byte arrives first but is the last member of `StateOptions`, so it has to be read
        // ahead of the braces.
        const std::uint8_t extended = in.u8();
        return StateOptions{in.u8(), in.u8(), extended};
    });
}

Msg set_state_options(const StateOptions& options)
{
    return send_command(TracerCommand::StateOptions,
                        Bytes{options.extended, options.stretch_br, options.stretch_irq});
}

Result<std::uint16_t> get_trig_out_opt()
{
    return query_value(TracerCommand::AskTriggerOut, TracerCommand::TriggerOut,
                       [](ByteReader& in) { return in.le<std::uint16_t>(); });
}

Msg set_trig_out_opt(std::uint16_t option)
{
    ByteWriter out;
    out.le(option);
    return send_command(TracerCommand::TriggerOut, out.bytes);
}

Result<std::uint8_t> get_xtrig_input_opt()
{
    return query_value(TracerCommand::AskTriggerIn, TracerCommand::TriggerIn,
                       [](ByteReader& in) { return in.u8(); });
}

Msg put_xtrig_input_opt(std::uint8_t option)
{
    return send_command(TracerCommand::TriggerIn, Bytes{option});
}

Result<ClockBlock> get_clock()
{
    return query_value(TracerCommand::AskClock, TracerCommand::Clock, [](ByteReader& in) {
        ClockBlock block{};
        bg_pckt(in, block);
        return block;
    });
}

Msg set_clock(const ClockBlock& block, ClockOperation operation)
{
    ByteWriter out;
    bp_pckt(out, block);
    // The operation follows the clock block and tells the tracer what to do with it.
    out.u8(static_cast<std::uint8_t>(operation));
    return send_command(TracerCommand::Clock, out.bytes);
}

Msg get_seq_state()
{
    return send_command(TracerCommand::AskSeqState);
}

Msg set_led_display(FrontDisplay mode, std::string_view text)
{
    ByteWriter out;
    out.u8(static_cast<std::uint8_t>(mode));
    // The text is sent in every mode, and is empty unless the caller gives one.
    out.c_string(text);
    return send_command(TracerCommand::LedDisplay, out.bytes);
}

Msg put_to_host(std::string_view text)
{
    return send_command(TracerCommand::TerminalText, bytes_of(text));
}

Msg cancel_op()
{
    return send_command(TracerCommand::Cancel);
}

Result<CountReply> ExecTrcCountFnc(std::int32_t first_line, std::int32_t last_line)
{
    ByteWriter out;
    out.le(first_line);
    out.le(last_line);
    // A request that cannot be sent returns here, before any waiting starts.
    if (const Msg error = send_request(TracerCommand::AskCount, TracerCommand::Count, out.bytes);
        error != Msg::None)
        return error;
    // Counting a deep trace takes as long as it takes.
    const auto packet = wait_for_answer(TracerCommand::Count);
    // It is asked only of a trace that a window shows: holding none, it has started afresh since.
    if (!packet && packet.error() == Msg::TraceLost)
        note_tracer_restart();
    if (!packet)
        return packet.error();
    CountReply reply{};
    // The reply has to fill all 42 bytes of `CountReply`; anything shorter counts as missing.
    if (!ByteReader((*packet)->data).read(reply))
        return Msg::MissingReply;
    return reply;
}

Msg reset_tracer()
{
    // The reset has to be queued and drained before `exit_comm` closes the port it travels
    // through.
    if (const Msg error = send_command(TracerCommand::Reset); error != Msg::None)
        return error;
    // The link starts afresh below, whatever the tracer took of the queue.
    ignore(drain_output());
    // The tracer gets a few ticks before the link is closed and opened again. `init_comm` tells
    // the user itself when no tracer answers, so `None` below does not mean that the link is up.
    EventDelay(kResetTicks);
    exit_comm();
    init_comm();
    return Msg::None;
}

Msg clear_nv()
{
    const Msg result = send_command(TracerCommand::ClearNonVolatile);
    // Draining makes `None` mean that the tracer has taken the packet, not merely that it was
    // queued.
    return result == Msg::None ? drain_output() : result;
}

Msg assert_sysreset()
{
    return send_command(TracerCommand::SystemReset);
}

} // namespace tracova
