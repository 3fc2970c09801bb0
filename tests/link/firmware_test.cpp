#include "link_fixture.h"

#include "link/firmware/boot_monitor.h"
#include "link/firmware/raw_port.h"
#include "link/firmware/xmodem.h"
#include "platform/system/files.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tracova {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string image_of(std::size_t size, int seed = 0)
{
    std::string image;
    while (image.size() < size)
        image += static_cast<char>(image.size() * 7 / 3 + seed);
    return image;
}

/// Says one text each time the program listens after having sent something.
struct ScriptedLine : SerialLine {
    explicit ScriptedLine(std::deque<std::string> texts) : script(std::move(texts)) {}

    Bytes receive(Milliseconds patience) override
    {
        if (patience.count() == 0 || script.empty() || !std::exchange(its_turn, false)) {
            clock_sleep(patience);
            return {};
        }
        const std::string text = script.front();
        script.pop_front();
        return {text.begin(), text.end()};
    }

    void send(ByteView bytes) override
    {
        sent += bytes.size();
        its_turn = true;
    }

    std::deque<std::string> script;
    bool its_turn = true;
    std::size_t sent = 0;
};

TEST(RawPort, FindsATextBehindAPartialMatch)
{
    FakeClock clock;
    SerialPort port(std::make_unique<ScriptedLine>(std::deque<std::string>{"\n\r\n\r#AABx"}));
    EXPECT_EQ(wait_string(port, "PCI: ", "\n\r#", 1), Heard::Second);
    EXPECT_EQ(wait_string(port, "AB", "", 0), Heard::First);
    EXPECT_EQ(wait_string(port, "AB", "", 2), Heard::Nothing);
    EXPECT_EQ(GetByte(port, 0), std::nullopt);
}

TEST(Xmodem, FollowsTheReceiversAnswers)
{
    FakeClock clock;
    constexpr std::size_t kBlock = 132;
    const std::string ack = "\x06", nak = "\x15", can = "\x18";
    const std::vector<std::tuple<std::size_t, std::deque<std::string>, UpdateError, std::size_t>> cases{
        {128, {nak}, UpdateError::EmptyFile, 0},
        {129, {"noise"}, UpdateError::NotConnected, 0},
        {129, {can}, UpdateError::NotConnected, 0},
        {129, {nak + nak, ack, ack}, UpdateError::None, 2 * kBlock + 1},
        {256, {"C", ack, ack, ack, ack}, UpdateError::None, 3 * (kBlock + 1) + 2},
        {129, {nak, nak, nak, nak, nak, nak, nak, ack, ack}, UpdateError::None, 8 * kBlock + 1},
        {129, {nak, ack}, UpdateError::TimeOut, 6 * kBlock},
        {129, {nak, can}, UpdateError::Aborted, kBlock},
        {129, {nak, "?"}, UpdateError::Garbled, kBlock},
    };
    for (const auto& [size, answers, expected, bytes] : cases) {
        SerialPort port(std::make_unique<ScriptedLine>(answers));
        EXPECT_EQ(xmSendFile(port, bytes_of(image_of(size)), [](int) {}), expected);
        EXPECT_EQ(static_cast<ScriptedLine&>(port.line()).sent, bytes);
    }
}

