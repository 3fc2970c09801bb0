/*
 * Runs one end of the packet handshake as a state machine over the fields of LinkEnd. Bytes enter
 * through hear_byte, which takes them as answers to the phase being sent or collects them in heard
 * until a header, length or data phase is whole. Queued packets leave through transmit_next, phase
 * by phase, and every reply is appended to output. Sending and receiving share one state, so a
 * packet interrupted by an incoming header waits in sending until the state is Idle again. Pauses
 * are measured from heard_at, so now must not run backwards between calls.
 */
#include "simulator/wire/link_end.h"

#include "simulator/wire/crc.h"

#include <utility>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;
using State = LinkEnd::State;

constexpr std::uint8_t kFirstLongType = 0x7F;
constexpr std::size_t kTrailerSize = 3; // end byte and CRC
constexpr Time kBusyPause = 10ms;
/// The bytes of one phase come together; after a pause this long the program has started afresh.
constexpr Time kPhaseTimeout = 400ms;

bool is_control(std::uint8_t byte)
{
    return byte == kAck || byte == kNak || byte == kBusy;
}

bool awaits_answer(State state)
{
    return state == State::HeaderAnswer || state == State::LengthAnswer || state == State::DataAnswer;
}

bool awaits_echo(State state)
{
    return state == State::HeaderEcho || state == State::LengthEcho || state == State::FinalEcho;
}

bool take_one(int& count)
{
    if (count <= 0)
        return false;
    --count;
    return true;
}

void say(LinkEnd& link, ByteView bytes)
{
    link.output.insert(link.output.end(), bytes.begin(), bytes.end());
}

// Sending

bool has_short_form(const Packet& packet)
{
    // A character that reads as a control byte would be misunderstood in a collision.
    return packet.type == type::kText && packet.data.size() == 1 && !is_control(packet.data[0]) &&
           !is_control(static_cast<std::uint8_t>(~packet.data[0]));
}

// The CRC is taken over the data and the end byte, so crc16 over the whole phase gives 0; flipping
// its lowest bit for a fault makes that check fail.
Bytes data_phase(const Packet& packet, bool spoilt)
{
    ByteWriter phase{packet.data};
    phase.u8(kEndOfData);
    phase.be(static_cast<std::uint16_t>(crc16(phase.bytes) ^ (spoilt ? 1 : 0)));
    return phase.bytes;
}

// Needs sending to be set. An empty resend_at afterwards means that the phase is out and its
// answer is due; a NAK brings the same state here again.
void send_phase(LinkEnd& link)
{
    const Packet& packet = link.sending->packet;
    link.resend_at.reset();
    if (link.state == State::DataAnswer)
        say(link, data_phase(packet, take_one(link.faults.bad_crcs)));
    else if (link.state == State::LengthAnswer)
        say(link, Bytes(2, static_cast<std::uint8_t>(packet.data.size() + kTrailerSize)));
    else if (has_short_form(packet))
        say(link, Bytes{packet.data[0], static_cast<std::uint8_t>(~packet.data[0])});
    else
        say(link, Bytes(2, packet.type));
}

void phase_acknowledged(LinkEnd& link)
{
    const Packet& packet = link.sending->packet;
    link.output.push_back(kAck);
    if (link.state == State::DataAnswer || packet.type < kFirstLongType || has_short_form(packet)) {
        link.sending.reset();
        link.resend_at.reset();
        link.state = State::Idle;
        return;
    }
    link.state = link.state == State::HeaderAnswer ? State::LengthAnswer : State::DataAnswer;
    send_phase(link);
}

/// Packets carry no numbers, so one that may have arrived can be neither repeated nor left out
/// without damaging its stream unnoticed.
void abandon_stream(LinkEnd& link)
{
    while (!link.queue.empty() && link.queue.front().in_stream && !link.queue.front().opens)
        link.queue.pop_front();
    link.sending = Outgoing{{type::kError, {static_cast<std::uint8_t>(Error::BadStream)}}};
}

void give_way(LinkEnd& link)
{
    // An unanswered data phase may already have reached the program; a BUSY, which sets resend_at,
    // shows that it was not taken. Otherwise the packet stays in sending and starts again from its
    // header.
    if (link.state == State::DataAnswer && !link.resend_at && link.sending->in_stream &&
        !link.faults.repeats_when_unsure)
        abandon_stream(link);
    // Must be worked out before the next two lines erase the pause and the state.
    link.gave_way = link.state == State::HeaderAnswer && !link.resend_at;
    link.resend_at.reset();
    link.state = State::Idle;
}

// Receiving

/// Answers a correct phase; false when a fault turns it down.
bool accept(LinkEnd& link, State next)
{
    Bytes phase = std::exchange(link.heard, {});
    if (take_one(link.faults.naks)) {
        link.output.push_back(kNak);
        return false;
    }
    if (next != State::LengthEcho && take_one(link.faults.busies)) {
        link.output.push_back(kBusy);
        return false;
    }
    link.output.push_back(kAck);
    link.accepted = std::move(phase);
    link.state = next;
    return true;
}

void reject(LinkEnd& link)
{
    link.heard.clear();
    link.output.push_back(kNak);
}

