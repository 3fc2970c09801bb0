/*
 * Answers the requests that concern the board itself rather than a bus. A table pairs packet types
 * with handlers, and `board_requests` lends it out as a span. Each handler gets the tracer and a
 * reader for the packet's data, works on the state in `tracer.firmware` and `tracer.board`, and
 * queues its reply, if it has one, with `send`.
 */
#include "simulator/firmware/real_time_clock.h"
#include "simulator/firmware/self_test.h"
#include "simulator/firmware/terminal.h"
#include "simulator/requests.h"

namespace tracova::sim {

namespace {

constexpr std::size_t kPortSettingsSize = 5;

void ignore(Tracer&, ByteReader&) {}

/// Every connection begins with this question, so whatever the last one left unsent is stale.
void ask_mode(Tracer& tracer, ByteReader&)
{
    requeue_interrupted(tracer.link);
    // Two kinds of report outlive the purge: lost tuning and board temperature. The mode reply
    // must be queued after this step, or it would be removed with the rest.
    std::erase_if(tracer.link.queue, [](const Outgoing& waiting) {
        return waiting.packet.type != type::kTuningLost && waiting.packet.type != type::kBoardTemperature;
    });
    tracer.incoming_setup.clear();
    // Ends a self test in progress: with its steps and due time gone, it sends nothing more to the
    // new connection.
    tracer.firmware.self_test = {};
    send(tracer, {type::kMode, {tracer.firmware.mode}});
}

void set_mode(Tracer& tracer, ByteReader& data)
{
    if (data.read_be(tracer.firmware.mode))
        send(tracer, {type::kModeTaken, {1}});
}

void ask_interface_level(Tracer& tracer, ByteReader&)
{
    ByteWriter reply;
    reply.be(tracer.board.interface_level);
    send(tracer, {type::kInterfaceLevel, reply.bytes});
}

void ask_config(Tracer& tracer, ByteReader&)
{
    ByteWriter reply;
    reply.u8(static_cast<std::uint8_t>(tracer.board.product));
    reply.be(tracer.board.option_flags);
    reply.be(tracer.board.option_value);
    reply.u8(tracer.board.tracer_id);
    send(tracer, {type::kConfig, reply.bytes});
}

void ask_board_data(Tracer& tracer, ByteReader&)
{
    ByteWriter reply;
    reply.be(tracer.board.pcb_revision);
    reply.u8(tracer.board.eco_level);
    reply.be(tracer.board.serial_number);
    reply.c_string(tracer.board.firmware_version);
    reply.c_string(product_name(tracer.board));
    send(tracer, {type::kBoardData, reply.bytes});
}

void set_board_data(Tracer& tracer, ByteReader& data)
{
    // Both fields are read before either is stored, so a packet that is too short leaves the board
    // data as it was.
    const char revision = data.be<char>();
    const std::uint8_t level = data.u8();
    if (!data.ok())
        return;
    tracer.board.pcb_revision = revision;
    tracer.board.eco_level = level;
}

void set_port(Tracer& tracer, ByteReader& data)
{
    // A packet with fewer than five bytes changes nothing and gets no reply.
    const ByteView settings = data.take(kPortSettingsSize);
    if (!data.ok())
        return;
    tracer.firmware.port_settings.assign(settings.begin(), settings.end());
    send(tracer, {type::kPortSettingsTaken});
}

void set_display(Tracer& tracer, ByteReader& data)
{
    tracer.firmware.display_mode = data.u8();
    tracer.firmware.display_text = data.c_string();
}

void clear_and_restart(Tracer& tracer, ByteReader&)
{
    ++tracer.firmware.memory_clears;
    clear_memory(tracer);
    restart(tracer);
}

// The types paired with `ignore` are accepted without effect or reply.
constexpr Request kRequests[] = {
    {type::kPing, ignore},
    {type::kDone, ignore},
    {type::kPriority, ignore},
    {type::kKey, ignore}, // also sent to boards without an exerciser
    {type::kAskMode, ask_mode},
    {type::kMode, set_mode},
    {type::kAskInterfaceLevel, ask_interface_level},
    {type::kAskConfig, ask_config},
    {type::kAskBoardData, ask_board_data},
    {type::kBoardData, set_board_data},
    {type::kPortSettings, set_port},
    {type::kDisplay, set_display},
    {type::kAskClock, ask_clock},
    {type::kClock, set_clock},
    {type::kText, type_on_terminal},
    {type::kSelfTest, control_self_test},
    {type::kReset, [](Tracer& tracer, ByteReader&) { restart(tracer); }},
    {type::kClearMemory, clear_and_restart},
    {type::kSystemReset, [](Tracer& tracer, ByteReader&) { ++tracer.firmware.system_resets; }},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const Request> board_requests()
{
    return kRequests;
}

} // namespace tracova::sim