/// The standard input and output of lrzsz's receiver.
class ReceiverLine : public SerialLine {
public:
    ReceiverLine(const char* mode, const std::string& directory)
    {
        int ends[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
        child_ = fork();
        if (child_ == 0 && chdir(directory.c_str()) == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            execlp("rx", "rx", "--quiet", mode, "received", nullptr);
        }
        if (child_ == 0)
            _exit(1);
        close(ends[1]);
        socket_ = ends[0];
    }

    ~ReceiverLine() override
    {
        close(socket_);
        waitpid(child_, nullptr, 0);
    }

    Bytes receive(Milliseconds patience) override
    {
        pollfd readable{socket_, POLLIN, 0};
        Bytes bytes(256);
        const bool ready = poll(&readable, 1, static_cast<int>(patience.count())) > 0;
        bytes.resize(ready ? std::max<ssize_t>(read(socket_, bytes.data(), bytes.size()), 0) : 0);
        return bytes;
    }

    void send(ByteView bytes) override { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    pid_t child_;
    int socket_;
};

TEST(Xmodem, SatisfiesAnotherImplementationWithSumsAndWithCrcs)
{
    // More than 256 blocks, so that their number wraps.
    const std::string image = image_of(40'000);
    for (const char* mode : {"--binary", "--with-crc"}) {
        const Scratch scratch;
        {
            SerialPort port(std::make_unique<ReceiverLine>(mode, scratch.path()));
            ASSERT_EQ(xmSendFile(port, bytes_of(image), [](int) {}), UpdateError::None)
                << "is lrzsz installed?";
        }
        EXPECT_TRUE(read_file(scratch.path("received")) == image + std::string(64, '\x1A')) << mode;
    }
}

class Firmware : public LinkTest {
protected:
    std::optional<UpdateFailure> update(FirmwareParts parts = {true, true})
    {
        sim::press_reset(*tracer);
        SerialPort port = raw_port();
        const UpdateObserver observer{[=] { return parts; }, [](std::string_view) {},
                                      [](std::string_view, int) {}};
        return update_firmware(port, {.running_baud = kSpeed19200}, scratch.path(), observer);
    }

    static std::string text(const Bytes& flash) { return std::string(text_of(flash)); }
};

TEST_F(Firmware, EachBoardGetsItsOwnImage)
{
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"vme", "FLASH.BIN"},
        {"pci-tracer", "FLASHPCI.BIN"},
        {"pci-mezzanine", "FLASHPCI.BIN"},
        {"pci-66", "FLASH752.BIN"},
    };
    for (int seed = 0; const auto& [board, file] : cases) {
        const std::string image = image_of(1000, ++seed);
        scratch.write(file, image);
        plug_in(board);
        EXPECT_EQ(update().value_or(UpdateFailure()).text, "") << board;
        EXPECT_THAT(text(tracer->firmware.flash.analyzer), StartsWith(image));
        EXPECT_EQ(port_speed_set, 19200);
    }
}

TEST_F(Firmware, TheExerciserIsUpdatedOnRequest)
{
    plug_in("pci");
    scratch.write("PD752", image_of(500, 1));
    scratch.write("KRNMON", image_of(300, 2));
    EXPECT_EQ(update({false, false})->text, "");
    EXPECT_FALSE(update({false, true}));
    EXPECT_THAT(text(tracer->firmware.flash.exerciser), StartsWith(image_of(500, 1)));
    EXPECT_THAT(text(tracer->firmware.flash.exerciser_monitor), StartsWith(image_of(300, 2)));

    scratch.write("PD752", image_of(128));
    EXPECT_THAT(update({false, true})->text, HasSubstr("PD752' is empty"));
    EXPECT_THAT(text(tracer->firmware.flash.exerciser), StartsWith(image_of(500, 1)));

    scratch.write("PD752", image_of(500));
    tracer->faults.exerciser_flash_locked = true;
    EXPECT_THAT(update({false, true})->text, HasSubstr("J17 and J18"));
}

TEST_F(Firmware, NothingIsErasedWhenTheUpdateCannotSucceed)
{
    const std::vector<std::pair<std::function<void(sim::Board&)>, std::string_view>> cases{
        {[](sim::Board&) {}, "FLASH.BIN' not found"},
        {[&](sim::Board&) { scratch.write("FLASH.BIN", image_of(128)); }, "FLASH.BIN' is empty"},
        {[](sim::Board& board) { board.boot_version = "1.90"; }, "not version 2.00"},
        {[](sim::Board& board) { board.flash_type = "Default"; }, "jumper J67"},
        {[](sim::Board& board) { board.flash_type = "28F010"; }, "1Mbit"},
    };
    for (const auto& [change, expected] : cases) {
        sim::Board board = *sim::find_board("vme");
        change(board);
        plug_in(board);
        EXPECT_THAT(update()->text, HasSubstr(expected));
        EXPECT_FALSE(tracer->firmware.flash.analyzer_erased);
    }
    tracer->faults.silent = true;
    EXPECT_THAT(update()->text, HasSubstr("time out"));
}

TEST_F(Firmware, ClearsTheMemoryOfATracerThatHasBeenReset)
{
    sim::press_reset(*tracer);
    SerialPort port = raw_port();
    EXPECT_FALSE(clear_memory_at_boot(port));
    EXPECT_EQ(tracer->firmware.memory_clears, 1);
    EXPECT_TRUE(connect());
}

} // namespace
} // namespace tracova
