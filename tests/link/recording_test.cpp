#include "link_fixture.h"

#include "link/firmware/boot_monitor.h"
#include "link/targets.h"
#include "link/trace_upload.h"
#include "platform/system/files.h"
#include "records/search_state.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace tracova {
namespace {

/// Set to write the recordings afresh instead of comparing with them; look at the difference before
/// committing it.
constexpr const char* kRewriteVariable = "TRACOVA_REWRITE_RECORDINGS";

/// What crosses the line, as the tracer sees it, in order: a line for each packet, and in the boot
/// monitor a line for each turn of the talk. Pings are left out, for their number follows only the time
/// that passes.
class Recording : public LinkTest {
protected:
    void plug_in_and_record(std::string_view board)
    {
        plug_in(board);
        record_packets();
    }

    void record_packets()
    {
        tracer->faults.line = nullptr;
        tracer->on_received = [this](const sim::Packet& request) {
            requests.push_back(request);
            if (request.type != sim::type::kPing)
                note('>', request.type, request.data);
        };
        tracer->on_sent = [this](const sim::Packet& reply) { note('<', reply.type, reply.data); };
    }

    void record_bytes()
    {
        tracer->on_received = nullptr;
        tracer->on_sent = nullptr;
        tracer->faults.line = [this](sim::Direction direction, std::uint8_t byte) {
            const char sign = direction == sim::Direction::ToTracer ? '>' : '<';
            if (sign != turn_)
                log_ += fmt::format("{}{} ", log_.empty() ? "" : "\n", turn_ = sign);
            log_ += fmt::format("{:02x}", byte);
            return Bytes{byte};
        };
    }

    /// Compares the log with the stored recording of that name, or replaces the recording.
    void expect_recorded(std::string_view name)
    {
        const std::string log = log_ + (turn_ ? "\n" : "");
        const std::string path = fmt::format("{}/{}.txt", RECORDINGS_DIR, name);
        if (std::getenv(kRewriteVariable)) {
            std::ofstream(path, std::ios::binary) << log;
            return;
        }
        const auto stored = read_file(path);
        ASSERT_TRUE(stored) << path << " is missing; set " << kRewriteVariable << " to write it";
        const std::vector<std::string> expected = lines_of(*stored), seen = lines_of(log);
        for (std::size_t line = 0; line < std::min(expected.size(), seen.size()); ++line)
            ASSERT_EQ(seen[line], expected[line]) << name << ", line " << line + 1;
        EXPECT_EQ(seen.size(), expected.size()) << name;
    }

    /// Runs the target and takes a part of its trace, as a list window asks for it.
    void run_and_upload(ModelId model)
    {
        ASSERT_TRUE(connect());
        ASSERT_EQ(acquire(model), Msg::None);
        const auto window = trace_window(model);
        SampleBuffer buffer{.first = 0, .count = kSamplesAsked};
        ASSERT_EQ(load_tracerdata(*window, buffer), Msg::None);
        ASSERT_EQ(buffer.count, kSamplesAsked);
    }

    static constexpr int kSamplesAsked = 40;

private:
    void note(char sign, std::uint8_t type, const Bytes& data)
    {
        turn_ = 0;
        log_ += fmt::format("{}{} {:02x}", log_.empty() || log_.back() == '\n' ? "" : "\n", sign, type);
        for (const std::uint8_t byte : data)
            log_ += fmt::format(" {:02x}", byte);
        log_ += '\n';
    }

    static std::vector<std::string> lines_of(std::string_view text)
    {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    std::string log_;
    char turn_ = 0;
};

TEST_F(Recording, ARunWithAnUploadOnTheVmeAnalyzer)
{
    plug_in_and_record("vme");
    run_and_upload(ModelId::Vme);

    // A search asks the tracer for the samples around the next match.
    const auto window = trace_window(ModelId::Vme);
    window->search = std::make_unique<SearchState>(SearchState{.position = 3, .search_on = true});
    window->search->search_pattern = {.value = {0x01}, .care = {0x01}};
    SampleBuffer buffer{.first = 0, .count = kSamplesAsked};
    EXPECT_EQ(load_tracerdata(*window, buffer, {.search = window->search.get()}), Msg::None);
    expect_recorded("run-vme");
}

TEST_F(Recording, ARunWithAnUploadOnThePciAnalyzer)
{
    plug_in_and_record("pci");
    run_and_upload(ModelId::Pci752);
    expect_recorded("run-pci");
}

TEST_F(Recording, AFirmwareUpdateAndTheConnectionAfterIt)
{
    plug_in("vme");
    scratch.write("FLASH.BIN", std::string(300, 'F'));
    // Each time the user waits until the board has started up.
    sim::press_reset(*tracer);
    clock_sleep(std::chrono::ceil<Milliseconds>(tracer->options.boot_time));
    record_bytes();
    {
        SerialPort port = raw_port();
        const UpdateObserver observer{[] { return FirmwareParts{}; }, [](std::string_view) {},
                                      [](std::string_view, int) {}};
        const auto failure = update_firmware(port, {.running_baud = kSpeed19200}, scratch.path(), observer);
        ASSERT_EQ(failure.value_or(UpdateFailure{"none"}).text, "none");
    }
    sim::press_reset(*tracer);
    clock_sleep(std::chrono::ceil<Milliseconds>(tracer->options.boot_time));
    record_packets();
    EXPECT_TRUE(connect());
    expect_recorded("firmware-update");
}

} // namespace
} // namespace tracova
