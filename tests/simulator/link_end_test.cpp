#include "simulator/wire/link_end.h"

#include "simulator/wire/pacer.h"

#include <utility>

#include <gmock/gmock.h>

namespace tracova::sim {
namespace {

using namespace std::chrono_literals;

const Packet kAbc{0x8B, {'a', 'b', 'c'}};
const Bytes kAbcData{'a', 'b', 'c', 0x04, 0xC4, 0x90};

/// What the program sends, and what the tracer must say to it.
struct Turn {
    Bytes hear;
    Bytes say;
    Time after = 1ms;
};

struct Conversation {
    std::string name;
    std::vector<Outgoing> to_send;
    std::vector<Turn> turns;
    std::vector<Packet> delivered;
    LinkFaults faults = {};
};

Bytes echo_and(const Bytes& bytes)
{
    ByteWriter joined{{kAck}};
    joined.append(bytes);
    return joined.bytes;
}

TEST(LinkEnd, Conversations)
{
    const Turn header{{0x8B, 0x8B}, {kAck}}, length{{kAck, 6, 6}, {kAck}}, data{echo_and(kAbcData), {kAck}},
        echo{{kAck}, {}};
    const Turn opening{{}, {0x8B, 0x8B}}, send_length{{kAck}, {kAck, 6, 6}},
        send_data{{kAck}, echo_and(kAbcData)};
    const Turn finish{{kAck}, {kAck}}, ping_after_silence{{0x23, 0x23}, {kAck}, 1s};
    const Packet ping{type::kPing};
    const Conversation conversations[] = {
        {"receives", {}, {header, length, data, echo}, {kAbc}},
        {"a character and an empty text",
         {},
         {{{0x41, 0xBE}, {kAck}},
          {{kAck, 0x93, 0x93}, {kAck}},
          {{kAck, 3, 3}, {kAck}},
          {{kAck, 0x04, 0x40, 0x84}, {kAck}}},
         {{0x93, {0x41}}, {0x93, {}}}},
        {"refuses every kind of bad phase",
         {},
         {{{0x10, 0x11}, {kNak}},
          header,
          {{kAck, 6, 7}, {kNak}},
          {{2, 2}, {kNak}},
          {{6, 6}, {kAck}},
          {{kAck, 'a', 'b', 'x', 4, 0, 0}, {kNak}},
          {kAbcData, {kAck}}},
         {kAbc}},
        {"a repeated phase is acknowledged again but delivered once",
         {},
         {header, header, length, data, {kAbcData, {kAck}}, echo},
         {kAbc}},
        {"survives lost echoes", {}, {header, {{6, 6}, {kAck}}, data, {{0x23, 0x23}, {kAck}}}, {kAbc, ping}},
        {"waits for a late echo", {}, {header, {length.hear, {kAck}, 9s}, {data.hear, {kAck}, 9s}}, {kAbc}},
        {"a header restarted in mid-packet",
         {},
         {header, length, {{kAck, 'a'}, {}}, {header.hear, {kAck}, 1s}, length, data},
         {kAbc}},
        {"sends, and repeats what is refused",
         {{kAbc}},
         {opening,
          {{kNak}, opening.say},
          send_length,
          send_data,
          {{kNak}, kAbcData},
          {{kBusy}, {}},
          {{}, kAbcData, 20ms},
          finish},
         {}},
        {"gives way in a collision",
         {{kAbc}},
         {opening,
          {{0x2B, 0x2B}, {kAck}},
          {{0x2B, 0x2B}, {}},
          {{kAck}, opening.say},
          send_length,
          send_data,
          finish},
         {{0x2B}}},
        {"repeats a single packet whose fate is unknown",
         {{kAbc}},
         {opening, send_length, send_data, ping_after_silence, {{kAck}, opening.say}},
         {ping}},
        {"but replaces such a stream by an error report",
         {{kAbc, true, true}, {kAbc, true}, {{0x2A}}},
         {opening,
          send_length,
          send_data,
          ping_after_silence,
          {{kAck}, {0x96, 0x96}},
          {{kAck}, {kAck, 4, 4}},
          {{kAck}, {kAck, 14, 4, 0x63, 0x8B}},
          {{kAck}, {kAck, 0x2A, 0x2A}}},
         {ping}},
        {"injected refusals",
         {},
         {{header.hear, {kNak}}, {header.hear, {kBusy}}, header},
         {},
         {.naks = 1, .busies = 1}},
    };
    for (const Conversation& conversation : conversations) {
        SCOPED_TRACE(conversation.name);
        LinkEnd link{.queue = {conversation.to_send.begin(), conversation.to_send.end()},
                     .faults = conversation.faults};
        std::vector<Packet> delivered;
        Time now{};
        for (const Turn& turn : conversation.turns) {
            now += turn.after;
            for (const std::uint8_t byte : turn.hear)
                if (const auto packet = hear_byte(link, byte, now))
                    delivered.push_back(*packet);
            transmit_next(link, now);
            EXPECT_EQ(std::exchange(link.output, {}), turn.say)
                << "turn " << &turn - conversation.turns.data();
        }
        EXPECT_EQ(delivered, conversation.delivered);
    }
}

TEST(Pacer, DeliversAByteForEveryTenBits)
{
    Pacer pacer{.baud = 10'000};
    put_bytes(pacer, Bytes(20), 5ms);
    EXPECT_EQ(take_arrived(pacer, 5999us).size(), 0u);
    EXPECT_EQ(take_arrived(pacer, 22500us).size(), 17u);
    EXPECT_EQ(next_arrival(pacer), 25ms);
    EXPECT_EQ(take_arrived(pacer, 1s).size(), 3u);
    EXPECT_EQ(next_arrival(pacer), std::nullopt);
}

} // namespace
} // namespace tracova::sim
