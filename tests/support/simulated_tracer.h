#pragma once

#include "simulator/server.h"

#include <condition_variable>
#include <thread>
#include <type_traits>

namespace tracova {

/// The simulator on a pseudo-terminal, served by a thread of the test. Every member may be called
/// while the program talks to it.
///
///     SimulatedTracer tracer("vme", {.depth = 256});
///     tracer.script({sim::write_cycle(0x1000, 1)}, sim::AfterScript::Repeat);
///     tracer.with([](sim::Tracer& t) { t.link.faults.naks = 41; });
class SimulatedTracer {
public:
    /// Aborts the test when there is no such board or its models do not load.
    explicit SimulatedTracer(std::string_view board = "vme", const sim::Options& options = {});
    /// For a board that the test has changed, starting from `*sim::find_board(name)`.
    explicit SimulatedTracer(const sim::Board& board, const sim::Options& options = {});
    ~SimulatedTracer();

    /// The path to open. It stays the same through `vanish` and `reappear`.
    const std::string& device() const { return device_; }

    /// Calls `action` with the tracer while its thread stands still, and gives its result. This is
    /// the way to `faults`, `link.faults`, `targets`, `firmware` and the extensions.
    template <typename Action>
    auto with(Action action)
    {
        using Value = std::invoke_result_t<Action, sim::Tracer&>;
        if constexpr (std::is_void_v<Value>) {
            server_->with(action);
        } else {
            std::optional<std::remove_cvref_t<Value>> value;
            server_->with([&](sim::Tracer& tracer) { value = action(tracer); });
            return *std::move(value);
        }
    }

    /// Makes every later run begin with these cycles. `script({}, AfterScript::Quiet)` keeps a run waiting.
    void script(std::vector<sim::BusCycle> cycles, sim::AfterScript then = sim::AfterScript::Generated);
    /// Puts cycles on the main bus now, for what is running.
    void inject(const std::vector<sim::BusCycle>& cycles);

    /// The packets that have arrived, oldest first, without pings.
    std::vector<sim::Packet> received() const;
    /// Those of one type, which may be the ping.
    std::vector<sim::Packet> received(std::uint8_t type) const;
    void forget_received();
    /// Blocks until `count` packets of the type have arrived; false after ten seconds. The program's
    /// link does not run meanwhile if it lives on this thread.
    bool wait_for(std::uint8_t type, std::size_t count = 1) const;

    /// Sends an unasked packet, such as an alarm or an error report.
    void report(sim::Packet packet);
    /// Answers the next request of that type with these packets, or with nothing, and does not carry it out.
    void answer_once(std::uint8_t request_type, std::vector<sim::Packet> replies);
    void set_silent(bool silent);
    /// Stops the board, as `kill -STOP` does, and lets it go on: what the program sends meanwhile waits in
    /// the line, and the board hears it all at once.
    void pause();
    /// Pauses it as soon as it comes to a state; `paused` tells when it has.
    void pause_when(std::function<bool(const sim::Tracer&)> state);
    bool paused();
    void resume();
    /// The bytes that wait in the line for the board.
    std::size_t unread();
    void vanish();
    void reappear();
    /// With the boot time of the options; see `booting`.
    void press_reset();
    /// After the reset button, until the board stands at its start-up prompt.
    bool booting();
    /// Has the boot end now, so that a test decides what comes first.
    void end_boot();

private:
    std::string folder_;
    std::string device_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrival_;
    std::vector<sim::Packet> received_;
    std::unique_ptr<sim::Server> server_;
    std::thread thread_;
};

} // namespace tracova
