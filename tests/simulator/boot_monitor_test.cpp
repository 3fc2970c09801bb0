/*
 * Talks to the tracer's boot monitor in raw bytes instead of request packets, covering firmware
 * loading, flash erasing, resets and clearing of setups. type_in() delivers keys, moves the clock
 * by half a second and returns the answer, so the number of calls also decides how much simulated
 * time has passed. The timing tests count on that when they compare the clock with the erase and
 * boot times.
 */
#include "simulator/bench_top.h"
#include "simulator/wire/crc.h"

namespace tracova {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The last three are the ASCII control bytes ACK, NAK and EOT, with which XMODEM accepts a block,
// refuses one and ends a file.
const std::string kPing = "##", kLinkAck = "\xE3", kAccept = "\x06", kRefuse = "\x15", kEndOfFile = "\x04";

/// Types on the raw port and gives what comes back within half a second.
std::string type_in(BenchTop& bench, std::string_view text)
{
    // All bytes arrive at the present moment. Empty text still moves the clock, which the tests
    // use to wait.
    sim::receive_bytes(*bench.tracer, bytes_of(text), bench.tracer->now);
    return std::string(text_of(sim::advance(*bench.tracer, bench.tracer->now + 500ms)));
}

// Builds an XMODEM block: the start byte, the number, its complement, 128 equal data bytes and the
// check. The plain check is the sum modulo 256, which for equal bytes is 128 times the fill: 'a'
// (97) gives 12416 and so 128, 'b' (98) gives 0.
std::string block(std::uint8_t number, char fill, bool crc)
{
    const Bytes data(128, static_cast<std::uint8_t>(fill));
    ByteWriter out{{1, number, static_cast<std::uint8_t>(~number)}};
    out.append(data);
    if (crc)
        out.be(sim::crc16(data));
    else
        out.u8(static_cast<std::uint8_t>(128 * fill));
    return std::string(text_of(out.bytes));
}

TEST(BootMonitor, LoadsFirmwareWithEitherCheck)
{
    for (const bool pci : {false, true}) {
        BenchTop bench(pci ? "pci" : "vme");
        EXPECT_THAT(type_in(bench, "\r"), EndsWith("CONTINUE: "));
        EXPECT_THAT(type_in(bench, "@"), HasSubstr(pci ? "Version 2.10/KRN(X)-752" : "Version 2.10   "));
        EXPECT_THAT(type_in(bench, "debug\rspeed 38k4\rfe\r\r"), EndsWith("QMON> "));

        EXPECT_EQ(type_in(bench, kPing), "") << "there is no firmware to answer";
        sim::press_reset_without_boot(*bench.tracer);
        EXPECT_THAT(type_in(bench, "debug\r"), testing::StartsWith("\n\rBootProm"));

        // The receiver opens the transfer and thereby names the check it wants: "C" for a CRC, the
        // refuse byte for the plain sum. With no block arriving, it repeats this.
        EXPECT_EQ(type_in(bench, "up\r"), pci ? "C" : kRefuse);
        EXPECT_EQ(type_in(bench, ""), pci ? "C" : kRefuse);
        std::string damaged = block(2, 'b', pci);
        // Index 50 lies within the data, after the three header bytes, so the number stays valid
        // and only the check can reveal the change.
        damaged[50] ^= 1;
        // The repeated first block is accepted, as a sender that missed the answer would need, but
        // the flash below must hold its data only once. The damaged block is refused and then
        // accepted when sent again.
        EXPECT_EQ(type_in(bench, block(1, 'a', pci) + block(1, 'a', pci) + damaged + block(2, 'b', pci)),
                  kAccept + kAccept + kRefuse + kAccept);
        // The first end of file is refused and only the second ends the transfer, so the sender
        // has to repeat it.
        EXPECT_EQ(type_in(bench, kEndOfFile), kRefuse);
        EXPECT_THAT(type_in(bench, kEndOfFile), EndsWith("QMON> "));
        EXPECT_EQ(text_of(bench.tracer->firmware.flash.analyzer),
                  std::string(128, 'a') + std::string(128, 'b'));
        EXPECT_EQ(type_in(bench, kPing), kLinkAck);
    }
}

TEST(BootMonitor, PromptsOnlyOnceTheFlashIsErased)
{
    BenchTop bench("vme", {.depth = 64, .erase_time = 2s});
    type_in(bench, "\r");
    type_in(bench, "@");
    EXPECT_THAT(type_in(bench, "debug\r"), EndsWith("QMON> "));
    EXPECT_THAT(type_in(bench, "fe\r\r"), Not(HasSubstr("QMON> ")));
    // The flash counts as erased while the prompt is still held back, so the flag cannot be used
    // to tell when the monitor listens again.
    EXPECT_TRUE(bench.tracer->firmware.flash.analyzer_erased);
    EXPECT_THAT(type_in(bench, ""), Not(HasSubstr("QMON> "))) << "a second later";
    // Two calls have used one of the two seconds of the erase, so the prompt is due in one more.
    EXPECT_EQ(sim::next_wake(*bench.tracer), bench.tracer->now + 1s);
    EXPECT_THAT(text_of(sim::advance(*bench.tracer, bench.tracer->now + 1s)), EndsWith("QMON> "));
    EXPECT_EQ(type_in(bench, "up\r"), kRefuse) << "the monitor listens again";
}

TEST(BootMonitor, AfterTheResetButtonAnswersNothingUntilItHasBooted)
{
    BenchTop bench("vme", {.depth = 64, .boot_time = 3s});
    bench.run();
    ASSERT_TRUE(bench.tracer->targets[0].trace);
    sim::press_reset(*bench.tracer);
    const sim::Time pressed = bench.tracer->now;
    EXPECT_FALSE(bench.tracer->targets[0].trace);
    EXPECT_EQ(sim::next_wake(*bench.tracer), pressed + 3s);
    // Each half a second later than the last: a ping, and the keys that would clear the memory.
    for (const std::string& text : {kPing, std::string("\r"), std::string("C"), std::string("Y")})
        EXPECT_EQ(type_in(bench, text), "") << text;
    EXPECT_EQ(text_of(sim::advance(*bench.tracer, pressed + 3s - 1us)), "");
    EXPECT_EQ(text_of(sim::advance(*bench.tracer, pressed + 3s)), "\n\rTYPE RETURN TO CONTINUE: ");
    // The keys were dropped, not kept for after the boot. Otherwise they would now have answered
    // the prompt and cleared the memory.
    EXPECT_EQ(bench.tracer->firmware.memory_clears, 0);
    EXPECT_EQ(type_in(bench, kPing), kLinkAck);

    sim::press_reset_without_boot(*bench.tracer);
    EXPECT_THAT(text_of(sim::advance(*bench.tracer, bench.tracer->now)), EndsWith("CONTINUE: "));
}

TEST(BootMonitor, ClearsTheSetupsAtStartUp)
{
    BenchTop bench;
    bench.send_setup(sim::type::kStoredSetup);
    sim::press_reset_without_boot(*bench.tracer);
    // After a reset without boot the same keys are heard: C asks for confirmation and Y clears.
    EXPECT_THAT(type_in(bench, "\rC"), EndsWith("(Y/N)? "));
    EXPECT_THAT(type_in(bench, "Y"), EndsWith("CONTINUE. "));
    // One entry is expected in the list after clearing, so it is not left empty.
    EXPECT_EQ(bench.tracer->targets[0].stored.size(), 1u);
    EXPECT_EQ(type_in(bench, kPing), kLinkAck);
}

} // namespace
} // namespace tracova
