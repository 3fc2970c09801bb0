/*
 * Drives the packet protocol with the test in the tracer's place, so that the exact bytes in both
 * directions can be checked. A packet goes as a header, a length and a data phase, each answered
 * by an ACK that the sender echoes before it goes on; some packets are a header alone. Bytes reach
 * the program either at once, through say, or timed on a queue, through send_paced, and what it
 * sends gathers in one buffer that say and keep_silent empty. The cases cover damage, repetition,
 * collisions, restarts, buffer limits and the watchdog. The link's state is global, so cases that
 * loop set it up again for each round.
 */
#include "link/comm.h"
#include "link/link.h"
#include "link/link_events.h"
#include "link/wire/comm_status.h"
#include "link/wire/crc.h"
#include "link/wire/port.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "link/wire/watchdog.h"
#include "platform/system/comm_pump.h"
#include "records/tracer_config.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TracerCommand;

/// The test plays the tracer, byte for byte.
class Protocol : public testing::Test {
protected:
    // Serves the timed queue first and turns to the say buffer only when that queue is empty.
    struct Line : SerialLine {
        explicit Line(Protocol& owner) : test(owner) {}
        Bytes receive(Milliseconds patience) override
        {
            if (!test.on_the_way.empty())
                return test.arrive(patience);
            // An idle line uses up the whole patience. Without that the clock would stand still
            // and a wait with a time limit would never end.
            clock_sleep(test.incoming.empty() ? patience : Milliseconds(0));
            return std::exchange(test.incoming, {});
        }
        void send(ByteView bytes) override
        {
            test.sent.append(bytes);
            // The answer is queued during the send itself, behind whatever is still on its way, so
            // leftovers of an older phase reach the program before it.
            if (test.paced_answer)
                test.send_paced(test.paced_answer(bytes));
        }
        // An error is reported once and then cleared.
        LineError take_error() override { return std::exchange(test.line_error, LineError::None); }
        Protocol& test;
    };

    Protocol()
    {
        set_port_opener([this](int) { return OpenedLine{std::make_unique<Line>(*this)}; });
        init_buf_system();
        init_queues();
        init_receive();
        init_hw(1, 38400);
        set_offline(false);
    }

    ~Protocol() override
    {
        link_events() = {};
        exit_comm();
        set_port_opener({});
    }

    /// Says some bytes and gives what the program has sent since the last call.
    Bytes say(Bytes bytes)
    {
        incoming = std::move(bytes);
        comm_event_loop();
        return std::exchange(sent.bytes, {});
    }

    /// Says bytes at the pace of a slow line, one byte time apart, after those still on their way.
    void send_paced(ByteView bytes)
    {
        // Starts from the last byte still under way, or from now if the line is idle. With a byte
        // time of 4 ms and an idle line at 0, three bytes arrive at 4, 8 and 12 ms.
        Milliseconds at = on_the_way.empty() ? clock_now() : std::max(clock_now(), on_the_way.back().first);
        for (const std::uint8_t byte : bytes)
            on_the_way.emplace_back(at += byte_time, byte);
    }

    /// The bytes that have arrived; when none has, the first to arrive within `patience`.
    Bytes arrive(Milliseconds patience)
    {
        // Needs a byte on its way, as receive checks. If the first is 10 ms off and the patience
        // is 4 ms, it sleeps 4 ms and returns nothing; a byte that is overdue costs no wait.
        clock_sleep(std::clamp(on_the_way.front().first - clock_now(), Milliseconds(0), patience));
        Bytes bytes;
        for (; !on_the_way.empty() && on_the_way.front().first <= clock_now(); on_the_way.pop_front())
            bytes.push_back(on_the_way.front().second);
        return bytes;
    }

    Bytes keep_silent(int milliseconds)
    {
        // The condition never holds, so the link is served for the full time.
        serve_link_until([] { return false; }, Milliseconds(milliseconds));
        return std::exchange(sent.bytes, {});
    }

