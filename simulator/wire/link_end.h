#pragma once

#include "simulator/wire/packet.h"

#include <deque>
#include <optional>

namespace tracova::sim {

constexpr std::uint8_t kAck = 0xE3;
constexpr std::uint8_t kNak = 0xEC;
constexpr std::uint8_t kBusy = 0xEF;
constexpr std::uint8_t kEndOfData = 0x04;

/// Misbehaviour of the handshake. Each count goes down as it is used.
struct LinkFaults {
    int naks = 0;                     ///< Good phases to answer with NAK.
    int busies = 0;                   ///< Good headers and data phases to answer with BUSY.
    int bad_crcs = 0;                 ///< Data phases to send with a wrong CRC.
    bool repeats_when_unsure = false; ///< Sends a stream's packet again that may have arrived.
};

/// A packet waiting for its turn on the line.
struct Outgoing {
    Packet packet;
    bool in_stream = false; ///< One of several packets that make one reply.
    bool opens = false;     ///< The first packet of that reply.
    bool may_end = false;   ///< The reply is still well formed if it stops after this packet.
    Time not_before{};
};

/// The tracer's end of the packet protocol. When both ends start a packet at once, this one gives way.
struct LinkEnd {
    enum class State {
        Idle,
        HeaderEcho,
        Length,
        LengthEcho,
        Data,
        FinalEcho,
        HeaderAnswer,
        LengthAnswer,
        DataAnswer,
    };

    std::deque<Outgoing> queue;
    Bytes output; ///< For the line; the owner empties it.
    LinkFaults faults;

    State state = State::Idle;
    std::optional<Outgoing> sending; ///< Stays here, through collisions, until it is acknowledged.
    std::optional<Time> resend_at;   ///< Set while the program is BUSY.
    std::size_t busy_answers = 0;    ///< How often it has been.
    Bytes heard;                     ///< The phase being received.
    Bytes accepted;                  ///< The phase last acknowledged, to recognise its repetition.
    Time heard_at{};
    std::uint8_t incoming_type = 0;
    std::size_t incoming_length = 0;
    bool gave_way = false; ///< The program repeats a header that collided; that is no new packet.
};

/// Takes one byte from the line. Gives the packet that it completes.
std::optional<Packet> hear_byte(LinkEnd& link, std::uint8_t byte, Time now);

/// Starts the next packet if the line is free.
void transmit_next(LinkEnd& link, Time now);

/// When `transmit_next` has something to do even if no byte arrives.
std::optional<Time> next_transmission(const LinkEnd& link);

/// Takes back the packet that a collision interrupted, so that `queue` holds all that is unsent.
void requeue_interrupted(LinkEnd& link);

} // namespace tracova::sim
