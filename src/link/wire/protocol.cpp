#include "link/wire/protocol.h"

#include "link/wire/comm_status.h"
#include "link/wire/crc.h"
#include "link/wire/port.h"
#include "link/wire/queues.h"
#include "link/wire/watchdog.h"
#include "link/wire/wire.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace tracova {
namespace {

constexpr int kMaxErrors = 40;
constexpr std::size_t kTrailerSize = 3; // The end byte and the CRC.
constexpr Milliseconds kNakPause = 3 * kTick;
/// The silence after which the rest of a rejected phase has arrived, and the longest that rest can take. The
/// silence is longer than a burst of 16 bytes, in which a line's buffer hands bytes over.
constexpr std::size_t kQuietBytes = 20;
constexpr Milliseconds kLeastQuiet{2};
constexpr std::size_t kLongestPhase = 256;
/// What the tracer says on its own when it starts, instead of taking part in the protocol.
constexpr std::string_view kStartUpPrompt = "TYPE RETURN TO CONTINUE:";

using State = ProtocolState;

Protocol& protocol()
{
    return the_link().wire.protocol;
}

std::uint8_t complement(std::uint8_t byte)
{
    return static_cast<std::uint8_t>(~byte);
}

Frame frame_of(const Packet& packet)
{
    if (packet.type == TracerCommand::TerminalText && packet.data.size() == 1)
        return {{packet.data[0], complement(packet.data[0])}, {}};
    const auto type = static_cast<std::uint8_t>(packet.type);
    ByteWriter data;
    if (carries_data(packet.type)) {
        data.append(packet.data);
        data.u8(kEndOfData);
        data.be(crc16(data.bytes));
    }
    return {{type, type}, data.bytes};
}

/// How many bytes the next step needs.
std::size_t PcktLength()
{
    if (protocol().state == State::Data)
        return protocol().incoming_length;
    return protocol().state == State::Header || protocol().state == State::Length ? 2 : 1;
}

void count_error()
{
    if (++protocol().errors > kMaxErrors)
        set_comm_status(kTooManyErrors);
}

/// Acknowledges a phase, or echoes the acknowledgement of one.
void acknowledge(State next)
{
    protocol().errors = 0;
    protocol().state = next;
    put_byte(kAck);
}

bool is_answer(std::uint8_t byte)
{
    return byte == kAck || byte == kNak || byte == kBusy;
}

/// Bytes that belong to no exchange may be the tracer's start-up prompt: it has restarted and forgotten the
/// exchange, and waits for a packet to begin. True when they end the prompt.
bool heard_restart(ByteView bytes)
{
    std::string& stray = protocol().stray;
    for (const std::uint8_t byte : bytes) {
        stray.push_back(static_cast<char>(byte));
        if (stray.size() > kStartUpPrompt.size())
            stray.erase(0, 1);
        if (stray == kStartUpPrompt) {
            stray.clear();
            note_tracer_restart();
            return true;
        }
    }
    return false;
}

bool heard_restart(std::uint8_t byte)
{
    return !is_answer(byte) && heard_restart(ByteView(&byte, 1));
}

void reject()
{
    ++the_link().wire.disturbances;
    put_byte(kNak);
    count_error();
}

/// Asks the tracer to repeat a good phase later when buffers are short.
bool answered_busy()
{
    if (!comm_status(kLowOnBuffers))
        return false;
    protocol().errors = 0;
    put_byte(kBusy);
    return true;
}

void deliver(ByteView data)
{
    acknowledge(State::FinalEcho);
    protocol().incoming->data.assign(data.begin(), data.end());
    receive_ok(std::exchange(protocol().incoming, create_buf(TracerCommand::None)));
}

void end_reception()
{
    protocol().state = State::Header;
    protocol().line_taken = false;
    stimul_transmit();
}

void take_header(ByteView pair)
{
    const bool short_form = pair[1] == complement(pair[0]);
    if (!short_form && pair[0] != pair[1])
        return heard_restart(pair) ? void() : reject();
    const auto type = short_form ? TracerCommand::TerminalText : TracerCommand{pair[0]};
    if (type == TracerCommand::Ignored)
        return end_reception();
    protocol().line_taken = true;
    if (answered_busy())
        return;
    protocol().incoming->type = type;
    if (short_form)
        deliver(pair.first(1));
    else if (!carries_data(type))
        deliver({});
    else
        acknowledge(State::HeaderEcho);
}

void take_length(ByteView pair)
{
    if (pair[0] != pair[1])
        return heard_restart(pair) ? void() : reject();
    if (pair[0] < kTrailerSize)
        return reject();
    protocol().incoming_length = pair[0];
    acknowledge(State::LengthEcho);
}

/// What has arrived beyond the phase being taken.
Bytes take_waiting()
{
    SerialPort& port = *link_port();
    Bytes bytes(port.waiting());
    std::ranges::generate(bytes, [&] { return port.read(); });
    return bytes;
}

/// Lets the rest of what the tracer is saying arrive, until it waits for an answer. Dropped before the
/// answer, the rest of a phase that was read shifted cannot shift the copy that follows, as it would every
/// copy after it.
void let_phase_end()
{
    SerialPort& port = *link_port();
    const Milliseconds quiet = std::max(byte_times(kQuietBytes), kLeastQuiet);
    const Milliseconds end = clock_now() + byte_times(kLongestPhase);
    for (std::size_t heard = port.waiting(); clock_now() < end; heard = port.waiting()) {
        port.poll(quiet);
        if (port.waiting() == heard)
            return;
    }
}

void take_data(ByteView bytes)
{
    if (crc16(bytes) == 0) {
        if (!answered_busy())
            deliver(bytes.first(bytes.size() - kTrailerSize));
        return;
    }
    let_phase_end();
    // The tracer restarted while it sent, and its prompt took the place of the phase's end.
    const bool restarted = heard_restart(bytes) || heard_restart(take_waiting());
    // A byte too many would otherwise shift every repetition of the phase.
    link_port()->flush_input();
    if (!restarted)
        reject();
}

void take_echo(std::uint8_t byte)
{
    if (heard_restart(byte))
        return;
    if (byte != kAck)
        ++the_link().wire.disturbances;
    else if (protocol().state == State::FinalEcho)
        end_reception();
    else
        protocol().state = protocol().state == State::HeaderEcho ? State::Length : State::Data;
}

Bytes length_phase()
{
    const auto length = static_cast<std::uint8_t>(protocol().outgoing.data.size());
    return {length, length};
}

void send_length()
{
    put_packet(length_phase());
}

void end_transmission()
{
    acknowledge(State::Header);
    // After a collision the line is left to the packet that the tracer had begun.
    protocol().line_taken = std::exchange(protocol().collision, false) && protocol().outgoing.data.empty();
    transmit_ok();
}

/// The tracer at its prompt has forgotten the exchange and takes nothing but the start of a packet. The
/// packet in the transmit register, unless the restart gave it up, begins again with the next transmission.
/// What it said in place of answers stays counted.
void abandon_exchange()
{
    protocol() = {.errors = protocol().errors, .incoming = std::move(protocol().incoming)};
    link_port()->flush_input();
}

/// Sends a phase again after an answer that was no ACK. After a NAK or text in place of an answer, what
/// else the tracer says meanwhile belongs to the same answer: the phase goes out again once, not once for
/// each byte of it.
void send_again_after(std::uint8_t answer, const Bytes& phase)
{
    if (answer != kBusy) {
        clock_sleep(kNakPause);
        if (heard_restart(take_waiting()))
            return abandon_exchange();
        link_port()->flush_input();
    }
    put_packet(phase);
}

void take_header_answer(std::uint8_t answer)
{
    if (heard_restart(answer))
        return abandon_exchange();
    // The tracer says nothing after its answer until it hears from us. An answer with other bytes right
    // behind it is part of what it was saying before, such as the rest of a phase that an outage held back.
    const SerialPort& port = *link_port();
    if (!is_answer(answer) || (port.waiting() > 0 && !is_answer(port.peek()))) {
        if (++protocol().unexpected < 2)
            return;
        // The tracer has begun a packet of its own, talks text, or ends a phase that an outage cut: what it
        // says until it waits is one answer, counted once, and the header goes out again once for it.
        count_error();
        protocol().collision = true;
        let_phase_end();
        const Bytes said = take_waiting();
        if (heard_restart(said))
            return abandon_exchange();
        // A tracer that gave way has answered the header already.
        if (!said.empty() && is_answer(said.back()))
            return take_header_answer(said.back());
        return put_packet(protocol().outgoing.header);
    }
    protocol().unexpected = 0;
    if (answer == kNak)
        count_error();
    if (answer != kAck) {
        put_packet(protocol().outgoing.header);
    } else if (protocol().outgoing.data.empty()) {
        end_transmission();
    } else {
        acknowledge(State::LengthAnswer);
        send_length();
    }
}

void take_length_answer(std::uint8_t answer)
{
    if (heard_restart(answer))
        return abandon_exchange();
    if (answer != kAck) {
        count_error();
        return send_again_after(answer, length_phase());
    }
    acknowledge(State::DataAnswer);
    put_packet(protocol().outgoing.data);
}

void take_data_answer(std::uint8_t answer)
{
    if (heard_restart(answer))
        return abandon_exchange();
    if (answer == kAck)
        return end_transmission();
    // Text too is counted, so that the link-fault limit ends a tracer that talks instead of answering.
    if (answer != kBusy)
        count_error();
    send_again_after(answer, protocol().outgoing.data);
}

void step(ByteView bytes)
{
    switch (protocol().state) {
    case State::Header: return take_header(bytes);
    case State::Length: return take_length(bytes);
    case State::Data: return take_data(bytes);
    case State::HeaderEcho:
    case State::LengthEcho:
    case State::FinalEcho: return take_echo(bytes[0]);
    case State::HeaderAnswer: return take_header_answer(bytes[0]);
    case State::LengthAnswer: return take_length_answer(bytes[0]);
    case State::DataAnswer: return take_data_answer(bytes[0]);
    }
}

/// No packet begins with an answer, but for a character of terminal text that reads as one. A tracer that
/// hears the pings of an outage at once answers each of them, and the answers after the first, read as a
/// header, would shift every phase that follows.
bool dropped_stray_answer(SerialPort& port)
{
    if (protocol().state != State::Header || !is_answer(port.peek()) ||
        port.peek(1) == complement(port.peek()))
        return false;
    port.read();
    ++the_link().wire.disturbances;
    return true;
}

} // namespace