    static void queue(TracerCommand type, Bytes data = {})
    {
        // The buffer is used without a check, so a caller must leave room in the pool for this
        // type.
        PacketPtr packet = create_buf(type);
        packet->data = std::move(data);
        xsend(std::move(packet));
    }

    static std::vector<PacketPtr> take_buffers(int count)
    {
        // An entry is null once the pool has run out; the vector still gets the full count.
        // Buffers stay in use until the vector drops them.
        std::vector<PacketPtr> taken;
        while (count-- > 0)
            taken.push_back(create_buf(None));
        return taken;
    }

    FakeClock clock;
    Bytes incoming;
    std::deque<std::pair<Milliseconds, std::uint8_t>> on_the_way;
    Milliseconds byte_time{};
    std::function<Bytes(ByteView)> paced_answer; ///< What the tracer says to what the program sends.
    ByteWriter sent;
    LineError line_error = LineError::None;
};

// "abc", the end byte, and the CRC as another implementation gives it.
const Bytes kAbcPhase{'a', 'b', 'c', 0x04, 0xC4, 0x90};

TEST(Crc, HasThePublishedCheckValue)
{
    // These nine digits are the customary check input for CRCs, so the expected value does not
    // depend on this program.
    EXPECT_EQ(crc16(bytes_of("123456789")), 0x31C3);
}

TEST_F(Protocol, ReceivesAPacketInThreePhasesAndRejectsWhatIsDamaged)
{
    // A header is its type byte sent twice, so unequal bytes are refused.
    EXPECT_THAT(say({0x90, 0x91}), ElementsAre(kNak));
    EXPECT_THAT(say({0x90, 0x90}), ElementsAre(kAck));
    // The stray byte ahead of the echo is passed over. The length must come as two equal bytes; a
    // byte and its complement, 0x10 and 0xEF, will not do here.
    EXPECT_THAT(say({0x55, kAck, 0x10, 0xEF}), ElementsAre(kNak));
    // A length counts the end byte and two CRC bytes, so 2 is too short for even an empty packet.
    // "abc" makes 3 + 3 = 6.
    EXPECT_THAT(say({2, 2}), ElementsAre(kNak));
    EXPECT_THAT(say({6, 6}), ElementsAre(kAck));
    // One wrong letter breaks the CRC. The byte after the phase is dropped with it and gets no NAK
    // of its own, and the next copy comes without an echo before it.
    EXPECT_THAT(say({kAck, 'a', 'b', 'd', 0x04, kAbcPhase[4], kAbcPhase[5], 0x55}), ElementsAre(kNak));
    EXPECT_FALSE(get_next_input_packet(SamplingStatus));
    EXPECT_THAT(say(kAbcPhase), ElementsAre(kAck));
    EXPECT_THAT(get_next_input_packet(SamplingStatus)->data, ElementsAre('a', 'b', 'c'));
}

TEST_F(Protocol, ADamagedDataPhaseIsRejectedOnceItsEndHasArrivedSoThatTheNextCopyIsTakenWhole)
{
    // At 2400 baud a byte takes over 4 ms: the end of a phase is still on its way when its length is read.
    init_hw(1, 2400);
    byte_time = Milliseconds(4);
    // Each NAK brings a fresh copy, queued behind the end of the damaged one. The six bytes first
    // read are 0x62, 0x63, 'a', 'b', 'c' and 0x04, which leaves two CRC bytes on the line. A NAK
    // sent before those had arrived would let them shift the new copy as well.
    paced_answer = [](ByteView bytes) { return std::ranges::count(bytes, kNak) > 0 ? kAbcPhase : Bytes{}; };
    // Two bytes ahead of the phase, such as the end of one that an outage cut, shift what is read as it.
    Bytes bytes{0x90, 0x90, kAck, 6, 6, kAck, 0x62, 0x63};
    bytes.insert(bytes.end(), kAbcPhase.begin(), kAbcPhase.end());
    send_paced(bytes);
    PacketPtr packet;
    serve_link_until(
        [&] {
            packet = get_next_input_packet(SamplingStatus);
            return packet || !link_usable();
        },
        Milliseconds(3000));
    EXPECT_FALSE(comm_status(kTooManyErrors));
    ASSERT_TRUE(packet);
    EXPECT_THAT(packet->data, ElementsAre('a', 'b', 'c'));
    // A single NAK shows that the first copy after the damage was taken.
    EXPECT_EQ(std::ranges::count(sent.bytes, kNak), 1);
}

