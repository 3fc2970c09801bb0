/*
 * Turns the exercisers' settings, keys and memory blocks into tracer commands and reads the
 * replies back. The put_ functions lay out a payload and return the result of send_command; the
 * get_ functions send an Ask command and parse a reply of the type that their put_ counterpart
 * sends. Both halves of a pair have to keep the same field order. Memory blocks may outgrow one
 * packet and therefore travel as delimited streams.
 */
#include "link/exerciser_commands.h"

#include "link/delimited_stream.h"
#include "link/requests.h"

#include <limits>

namespace tracova {
namespace {

constexpr std::size_t kMemoryChunk = 200;

} // namespace

Msg get_vgxr_slave(SlaveBlock& block)
{
    return query_into(block, TracerCommand::AskSlave, TracerCommand::Slave, bg_pckt);
}

Msg put_vgxr_slave(const SlaveBlock& block)
{
    ByteWriter out;
    bp_pckt(out, block);
    return send_command(TracerCommand::Slave, out.bytes);
}

Msg get_drive_pars(DriveBlock& block, std::uint8_t code)
{
    return query_into(block, TracerCommand::AskDriveParameters, TracerCommand::DriveParameters, bg_pckt,
                      Bytes{code});
}

Msg put_drive_pars(const DriveBlock& block, std::uint8_t code)
{
    ByteWriter out;
    out.u8(code);
    // The code takes the first byte and 39 of the 40 block bytes follow, so the payload is 40
    // bytes long.
    bp_pckt(out, ByteView(block).first(block.size() - 1));
    return send_command(TracerCommand::DriveParameters, out.bytes);
}

Msg get_fairness_pars(FairnessPars& pars)
{
    return query_into(pars, TracerCommand::AskFairness, TracerCommand::Fairness,
                      [](ByteReader& in, FairnessPars& read) {
                          // Braces make the two reads run from left to right, so the first word
                          // lands in mode. Function arguments would give no such order.
                          read = {in.be<std::uint16_t>(), in.be<std::uint16_t>()};
                      });
}

Msg put_fairness_pars(const FairnessPars& pars)
{
    ByteWriter out;
    out.be(pars.mode);
    out.be(pars.timeout);
    return send_command(TracerCommand::Fairness, out.bytes);
}

Msg get_sysctrl_pars(SysCtrlPars& pars)
{
    const auto parse = [](ByteReader& in, SysCtrlPars& read) {
        read = {in.u8(), in.be<std::uint16_t>(), in.be<std::uint16_t>()};
    };
    return query_into(pars, TracerCommand::AskSystemController, TracerCommand::SystemController, parse);
}

Msg put_sysctrl_pars(const SysCtrlPars& pars)
{
    ByteWriter out;
    out.be(pars.arbiter);
    out.be(pars.timeout);
    return send_command(TracerCommand::SystemController, out.bytes);
}

Msg get_vgxr_irq(InterruptRequests& requests)
{
    const auto parse = [](ByteReader& in, InterruptRequests& read) {
        // Seven pairs of flag and vector take 14 bytes, with level 1 at index 0. A flag other than
        // zero counts as enabled, while put_vgxr_irq sends just 0 or 1.
        for (InterruptRequest& request : read)
            request = {in.u8() != 0, in.u8()};
    };
    return query_into(requests, TracerCommand::AskInterrupts, TracerCommand::Interrupts, parse);
}

Msg put_vgxr_irq(const InterruptRequests& requests)
{
    ByteWriter out;
    for (const InterruptRequest& request : requests) {
        out.u8(request.enabled);
        out.u8(request.vector);
    }
    return send_command(TracerCommand::Interrupts, out.bytes);
}

Msg put_vgxr_iack(const std::array<bool, kInterruptLevels>& levels)
{
    return send_command(TracerCommand::Acknowledge, Bytes(levels.begin(), levels.end()));
}

Msg get_sgxr_templates(StimuliTemplates& templates)
{
    // Four templates of six 4-byte values make 96 bytes, template by template, the order in which
    // put_sgxr_templates writes them.
    const auto parse = [](ByteReader& in, StimuliTemplates& read) {
        for (auto& values : read)
            for (std::uint32_t& value : values)
                in.read_be(value);
    };
    return query_into(templates, TracerCommand::AskTemplates, TracerCommand::Templates, parse);
}

Msg put_sgxr_templates(const StimuliTemplates& templates)
{
    ByteWriter out;
    for (const auto& values : templates)
        for (const std::uint32_t value : values)
            out.be(value);
    return send_command(TracerCommand::Templates, out.bytes);
}

Msg drive_init()
{
    return send_command(TracerCommand::DriveInit);
}

Msg drive_run(std::uint8_t code)
{
    return send_command(TracerCommand::DriveRun, Bytes{code});
}

Msg drive_memory_cmd(std::uint8_t code, std::uint32_t address, bool write, std::uint32_t value)
{
    ByteWriter out;
    out.u8(code);
    out.be(address);
    out.u8(write);
    // The value goes out for a read too, so the payload is ten bytes long either way.
    out.be(value);
    return send_command(TracerCommand::DriveMemoryCommand, out.bytes);
}

Msg send_drive_key(char key)
{
    return send_command(TracerCommand::DriveKey, Bytes{static_cast<std::uint8_t>(key)});
}

Msg vgxr_tempvolt(bool on)
{
    return send_command(TracerCommand::TempVoltSwitch, Bytes{on});
}

Msg pgxr_put_cmd(std::string_view text, bool add_carriage_return)
{
    ByteWriter out;
    out.text(text);
    out.c_string(add_carriage_return ? "\r" : "");
    return send_command(TracerCommand::Console, out.bytes);
}

Msg send_priority(std::uint8_t priority)
{
    return send_command(TracerCommand::Priority, Bytes{priority});
}

Msg vgxr_rw_init(const std::array<std::uint8_t, 7>& block)
{
    return send_command(TracerCommand::MemoryInit, block);
}

Msg vgxr_write(std::uint32_t address, std::span<const std::uint8_t> data)
{
    // The length field has 16 bits, so a block of 65536 bytes would announce a length of 0.
    if (data.size() > std::numeric_limits<std::uint16_t>::max())
        return Msg::BadArgument;
    StreamWriter out;
    out.be(address);
    out.be(static_cast<std::uint16_t>(data.size()));
    // With 450 bytes, the first packet holds the 6 header bytes and 200 of data, the second 200
    // and the third 50. The first two are full and end in 0xFF.
    for (ByteReader in(data); !in.at_end(); out.packet_splitting())
        out.append(in.take(std::min(kMemoryChunk, in.remaining())));
    // The delimiter after the last chunk makes way for the end byte. If that chunk filled its
    // packet, as with 400 bytes of data, nothing is left to pop and the end byte travels in a
    // packet of its own. Without data, the open packet holds just the header, which must stay
    // whole.
    if (!data.empty() && !out.bytes.empty())
        out.bytes.pop_back();
    out.u8(kStreamEnd);
    return send_stream(TracerCommand::MemoryWrite, out.packets());
}

Result<Bytes> vgxr_read(std::uint32_t address, std::uint16_t count)
{
    ByteWriter request;
    request.be(address);
    request.be(count);
    ByteWriter data;
    const auto parse = [&](StreamReader& in) {
        do {
            // For a count of 300 and a first packet with 200 bytes of data, the second chunk is at
            // most 100. The total cannot pass count, so the subtraction does not wrap.
            data.append(in.take_chunk(count - data.bytes.size()));
            // Skips surplus bytes up to the delimiter, which check_dlm takes next.
            in.take_chunk(in.remaining());
        } while (in.check_dlm());
        return in.error();
    };
    const Msg error =
        query_stream(TracerCommand::MemoryRead, TracerCommand::MemoryRead, request.bytes, parse);
    if (error != Msg::None)
        return error;
    // A stream that ends early is not an error, so the block may be shorter than count.
    return data.bytes;
}

Result<std::uint8_t> vgxr_rw_status()
{
    return query_value(TracerCommand::AskExerciserStatus, TracerCommand::DriveReport,
                       [](ByteReader& in) { return in.u8(); });
}

} // namespace tracova