std::optional<Packet> hear_header(LinkEnd& link)
{
    const std::uint8_t first = link.heard[0];
    // A character comes with its complement, such as 0x41 0xBE, and a type comes twice, such as
    // 0x20 0x20.
    const bool is_character = (first ^ link.heard[1]) == 0xFF;
    const bool is_type = first == link.heard[1] && !is_control(first);
    if (!is_character && !is_type) {
        if (is_control(first) || awaits_answer(link.state))
            link.heard.erase(link.heard.begin());
        else
            reject(link);
        return std::nullopt;
    }
    if (is_type && first == type::kIgnored) {
        link.heard.clear();
        return std::nullopt;
    }
    if (awaits_answer(link.state))
        give_way(link);
    const bool complete = is_character || first < kFirstLongType;
    link.incoming_type = first;
    if (!accept(link, complete ? State::FinalEcho : State::HeaderEcho) || !complete)
        return std::nullopt;
    return is_character ? Packet{type::kText, {first}} : Packet{first};
}

void hear_length(LinkEnd& link)
{
    // The length counts the trailer: five data bytes are announced as 8 8, and 3 is the least, for
    // a packet without data.
    link.incoming_length = link.heard[0];
    if (link.heard[0] == link.heard[1] && link.incoming_length >= kTrailerSize)
        accept(link, State::LengthEcho);
    else
        reject(link);
}

std::optional<Packet> hear_data(LinkEnd& link)
{
    if (crc16(link.heard) != 0) {
        reject(link);
        return std::nullopt;
    }
    // Copied out before accept empties heard. At least incoming_length bytes are there, which is
    // never below 3, so the trailer can be cut off.
    Packet packet{link.incoming_type, Bytes(link.heard.begin(), link.heard.end() - kTrailerSize)};
    if (!accept(link, State::FinalEcho))
        return std::nullopt;
    return packet;
}

/// Waits for the echo of our ACK. False when the echo was lost and `heard` belongs to what follows it.
bool hear_echo(LinkEnd& link)
{
    const State next = link.state == State::HeaderEcho   ? State::Length
                       : link.state == State::LengthEcho ? State::Data
                                                         : State::Idle;
    if (link.heard == Bytes{kAck}) {
        link.heard.clear();
    } else if (link.heard == link.accepted) {
        link.heard.clear();
        // After a collision the repeated header has had its ACK already, so one repetition passes
        // in silence; any later one is acknowledged again.
        if (!std::exchange(link.gave_way, false))
            link.output.push_back(kAck);
        return true;
    } else if (std::equal(link.heard.begin(), link.heard.end(), link.accepted.begin())) {
        return true;
    }
    link.state = next;
    link.gave_way = false;
    return link.heard.empty();
}

void hear_answer(LinkEnd& link, std::uint8_t answer, Time now)
{
    link.heard.clear();
    link.busy_answers += answer == kBusy ? 1 : 0;
    if (answer == kAck)
        phase_acknowledged(link);
    else if (answer == kBusy)
        link.resend_at = now + kBusyPause;
    else
        send_phase(link);
}

/// The echo may come late from a busy program; anything else after a pause opens a new packet.
void forget_after_pause(LinkEnd& link, std::uint8_t byte, Time now)
{
    if (now - std::exchange(link.heard_at, now) < kPhaseTimeout)
        return;
    link.heard.clear();
    const bool expected = awaits_echo(link.state) && (byte == kAck || link.gave_way);
    if (!expected && !awaits_answer(link.state))
        link.state = State::Idle;
}

} // namespace

std::optional<Packet> hear_byte(LinkEnd& link, std::uint8_t byte, Time now)
{
    forget_after_pause(link, byte, now);
    link.heard.push_back(byte);
    // Only the first byte can be an answer: 0x1C followed by 0xE3 is a character and its
    // complement, although 0xE3 alone is ACK.
    if (awaits_answer(link.state) && link.heard.size() == 1 && is_control(byte)) {
        hear_answer(link, byte, now);
        return std::nullopt;
    }
    // When the echo was lost, the byte stays in heard and is handled below in the state that
    // hear_echo has moved on to.
    if (awaits_echo(link.state) && hear_echo(link))
        return std::nullopt;
    if (link.state == State::Data)
        return link.heard.size() < link.incoming_length ? std::nullopt : hear_data(link);
    if (link.heard.size() < 2)
        return std::nullopt;
    if (link.state != State::Length)
        return hear_header(link);
    hear_length(link);
    return std::nullopt;
}

void transmit_next(LinkEnd& link, Time now)
{
    const std::optional<Time> due = next_transmission(link);
    if (!due || now < *due)
        return;
    if (link.state == State::Idle) {
        // A packet that gave way goes out before anything in the queue, which keeps the packets in
        // order.
        if (!link.sending) {
            link.sending = std::move(link.queue.front());
            link.queue.pop_front();
        }
        link.state = State::HeaderAnswer;
    }
    send_phase(link);
}

std::optional<Time> next_transmission(const LinkEnd& link)
{
    if (link.state != State::Idle)
        return link.resend_at;
    if (!link.sending && link.queue.empty())
        return std::nullopt;
    const Time ready = link.sending ? Time{} : link.queue.front().not_before;
    // Half a header holds transmission back until its pause has run out: heard at 1000 ms, free at
    // 1400 ms. The stale byte itself is cleared when the next one arrives.
    return link.heard.empty() ? ready : std::max(ready, link.heard_at + kPhaseTimeout);
}

void requeue_interrupted(LinkEnd& link)
{
    // While an answer is awaited the packet is still under way and must stay. Otherwise it returns
    // to the front, ahead of the packets queued behind it.
    if (link.sending && !awaits_answer(link.state))
        link.queue.push_front(*std::exchange(link.sending, std::nullopt));
}

} // namespace tracova::sim