TEST_F(Protocol, TheRestOfAPhaseThatMeetsTheHeaderOfAPacketSendsItAgainOnce)
{
    init_hw(1, 2400);
    byte_time = Milliseconds(4);
    // The tracer, stopped in the middle of its data phase, hears the header only after it has sent the rest.
    paced_answer = [this](ByteView bytes) {
        return on_the_way.empty() && bytes[0] == 0x20 ? Bytes{kAck} : Bytes{};
    };
    // These 200 bytes take 800 ms. Counted one by one as wrong answers they would pass the limit
    // of 40 errors, so the whole run has to count as one.
    send_paced(Bytes(200, 0x55));
    queue(TracerCommand::Run);
    serve_link_until([&] { return std::ranges::count(sent.bytes, kAck) > 0 || !link_usable(); },
                     Milliseconds(3000));
    EXPECT_FALSE(comm_status(kTooManyErrors));
    // The header goes out twice in all, once into the leftover bytes and once after them; the last
    // byte is the echo of the tracer's ACK.
    EXPECT_THAT(sent.bytes, ElementsAre(0x20, 0x20, 0x20, 0x20, kAck));
}

TEST_F(Protocol, ABackedUpRestOfAPhaseThatHoldsAnAnswerByteDoesNotAnswerTheHeaderOfAPacket)
{
    // A tracer stopped in the middle of its data phase sends the rest at once when it goes on, before it
    // has heard the watchdog's ping. A byte of it that reads as an answer is none.
    Bytes data;
    for (int number = 0; number < 200; ++number)
        data.push_back(static_cast<std::uint8_t>(0x30 + number % 0x40));
    const struct {
        const char* name;
        Bytes before;
    } cases[] = {
        {"the echo of an acknowledgement", {kAck}},
        {"an ACK", {0x55, kAck}},
        {"a NAK", {0x55, kNak}},
        {"a BUSY", {0x55, kBusy}},
    };
    for (const auto& [name, before] : cases) {
        SCOPED_TRACE(name);
        // Each case starts with a fresh receiver and no fault, so that errors of the case before
        // do not add up.
        init_receive();
        set_comm_status(kTooManyErrors, false);
        queue(Ping);
        Bytes rest = before;
        rest.insert(rest.end(), data.begin(), data.end());
        const Bytes sent = say(rest);
        EXPECT_FALSE(comm_status(kTooManyErrors));
        EXPECT_EQ(std::ranges::count(sent, kNak), 0);
        // A header is two bytes, so four are the first sending and one repetition.
        EXPECT_LE(std::ranges::count(sent, static_cast<std::uint8_t>(Ping)), 4) << "the header again, once";
        // Then the tracer hears the ping and answers it.
        EXPECT_THAT(say({kAck}), ElementsAre(kAck));
    }
}

TEST_F(Protocol, TheAnswersToPingsThatWaitedInTheLineAreNoHeader)
{
    // The pings of an outage reach the tracer at once, and it answers each of them.
    queue(Ping);
    EXPECT_THAT(say({}), ElementsAre(0x23, 0x23));
    // The first ACK ends the ping. The other two are equal bytes in a row, which is the shape of a
    // header, yet they must not be taken for one or be answered.
    EXPECT_THAT(say({kAck, kAck, kAck}), ElementsAre(kAck)) << "the echo of the first";
    EXPECT_THAT(say({0x90, 0x90}), ElementsAre(kAck));
    EXPECT_THAT(say({kAck, 6, 6}), ElementsAre(kAck));
    Bytes data{kAck};
    data.insert(data.end(), kAbcPhase.begin(), kAbcPhase.end());
    EXPECT_THAT(say(data), ElementsAre(kAck));
    EXPECT_THAT(get_next_input_packet(SamplingStatus)->data, ElementsAre('a', 'b', 'c'));
}

