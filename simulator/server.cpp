/*
 * Runs a tracer against real time behind a pseudo-terminal. The loop alternates between exchange,
 * which moves bytes from the terminal through a Pacer into the tracer and back, and sleep, which
 * waits for the time that exchange returned, for terminal activity or for wake_event_. The tracer,
 * the line and the pause state are guarded by mutex_; callers from other threads take turnstile_
 * first, then mutex_, and signal the event so that a sleeping loop looks again.
 */
#include "simulator/server.h"

#include "simulator/wire/pacer.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tracova::sim {

namespace fs = std::filesystem;

/// A pseudo-terminal with the bytes on their way through it.
struct Server::Line {
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    /// Held open, or the master would report a hang-up between connections.
    int slave = -1;
    int closings = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::array<char, 64> name{};
    Pacer inward;
    Pacer outward;

    // Descriptors that were never opened are -1, for which close merely fails. A copy would close
    // the same descriptors twice, so a Line is shared by pointer.
    ~Line()
    {
        close(closings);
        close(slave);
        close(master);
    }

    bool open_raw()
    {
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
            ptsname_r(master, name.data(), name.size()) != 0)
            return false;
        slave = open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        if (slave < 0 || tcgetattr(slave, &settings) != 0)
            return false;
        inotify_add_watch(closings, name.data(), IN_CLOSE_WRITE);
        // Raw mode stops echo and the translation of line ends, which would corrupt binary
        // packets.
        cfmakeraw(&settings);
        return tcsetattr(slave, TCSANOW, &settings) == 0;
    }

    /// A program that is killed leaves its exclusive claim behind, because we keep the terminal open.
    void release_after_close()
    {
        if (inotify_event event{}; read(closings, &event, sizeof event) > 0)
            ioctl(slave, TIOCNXCL);
    }

    void receive(Time now)
    {
        std::array<std::uint8_t, 4096> buffer{};
        // What exceeds the buffer stays in the terminal, where it makes the next poll return at
        // once.
        if (const ssize_t count = read(master, buffer.data(), buffer.size()); count > 0)
            put_bytes(inward, ByteView(buffer).first(static_cast<std::size_t>(count)), now);
    }

    /// What a full terminal does not take is lost, as on a line that nobody reads.
    void transmit(Time now)
    {
        if (const Bytes bytes = take_arrived(outward, now); !bytes.empty())
            std::ignore = write(master, bytes.data(), bytes.size());
    }
};

Server::Server(std::unique_ptr<Tracer> tracer, std::string link_path)
    : tracer_(std::move(tracer)), link_path_(std::move(link_path)),
      wake_event_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

Server::~Server()
{
    // Comes first because it still signals wake_event_.
    unplug();
    close(wake_event_);
}

bool Server::plug_in()
{
    auto line = std::make_shared<Line>();
    if (!line->open_raw())
        return false;
    std::error_code ignored;
    if (fs::is_symlink(link_path_, ignored))
        fs::remove(link_path_, ignored);
    if (symlink(line->name.data(), link_path_.c_str()) != 0)
        return false;
    // The terminal and its link are ready by now, so the server stands still only for the swap.
    with([&](Tracer& tracer) {
        line->inward.baud = line->outward.baud = tracer.options.baud;
        line_ = line;
    });
    return true;
}

void Server::unplug()
{
    with([&](Tracer&) {
        // Another simulator may have taken the path over.
        std::error_code ignored;
        if (line_ && fs::read_symlink(link_path_, ignored) == line_->name.data())
            fs::remove(link_path_, ignored);
        line_.reset();
    });
}

void Server::run()
{
    while (!stopping_)
        sleep(exchange());
}

void Server::stop()
{
    // Set before the wake, or the loop could wake, see false and sleep again without a limit.
    stopping_ = true;
    wake();
}

void Server::pause(bool paused)
{
    const std::lock_guard turn(turnstile_);
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    wake();
}

void Server::pause_when(std::function<bool(const Tracer&)> state)
{
    const std::lock_guard turn(turnstile_);
    const std::lock_guard lock(mutex_);
    pause_when_ = std::move(state);
    wake();
}

bool Server::paused()
{
    const std::lock_guard turn(turnstile_);
    const std::lock_guard lock(mutex_);
    return paused_;
}

std::size_t Server::unread()
{
    const std::lock_guard turn(turnstile_);
    const std::lock_guard lock(mutex_);
    int count = 0;
    if (line_ && ioctl(line_->master, FIONREAD, &count) != 0)
        count = 0;
    return static_cast<std::size_t>(count);
}

void Server::with(const std::function<void(Tracer&)>& action)
{
    const std::lock_guard turn(turnstile_);
    const std::lock_guard lock(mutex_);
    // The action sees the present time, not that of the last exchange. It runs under both locks,
    // which are not recursive, so it must not call a method that takes them.
    tracer_->now = elapsed();
    action(*tracer_);
    wake();
}

Time Server::elapsed() const
{
    return std::chrono::floor<Time>(std::chrono::steady_clock::now() - started_);
}

void Server::wake() const
{
    eventfd_write(wake_event_, 1);
}

std::optional<Time> Server::exchange()
{
    // Passing the turnstile makes the loop queue behind a caller that already waits for mutex_. It
    // is released at once so that the next caller can line up during this exchange.
    std::unique_lock turn(turnstile_);
    const std::lock_guard lock(mutex_);
    turn.unlock();
    if (paused_)
        return std::nullopt;
    const Time now = elapsed();
    if (!line_) {
        advance(*tracer_, now);
        return next_wake(*tracer_);
    }
    line_->release_after_close();
    line_->receive(now);
    receive_bytes(*tracer_, take_arrived(line_->inward, now), now);
    put_bytes(line_->outward, advance(*tracer_, now), now);
    line_->transmit(now);
    // Tested after each advance, and dropped once it holds, so it pauses the board a single time.
    if (pause_when_ && pause_when_(*tracer_)) {
        pause_when_ = {};
        paused_ = true;
        return std::nullopt;
    }
    return earliest({next_wake(*tracer_), next_arrival(line_->inward), next_arrival(line_->outward)});
}

void Server::sleep(std::optional<Time> until)
{
    std::unique_lock lock(mutex_);
    // A paused board does not hear the terminal.
    const std::shared_ptr<Line> line = paused_ ? nullptr : line_;
    lock.unlock();

    // A time already past gives zero, so the poll returns at once. 1,500,000,000 ns become 1 s and
    // 500,000,000 ns.
    const std::chrono::nanoseconds left = std::max(until.value_or(Time{}) - elapsed(), Time{});
    const timespec timeout{left.count() / std::nano::den, left.count() % std::nano::den};
    std::array<pollfd, 3> events{
        {{wake_event_, POLLIN}, {line ? line->master : -1, POLLIN}, {line ? line->closings : -1, POLLIN}}};
    // Without a time it waits for an event alone. A wake sent since the exchange is still counted
    // in the eventfd, so it is not missed; negative descriptors are ignored.
    ppoll(events.data(), events.size(), until ? &timeout : nullptr, nullptr);
    eventfd_t wakes = 0;
    eventfd_read(wake_event_, &wakes);
}

} // namespace tracova::sim
