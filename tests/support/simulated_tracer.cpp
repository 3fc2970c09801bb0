/*
 * Runs a simulated board on a thread of its own behind a device path in a temporary folder. Calls
 * that read or change the board go through `with`, which hands them the tracer, while pausing and
 * plugging go straight to the server. Arriving packets take another way: a callback copies them
 * into received_ under mutex_ and wakes whoever waits in wait_for. The server must therefore
 * outlive the thread, and the folder must outlive the server.
 */
#include "support/simulated_tracer.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr std::chrono::seconds kPatience{10};

// Ends the whole test process. Since it never returns, callers go on to dereference what they have
// just tested.
[[noreturn]] void give_up(std::string_view what, std::string_view name)
{
    fmt::print(stderr, "SimulatedTracer: {} '{}'\n", what, name);
    std::abort();
}

const sim::Board& board_named(std::string_view name)
{
    const sim::Board* board = sim::find_board(name);
    if (!board)
        give_up("there is no board", name);
    return *board;
}

std::string make_folder()
{
    std::string path = std::filesystem::temp_directory_path() / "tracova-sim-XXXXXX";
    if (!mkdtemp(path.data()))
        give_up("cannot make", path);
    return path;
}

} // namespace

// The lookup happens in the argument of the delegating call, so an unknown name aborts before any
// folder is made.
SimulatedTracer::SimulatedTracer(std::string_view board, const sim::Options& options)
    : SimulatedTracer(board_named(board), options)
{
}

SimulatedTracer::SimulatedTracer(const sim::Board& board, const sim::Options& options)
    : folder_(make_folder()), device_(folder_ + "/tracer")
{
    auto tracer = sim::make_tracer(board, options);
    if (!tracer)
        give_up("cannot load the models of", board.name);
    (*tracer)->on_received = [this](const sim::Packet& packet) {
        // This runs while packets are being served, so received_ is touched under the lock alone,
        // here as in the readers below.
        const std::lock_guard lock(mutex_);
        received_.push_back(packet);
        arrival_.notify_all();
    };
    server_ = std::make_unique<sim::Server>(std::move(*tracer), device_);
    // Plugged in before the thread starts, so that device() can be opened as soon as the
    // constructor returns.
    reappear();
    thread_ = std::thread([this] { server_->run(); });
}

SimulatedTracer::~SimulatedTracer()
{
    // The order matters: join would wait forever on a server that was not told to stop, and the
    // server may go only when its thread has left run().
    server_->stop();
    thread_.join();
    server_.reset();
    std::filesystem::remove_all(folder_);
}

void SimulatedTracer::script(std::vector<sim::BusCycle> cycles, sim::AfterScript then)
{
    with([&](sim::Tracer& tracer) { tracer.script = {std::move(cycles), then}; });
}

void SimulatedTracer::inject(const std::vector<sim::BusCycle>& cycles)
{
    with([&](sim::Tracer& tracer) {
        for (const sim::BusCycle& cycle : cycles)
            sim::inject_cycle(tracer, cycle);
    });
}

std::vector<sim::Packet> SimulatedTracer::received() const
{
    const std::lock_guard lock(mutex_);
    // The filtering is done on a copy, so pings stay in received_ and can still be asked for by
    // type.
    std::vector<sim::Packet> packets = received_;
    std::erase(packets, sim::Packet{sim::type::kPing});
    return packets;
}

std::vector<sim::Packet> SimulatedTracer::received(std::uint8_t type) const
{
    const std::lock_guard lock(mutex_);
    std::vector<sim::Packet> packets = received_;
    std::erase_if(packets, [&](const sim::Packet& packet) { return packet.type != type; });
    return packets;
}

void SimulatedTracer::forget_received()
{
    const std::lock_guard lock(mutex_);
    received_.clear();
}

bool SimulatedTracer::wait_for(std::uint8_t type, std::size_t count) const
{
    std::unique_lock lock(mutex_);
    // Counts everything since the last forget_received, not since this call. If two such packets
    // are already there, waiting for two returns true at once.
    return arrival_.wait_for(lock, kPatience, [&] {
        return static_cast<std::size_t>(std::ranges::count(received_, type, &sim::Packet::type)) >= count;
    });
}

void SimulatedTracer::report(sim::Packet packet)
{
    with([&](sim::Tracer& tracer) { sim::send(tracer, std::move(packet)); });
}

void SimulatedTracer::answer_once(std::uint8_t request_type, std::vector<sim::Packet> replies)
{
    with([&](sim::Tracer& served) {
        // The new interceptor wraps the earlier one and lets it go first, so two calls for the
        // same type are used up in the order they were made. Returning true keeps the request from
        // being carried out, even when replies is empty. The flag is shared because the call
        // operator of the lambda is const and copies of the function must agree on it.
        served.faults.intercept = [=, others = served.faults.intercept, used = std::make_shared<bool>()](
                                      sim::Tracer& tracer, const sim::Packet& request) {
            if (others && others(tracer, request))
                return true;
            if (*used || request.type != request_type)
                return false;
            sim::send_stream(tracer, replies);
            return *used = true;
        };
    });
}

void SimulatedTracer::set_silent(bool silent)
{
    with([&](sim::Tracer& tracer) { tracer.faults.silent = silent; });
}

void SimulatedTracer::pause()
{
    server_->pause(true);
}

void SimulatedTracer::pause_when(std::function<bool(const sim::Tracer&)> state)
{
    server_->pause_when(std::move(state));
}

bool SimulatedTracer::paused()
{
    return server_->paused();
}

void SimulatedTracer::resume()
{
    server_->pause(false);
}

std::size_t SimulatedTracer::unread()
{
    return server_->unread();
}

void SimulatedTracer::vanish()
{
    server_->unplug();
}

void SimulatedTracer::reappear()
{
    if (!server_->plug_in())
        give_up("cannot make", device_);
}

void SimulatedTracer::press_reset()
{
    with(sim::press_reset);
}

bool SimulatedTracer::booting()
{
    return with([](sim::Tracer& tracer) { return tracer.firmware.booted_at.has_value(); });
}

void SimulatedTracer::end_boot()
{
    with([](sim::Tracer& tracer) {
        // Moves the end of a boot to the present and leaves a board that is not booting alone.
        if (tracer.firmware.booted_at)
            tracer.firmware.booted_at = tracer.now;
    });
}

} // namespace tracova