TEST_F(Protocol, TheRestOfAPhaseThatComesInBurstsIsOneAnswerToTheHeaderOfAPacket)
{
    // At 19200 baud a burst of 16 bytes comes every 8 ms; one of them ends in a byte that reads as an ACK.
    init_hw(1, 19200);
    constexpr int kBursts = 10;
    constexpr int kBurstSize = 16;
    // The bursts arrive at 8, 16 and so on up to 80 ms. The ACK look-alike is the last byte of the
    // third, at 24 ms, followed by a pause of 8 ms. The program must neither accept it in that
    // pause nor treat each burst as a new wrong answer.
    for (int burst = 0; burst < kBursts; ++burst)
        for (int index = 0; index < kBurstSize; ++index)
            on_the_way.emplace_back(clock_now() + Milliseconds(8 * (burst + 1)),
                                    burst == 2 && index == kBurstSize - 1 ? kAck : 0x30 + index);
    paced_answer = [this](ByteView bytes) {
        return on_the_way.empty() && bytes[0] == 0x23 ? Bytes{kAck} : Bytes{};
    };
    queue(Ping);
    serve_link_until([&] { return std::ranges::count(sent.bytes, kAck) > 0 || !link_usable(); },
                     Milliseconds(3000));
    EXPECT_FALSE(comm_status(kTooManyErrors));
    EXPECT_EQ(std::ranges::count(sent.bytes, kNak), 0);
    EXPECT_THAT(sent.bytes, ElementsAre(0x23, 0x23, 0x23, 0x23, kAck));
}

TEST_F(Protocol, ReceivesPacketsThatAreOnlyAHeader)
{
    // The last is a character that reads as an answer.
    EXPECT_THAT(say({0x27, 0x27, kAck, 0x24, 0xDB, kAck, kAck, 0x1C, kAck}), ElementsAre(kAck, kAck, kAck));
    EXPECT_THAT(get_next_input_packet(Done)->data, IsEmpty());
    EXPECT_THAT(get_next_input_packet(TerminalText)->data, ElementsAre('$'));
    EXPECT_THAT(get_next_input_packet(TerminalText)->data, ElementsAre(kAck));
}

TEST_F(Protocol, AnIgnoredHeaderGetsNoAnswerAndFreesTheLine)
{
    // Half a header has come in, so the program holds back its own. The second 0x24 completes a
    // header that is ignored without an answer, and only then does Run go out.
    say({0x24});
    queue(TracerCommand::Run);
    EXPECT_THAT(say({}), IsEmpty());
    EXPECT_THAT(say({0x24}), ElementsAre(0x20, 0x20));
}

TEST_F(Protocol, ALostEchoDoesNotCutTheNextPacketShort)
{
    say({0x27, 0x27});
    // Long enough for the receiver to stop waiting for the echo. The ACK that comes after it must
    // not be kept as the first half of a header, or it would be paired with the 0x90 that follows.
    keep_silent(1000);
    say({kAck});
    EXPECT_THAT(say({0x90, 0x90, kAck, 6, 6, kAck}), ElementsAre(kAck, kAck));
    say(kAbcPhase);
    EXPECT_TRUE(get_next_input_packet(SamplingStatus));
}

