// The link against the simulator on a paced pseudo-terminal.

#include "figure.h"
#include "support/fresh_link.h"

#include "link/comm.h"
#include "link/connection.h"
#include "link/replies.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/trace_upload.h"
#include "link/tracer_status.h"
#include "platform/system/comm_pump.h"
#include "platform/system/profile.h"
#include "platform/system/serial_port.h"
#include "platform/toolkit/desktop.h"
#include "records/sample_buffer.h"
#include "records/trace_info.h"
#include "records/window_hub.h"
#include "support/scratch.h"
#include "support/simulated_tracer.h"

#include <cstdlib>
#include <ctime>

using namespace tracova;

namespace {

// A byte takes 10 bit times on the line, so at this speed the line carries 3,840 bytes a second.
constexpr unsigned kBaud = 38'400;
constexpr int kBitsPerByte = 10;
// Serves both as the length of the idle measurement and as the delay of the slow reply, so both
// shares are taken over about five seconds.
constexpr Milliseconds kIdleTime{5000};

void require(bool condition, std::string_view what)
{
    if (!condition) {
        fmt::print(stderr, "link_bench: cannot {}\n", what);
        std::exit(1);
    }
}

/// The share of a core, in percent, that this thread uses for `work`.
template <typename Work>
double processor_percent(Work work)
{
    // This clock counts the processor time of the calling thread, so work done on other threads
    // stays out of the figure.
    const auto used = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double before = used();
    const double seconds = seconds_of(work);
    // With 0.05 s of processor time used over 5 s of elapsed time this gives 1.
    return 100 * (used() - before) / seconds;
}

/// The main loop, until `done`.
void run_main_loop(const std::function<bool()>& done)
{
    while (!done()) {
        Event event = EVNT_GetNext();
        EVNT_System(event);
        comm_event_mgr();
    }
}

// Connects, fetches the run setup into the window, makes it the model's current setup and starts a
// run. The main loop then goes on until the trace is complete, or until the link goes off line, so
// that a lost connection ends the wait too.
void acquire(WindowHub& window)
{
    init_comm();
    comm_event_mgr();
    select_configured_targets();
    require(get_setup(window, kRunSetupSlot) == Msg::None, "connect");
    model_info(ModelId::Vme).current_setup = &window;
    require(run(ModelId::Vme) == Msg::None, "run");
    run_main_loop(
        [] { return check_offline() || check_targetstate(ModelId::Vme) == SamplingState::TraceCompleted; });
}

double upload_time_over_line_time(SimulatedTracer& tracer, WindowHub& window)
{
    std::atomic<int> bytes = 0;
    tracer.with([&](sim::Tracer& board) {
        // Counts the bytes of both directions and passes each on unchanged, so requests and
        // acknowledgements are part of the line time as well.
        board.faults.line = [&](sim::Direction, std::uint8_t byte) {
            ++bytes;
            return Bytes{byte};
        };
    });
    SampleBuffer buffer{.count = kMaxLoadedSamples};
    const double seconds =
        seconds_of([&] { require(load_tracerdata(window, buffer) == Msg::None, "upload"); });
    // The hook refers to the local `bytes`, so it has to be gone before this function returns.
    tracer.with([](sim::Tracer& board) { board.faults.line = {}; });
    // If 38,400 bytes crossed the line they needed 10 s, and an upload that took 11 s gives 1.1.
    return seconds / (bytes * static_cast<double>(kBitsPerByte) / kBaud);
}

} // namespace

int main(int argc, char** argv)
{
    const tracova::FreshLink link;
    const Scratch scratch;
    // Qt picks its platform when the application object is made, so this has to come before the
    // toolkit starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    WX_Start(argc, argv);
    SimulatedTracer tracer("vme", {.depth = 8192, .baud = kBaud});
    // Port 1 is given the simulator's device through the COM1 entry. Both settings are written
    // before `acquire` initialises the link.
    write_comm_settings({.port = 1});
    write_profile(kCommSettingsFile, "PORTS", "COM1", tracer.device());
    const auto window = windowhub_create();
    acquire(*window);

    print_figure("Upload of 6,500 samples at 38,400 baud / time of its bytes on the line",
                 upload_time_over_line_time(tracer, *window), Limit::AtMost, 1.10);

    const Milliseconds end = clock_now() + kIdleTime;
    print_figure("On line and idle, % of a core",
                 processor_percent([&] { run_main_loop([&] { return clock_now() > end; }); }), Limit::AtMost,
                 1);

    // The packet is queued at once but held back for five seconds of the board's time, so the wait
    // below begins with nothing to read.
    tracer.with([](sim::Tracer& board) {
        board.link.queue.push_back({.packet = {sim::type::kDone}, .not_before = board.now + kIdleTime});
    });
    print_figure("Waiting for a slow reply, % of a core", processor_percent([] {
                     require(bool(wait_for_answer(TracerCommand::Done)), "get the reply");
                 }),
                 Limit::AtMost, 1);
    exit_comm();
    WX_Stop();
}