void init_receive()
{
    protocol() = {.incoming = create_buf(TracerCommand::None)};
}

void reset_receive()
{
    if (!protocol_idle())
        ++the_link().wire.disturbances;
    // A phase that the tracer never finished may end in its start-up prompt.
    if (link_port())
        heard_restart(take_waiting());
    protocol() = {.incoming = std::move(protocol().incoming)};
    reset_hw();
}

void transmit(const Packet& packet)
{
    if (!protocol_idle())
        return;
    protocol().line_taken = true;
    protocol().state = State::HeaderAnswer;
    protocol().outgoing = frame_of(packet);
    put_packet(protocol().outgoing.header);
}

bool protocol_idle()
{
    return protocol().state == State::Header && !protocol().line_taken;
}

unsigned disturbance_count()
{
    return the_link().wire.disturbances;
}

void receive_interrupt()
{
    SerialPort& port = *link_port();
    const bool taken = std::exchange(protocol().line_taken, true);
    while (link_usable() && port.waiting() >= PcktLength()) {
        note_link_activity();
        if (dropped_stray_answer(port)) {
            protocol().line_taken = taken;
            continue;
        }
        Bytes bytes(PcktLength());
        std::ranges::generate(bytes, [&] { return port.read(); });
        step(bytes);
    }
    // Half a header means that the tracer has begun a packet.
    protocol().line_taken = protocol().line_taken || port.waiting() > 0;
}

} // namespace tracova