TEST_F(Protocol, SendsEachPhaseUntilItIsAcknowledged)
{
    queue(LedDisplay, {'a', 'b', 'c'});
    // The header is sent, and BUSY brings it once more, just as a NAK would.
    EXPECT_THAT(say({kBusy}), ElementsAre(0x8B, 0x8B, 0x8B, 0x8B));
    EXPECT_THAT(say({kAck}), ElementsAre(kAck, 6, 6));
    EXPECT_THAT(say({kNak}), ElementsAre(6, 6));
    // Seven bytes are the echo and the six of the data phase.
    EXPECT_EQ(say({kAck}).size(), 7u);
    // Three NAKs that arrive together are one answer, so the phase is repeated once.
    EXPECT_EQ(say({kNak, kNak, kNak}), kAbcPhase);
    EXPECT_EQ(say({kBusy}), kAbcPhase);
    EXPECT_THAT(say({kAck}), ElementsAre(kAck));
    EXPECT_EQ(packets_waiting_for_output(), 0u);
}

TEST_F(Protocol, TerminalTextOvertakesAndOneCharacterGoesInShortForm)
{
    queue(TracerCommand::Run);
    queue(Halt);
    queue(TerminalText, {'A'});
    // The text passes Halt, which is still waiting, but not Run, which already has the line.
    EXPECT_THAT(say({kAck}), ElementsAre(0x20, 0x20, kAck, 0x41, 0xBE));
    EXPECT_THAT(say({kAck}), ElementsAre(kAck, 0x21, 0x21));
}

TEST_F(Protocol, WinsACollisionAndThenLetsTheTracerSpeak)
{
    queue(TracerCommand::Run);
    queue(Halt);
    // The tracer's header gets no answer while the program's own is under way; Run is simply sent
    // again.
    EXPECT_THAT(say({0x27, 0x27}), ElementsAre(0x20, 0x20, 0x20, 0x20));
    // Only the echo goes out. Halt waits, although it is queued, so that the tracer can repeat the
    // header that lost.
    EXPECT_THAT(say({kAck}), ElementsAre(kAck));
    EXPECT_THAT(say({0x27, 0x27, kAck}), ElementsAre(kAck, 0x21, 0x21));
}

TEST_F(Protocol, OnlyThe41stErrorInARowIsAFault)
{
    queue(LedDisplay, {0});
    say(Bytes(40, kNak));
    // An accepted phase starts the count anew, so the length may fail another 40 times before the
    // next NAK is one too many.
    say({kAck});
    // After a NAK of the length, what else arrives meanwhile belongs to the same answer.
    for (int i = 0; i < 40; ++i)
        say({kNak});
    EXPECT_TRUE(link_usable());
    say({kNak});
    EXPECT_TRUE(comm_status(kTooManyErrors));
    // After the fault, packets are refused at once instead of piling up in the queue.
    EXPECT_FALSE(xsend(create_buf(TracerCommand::Run)));
}

