/*
 * Runs the serial port against a pseudo-terminal, so that a real device answers without hardware.
 * The fixture writes its name into the settings as COM2 and a path that does not exist as COM3,
 * and open_com_port() finds them there. The tests write and read at the far end, or close it to
 * make the device vanish.
 */
#include "platform/system/profile.h"
#include "platform/system/serial_port.h"
#include "support/scratch.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

namespace tracova {
namespace {

using Bytes = std::vector<std::uint8_t>;
// An upper limit for polls: a poll that works returns as soon as bytes arrive.
constexpr Milliseconds kPatience{10'000};

/// COM2 is a pseudo-terminal whose far end the test holds.
class SerialDevice : public testing::Test {
protected:
    SerialDevice()
    {
        // The near end cannot be opened before the far end is unlocked, so this comes before any
        // use of the port.
        unlockpt(far_end);
        write_profile(kCommSettingsFile, "PORTS", "COM2", ptsname(far_end));
        write_profile(kCommSettingsFile, "PORTS", "COM3", scratch.path("missing"));
    }
    ~SerialDevice() override { close(far_end); }

    Scratch scratch;
    // Opened before the constructor's body runs, which needs its name. O_NOCTTY keeps it from
    // becoming the controlling terminal of the test.
    int far_end = posix_openpt(O_RDWR | O_NOCTTY);
};

TEST_F(SerialDevice, PassesEveryByteUnchanged)
{
    SerialPort port(open_com_port(2, 38400).line);
    // A terminal in its usual mode would act on these: it translates line ends, takes 0x03 and
    // 0x04 as interrupt and end of file, 0x11 and 0x13 as flow control, and 0x7F as erase.
    const Bytes awkward{'\r', '\n', 0x00, 0x03, 0x04, 0x11, 0x13, 0x7F, 0xFF};
    port.line().send(awkward);
    Bytes heard(awkward.size());
    ASSERT_EQ(read(far_end, heard.data(), heard.size()), std::ssize(heard));
    EXPECT_EQ(heard, awkward);

    ASSERT_EQ(write(far_end, awkward.data(), awkward.size()), std::ssize(awkward));
    port.poll(kPatience);
    ASSERT_EQ(port.waiting(), awkward.size());
    for (const std::uint8_t byte : awkward)
        EXPECT_EQ(port.read(), byte);
}

TEST_F(SerialDevice, AHeldPortIsToldFromAMissingOne)
{
    EXPECT_TRUE(check_com_port(2));
    // The line has to stay alive through the checks below, as it is what holds the port.
    const OpenedLine held = open_com_port(2, 9600);
    EXPECT_FALSE(check_com_port(2));
    EXPECT_TRUE(open_com_port(2, 9600).in_use);
    // The refused attempts must not have disturbed the one that holds the port.
    EXPECT_TRUE(held.line->set_speed(19200));

    testing::internal::CaptureStderr();
    const OpenedLine missing = open_com_port(3, 9600);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(scratch.path("missing")));
    EXPECT_FALSE(missing.line || missing.in_use);
}

TEST_F(SerialDevice, OneThatVanishesIsNamedOnceAndThenWaitedOn)
{
    SerialPort port(open_com_port(2, 38400).line);
    // The -1 keeps the destructor from closing a number that may by then belong to another file.
    close(std::exchange(far_end, -1));
    FakeClock clock;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 4; ++round) {
        port.poll(kPatience);
        port.line().send(Bytes{1});
    }
    // The pattern covers the whole output, so four polls and four sends may give one message
    // between them.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("tracova: lost /dev/pts/[0-9]+: the device is gone\n"));
    // Polls of a lost device let their time pass, here on the fake clock; returning at once would
    // make a waiting loop spin.
    EXPECT_GE(clock_now(), 2 * kPatience);
}

TEST_F(SerialDevice, OutlivesAWakeForBytesThatAnotherReaderTook)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Woken first for the same bytes, it takes them, as a wait of ours can between Qt's look and its read.
    const int other = open(ptsname(far_end), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QSocketNotifier taker(other, QSocketNotifier::Read);
    // The end is opened non-blocking, so the loop stops when the bytes run out.
    QObject::connect(&taker, &QSocketNotifier::activated, [other] {
        std::uint8_t taken[16];
        while (read(other, taken, sizeof taken) > 0) {
        }
    });
    SerialPort port(open_com_port(2, 38400).line);
    testing::internal::CaptureStderr();

    const std::uint8_t byte = 1;
    ASSERT_EQ(write(far_end, &byte, 1), 1);
    // Waits for the wake that the first byte causes, and lets the other reader empty the line.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // From here on nobody else takes bytes, so the second one must reach the port, and alone.
    taker.setEnabled(false);
    ASSERT_EQ(write(far_end, &byte, 1), 1);
    port.poll(kPatience);
    EXPECT_EQ(port.waiting(), 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    close(other);
}

} // namespace
} // namespace tracova
