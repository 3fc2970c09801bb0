#pragma once

#include "simulator/tracer.h"

#include <atomic>
#include <mutex>

namespace tracova::sim {

/// Serves a tracer on a pseudo-terminal, one connection after another. One thread calls `run`; any
/// other may call the rest.
class Server {
public:
    /// `link_path` is to become a symbolic link to the terminal.
    Server(std::unique_ptr<Tracer> tracer, std::string link_path);
    ~Server();

    /// Makes a terminal and the link to it. False, with `errno` set, when that fails; a file that
    /// is not a symbolic link is never replaced.
    bool plug_in();

    /// Removes both, as when a USB adapter is pulled out. The tracer keeps its state.
    void unplug();

    /// Serves until `stop`.
    void run();
    void stop();

    /// Stops the board as a stop signal would, until it is let go on: what arrives waits in the terminal.
    void pause(bool paused);
    /// Pauses the board as soon as it comes to a state, which the test could not otherwise catch.
    void pause_when(std::function<bool(const Tracer&)> state);
    bool paused();
    /// The bytes that wait in the terminal for the board to read them.
    std::size_t unread();

    /// Calls `action` with the tracer while the server stands still.
    void with(const std::function<void(Tracer&)>& action);

private:
    struct Line;

    Time elapsed() const;
    void wake() const;
    std::optional<Time> exchange();
    void sleep(std::optional<Time> until);

    std::unique_ptr<Tracer> tracer_;
    std::string link_path_;
    std::shared_ptr<Line> line_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::mutex turnstile_; ///< Keeps the busy server from taking `mutex_` again ahead of a waiting caller.
    std::atomic<bool> stopping_ = false;
    bool paused_ = false;
    std::function<bool(const Tracer&)> pause_when_;
    int wake_event_ = -1;
};

} // namespace tracova::sim