/// What the boot monitor says at its own prompt: text, but no restart.
Bytes monitor_text(int times)
{
    const std::string_view text = "\n\rQMON> ";
    Bytes bytes;
    for (int i = 0; i < times; ++i)
        bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

TEST_F(Protocol, TextInPlaceOfAnAnswerIsAFaultAndNotAnEndlessRepetition)
{
    // A Return in the terminal: a header whose first byte the boot monitor answers with its text.
    queue(TerminalText, {'\r'});
    // Eight times eight characters make 64, more than the 41 errors that cause a fault, so the
    // text must not be counted character by character.
    const Bytes sent = say(monitor_text(8));
    EXPECT_FALSE(comm_status(kTooManyErrors));
    EXPECT_EQ(std::ranges::count(sent, '\r'), 1 + 1)
        << "the header, and once again for the text that answered it";
}

TEST_F(Protocol, TextInPlaceOfTheAnswerToALengthOrDataIsCountedAndSentAgainOncePerAnswer)
{
    const struct {
        const char* phase;
        Bytes acks; ///< Those of the phases before.
        Bytes phase_bytes;
    } cases[] = {
        {"header", {}, {0x8B, 0x8B}},
        {"length", {kAck}, {6, 6}},
        {"data", {kAck, kAck}, kAbcPhase},
    };
    for (const auto& c : cases) {
        init_receive();
        // Drops the unfinished packet of the case before, which would otherwise still be sent.
        init_queues();
        queue(LedDisplay, {'a', 'b', 'c'});
        // Brings the exchange to the phase under test; the output, with the first sending of that
        // phase, is thrown away.
        say(c.acks);
        for (int answer = 1; answer <= 41; ++answer) {
            // Checked before each answer, so 40 wrong answers must still be tolerated and the 41st
            // causes the fault.
            EXPECT_FALSE(comm_status(kTooManyErrors)) << c.phase << ", answer " << answer;
            EXPECT_EQ(say(monitor_text(3)), c.phase_bytes) << c.phase << ", answer " << answer;
        }
        EXPECT_TRUE(comm_status(kTooManyErrors)) << c.phase;
        set_comm_status(kTooManyErrors, false);
    }
}

Bytes start_up_prompt()
{
    const std::string_view text = "\n\rTYPE RETURN TO CONTINUE: ";
    return {text.begin(), text.end()};
}

TEST_F(Protocol, TheStartUpPromptTellsOfARestartUnderAConnectionOnly)
{
    const struct {
        const char* situation;
        bool sending;
        ConnectionPhase phase;
        bool outage_first;
        unsigned restarts;
    } cases[] = {
        {"idle", false, ConnectionPhase::Connected, false, 1},
        {"in place of an answer", true, ConnectionPhase::Connected, false, 1},
        {"before the status is loaded", false, ConnectionPhase::StatusPending, false, 0},
        // A board that boots for longer than the watchdog waits, and is back before the program has left
        // the connection, as while the outage's box is up.
        {"after an outage", false, ConnectionPhase::Connected, true, 0},
    };
    for (const auto& c : cases) {
        init_receive();
        init_watchdog();
        set_offline(false);
        the_link().connection.phase = c.phase;
        the_link().connection.outages_handled = outage_count();
        if (c.outage_first) {
            // Just past the limit: the watchdog declares the outage between 2250 and 2350 ms of
            // silence.
            keep_silent(2'400);
            ASSERT_TRUE(check_offline());
        }
        // Counted after the silence, so the outage just declared is not included and the prompt
        // must add nothing to it.
        const unsigned restarts = restart_count();
        const unsigned outages = outage_count();
        if (c.sending)
            queue(TerminalText, {'\r'});
        say(start_up_prompt());
        EXPECT_EQ(restart_count() - restarts, c.restarts) << c.situation;
        // A restart that is noticed counts as one outage too; a prompt that is not taken for a
        // restart changes neither count.
        EXPECT_EQ(outage_count() - outages, c.restarts) << c.situation;
    }
}

TEST_F(Protocol, APromptInPlaceOfTheAnswerToADataPhaseEndsTheExchange)
{
    // A tracer at its start-up prompt answers each carriage return that it hears with the prompt again.
    const Bytes data(40, '\r');
    const struct {
        ConnectionPhase phase;
        bool off_line; ///< So that a new connection begins.
        unsigned restarts;
    } cases[] = {
        {ConnectionPhase::Connected, true, 1},
        {ConnectionPhase::StatusLoading, true, 0},
        {ConnectionPhase::StatusPending, false, 0},
    };
    for (const auto& c : cases) {
        init_receive();
        init_queues();
        set_offline(false);
        the_link().connection.phase = c.phase;
        const unsigned restarts = restart_count();
        queue(LedDisplay, data);
        // Both ACKs lead straight to the data phase. The output is 2 bytes of header, 3 for echo
        // and length, and 44 for echo and data, 49 in all.
        std::size_t sent = say({kAck, kAck}).size();
        Bytes answer = start_up_prompt();
        for (int round = 0; round < 20 && !answer.empty(); ++round) {
            const Bytes out = say(answer);
            sent += out.size();
            // The tracer prompts again only if it hears a carriage return, so the loop stops as
            // soon as the program sends no more data. Twenty rounds bound it in case that never
            // happens.
            answer = std::ranges::count(out, '\r') > 0 ? start_up_prompt() : Bytes{};
        }
        EXPECT_TRUE(link_usable());
        EXPECT_EQ(check_offline(), c.off_line) << static_cast<int>(c.phase);
        EXPECT_EQ(restart_count() - restarts, c.restarts) << static_cast<int>(c.phase);
        // The limit is 2 * 43 = 86. With 49 bytes already sent, one repetition of the 43-byte data
        // phase would make 92 and fail.
        EXPECT_LE(sent, 2 * (data.size() + 3)) << static_cast<int>(c.phase);
        the_link().connection.phase = ConnectionPhase::StatusPending;
    }
}

TEST_F(Protocol, ThePromptsWordsInsideAPacketAreNoRestart)
{
    the_link().connection.phase = ConnectionPhase::Connected;
    const std::string_view words = "TYPE RETURN TO CONTINUE:";
    Bytes data{words.begin(), words.end()};
    data.push_back(kEndOfData);
    // The CRC covers the end byte too and travels high byte first.
    const std::uint16_t crc = crc16(data);
    data.push_back(static_cast<std::uint8_t>(crc >> 8));
    data.push_back(static_cast<std::uint8_t>(crc));
    const auto length = static_cast<std::uint8_t>(data.size());
    say({0x90, 0x90, kAck, length, length, kAck});
    EXPECT_THAT(say(data), ElementsAre(kAck));
    // The words arrive as the data of a valid packet, so they are delivered and not searched for a
    // prompt.
    EXPECT_TRUE(get_next_input_packet(SamplingStatus));
    EXPECT_EQ(restart_count(), 0u);
}

TEST_F(Protocol, ThePromptThatBreaksIntoAReceptionTellsOfARestart)
{
    const Bytes prompt = start_up_prompt();
    // The prompt is 27 bytes, so with the three data bytes ahead of it this length is 30 and the
    // phase ends exactly with the prompt. The length of 12 in the table ends after nine of its
    // characters.
    const auto length = static_cast<std::uint8_t>(3 + prompt.size());
    const struct {
        const char* where;
        Bytes before; ///< What the tracer sent of its packet.
    } cases[] = {
        {"in place of the length", {0x90, 0x90, kAck}},
        {"in a data phase that ends inside it", {0x90, 0x90, kAck, 12, 12, kAck, 0x11, 0x22, 0x33}},
        {"in a data phase that holds it whole", {0x90, 0x90, kAck, length, length, kAck, 0x11, 0x22, 0x33}},
        {"in a data phase that it never finishes", {0x90, 0x90, kAck, 200, 200, kAck, 0x11}},
    };
    for (const auto& c : cases) {
        init_receive();
        set_offline(false);
        the_link().connection.phase = ConnectionPhase::Connected;
        the_link().connection.outages_handled = outage_count();
        const unsigned restarts = restart_count();
        Bytes bytes = c.before;
        bytes.insert(bytes.end(), prompt.begin(), prompt.end());
        say(bytes);
        // The watchdog gives up on a phase after a second of silence.
        keep_silent(1100);
        // Exactly one: the prompt may be noticed as it arrives or when the phase is given up, but
        // not both times.
        EXPECT_EQ(restart_count() - restarts, 1u) << c.where;
        EXPECT_TRUE(check_offline()) << c.where;
    }
}

TEST_F(Protocol, ALineErrorStopsTheReceiver)
{
    line_error = LineError::OverrunOrFraming;
    // Even a sound header gets no answer once the line has reported an error.
    EXPECT_THAT(say({0x27, 0x27}), IsEmpty());
    EXPECT_TRUE(comm_status(kReceiveOverflow));
}

TEST_F(Protocol, CommandsStopFirstAndThenTheTracerIsAskedToWait)
{
    // The receiver holds one buffer.
    const auto first = take_buffers(91);
    // With the receiver's buffer and the 91 taken, this is the 93rd in use and the last that a
    // command may have. Pings are still allowed beyond that.
    PacketPtr last_command = create_buf(AskState);
    EXPECT_TRUE(last_command);
    EXPECT_FALSE(create_buf(AskState));
    EXPECT_TRUE(create_buf(Ping));

    auto more = take_buffers(20);
    EXPECT_FALSE(comm_status(kLowOnBuffers));
    // The 114th buffer in use makes the program answer BUSY. Giving one back is not enough; only
    // at 112 does it accept a header again, so it does not waver around a single limit.
    more.push_back(create_buf(None));
    EXPECT_THAT(say({0x27, 0x27}), ElementsAre(kBusy));
    more.pop_back();
    EXPECT_THAT(say({0x27, 0x27}), ElementsAre(kBusy));
    free_buf(last_command);
    EXPECT_THAT(say({0x27, 0x27}), ElementsAre(kAck));

    // The pool itself is now exhausted, and the last entry is null.
    EXPECT_FALSE(take_buffers(16).back());
    EXPECT_TRUE(comm_status(kPacketOverflow));
}

TEST_F(Protocol, PacketsFromBeforeAResetAreNeitherSentNorCounted)
{
    PacketPtr command = create_buf(TracerCommand::Run);
    auto held = take_buffers(50);
    init_buf_system();
    // A packet made before the reset belongs to the old pool and is refused.
    EXPECT_FALSE(xsend(std::move(command)));
    const auto fresh = take_buffers(93);
    // Freeing old buffers must not lower the new count. If the 50 were taken off the 93 in use, 43
    // would remain and the command below would be let through.
    held.clear();
    EXPECT_FALSE(create_buf(TracerCommand::Run));
}

TEST_F(Protocol, SettingsLockTheLineOnlyWhileTheyAreBeingChanged)
{
    const auto send_settings_and_run = [&] {
        queue(TracerCommand::CommSettings, {7, 0, 3, 0, 0});
        queue(TracerCommand::Run);
        // These two ACKs answer the header and the length; the one below answers the data and so
        // completes the settings packet.
        say({kAck, kAck});
        return say({kAck});
    };
    lock_after_settings();
    // Only the echo goes out. Run stays queued until the line is unlocked, and its header then
    // leaves without being queued again.
    EXPECT_THAT(send_settings_and_run(), ElementsAre(kAck));
    unlock_transmition();
    EXPECT_THAT(say({kAck}), ElementsAre(0x20, 0x20, kAck));
    EXPECT_THAT(send_settings_and_run(), ElementsAre(kAck, 0x20, 0x20));
}

TEST_F(Protocol, TheWatchdogPingsThenDeclaresOneOutageAndKeepsTrying)
{
    int outages = 0;
    link_events().went_off_line = [&] { ++outages; };
    EXPECT_THAT(keep_silent(950), IsEmpty());
    // One ping, sent somewhere between 950 and 2250 ms of silence.
    EXPECT_THAT(keep_silent(1300), ElementsAre(0x23, 0x23));
    EXPECT_FALSE(check_offline());
    keep_silent(100);
    EXPECT_TRUE(check_offline());
    // Twenty bytes are ten pings in 13 seconds. They go on after the outage, as an answer to one
    // of them is what ends it.
    EXPECT_EQ(keep_silent(13'000), Bytes(20, 0x23));
    EXPECT_EQ(outages, 1);
    say({kAck});
    EXPECT_FALSE(check_offline());
}

TEST_F(Protocol, TimeInWhichNobodyServedTheLinkIsNoSilence)
{
    // The clock moves a minute ahead while the link is not served. The watchdog must not take that
    // for silence, or it would ping in the 500 ms that follow.
    clock_sleep(Milliseconds(60'000));
    EXPECT_THAT(keep_silent(500), IsEmpty());
}

} // namespace
} // namespace tracova
