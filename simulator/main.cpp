#include "simulator/server.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace tracova::sim;

constexpr std::size_t kLeastDepth = 16;

void list_boards()
{
    for (const Board& board : all_boards())
        fmt::print("{:<26} {}\n", board.name, board.description);
}

std::time_t local_time()
{
    const std::time_t now = std::time(nullptr);
    return now + std::localtime(&now)->tm_gmtoff;
}

sigset_t block_signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int fail(const std::string& message)
{
    fmt::print(stderr, "tracova-sim: {}\n", message);
    return EXIT_FAILURE;
}

int serve(const Board& board, const Options& options, const std::string& link,
          const std::vector<std::uint8_t>& ignored, const std::vector<std::string>& self_test_failures)
{
    auto tracer = make_tracer(board, options);
    if (!tracer)
        return fail(fmt::format(
            "the model files of '{}' are missing or damaged; they belong beside the program", board.name));
    if (!ignored.empty())
        (*tracer)->faults.intercept = [ignored](Tracer&, const Packet& request) {
            return std::ranges::find(ignored, request.type) != ignored.end();
        };
    for (const std::string& text : self_test_failures)
        (*tracer)->faults.self_test.push_back({.text = text});
    const sigset_t signals = block_signals();
    Server server(std::move(*tracer), link);
    if (!server.plug_in())
        return fail(fmt::format("cannot make {}: {}", link, std::strerror(errno)));
    fmt::print("Board '{}' is at {}. To press its reset button: kill -USR1 {}\n", board.name, link, getpid());
    std::fflush(stdout);

    std::thread serving([&] { server.run(); });
    for (int signal = 0; sigwait(&signals, &signal) == 0 && signal == SIGUSR1;)
        server.with(press_reset);
    server.stop();
    serving.join();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Options options{.start_time = local_time()};
    std::string board_name = "vme";
    std::string link;
    bool list = false;

    CLI::App app("A bus analyzer at the far end of a pseudo-terminal, for Tracova to connect to.");
    app.add_option("--board", board_name, "The analyzer to be")->capture_default_str();
    app.add_option("--link", link, "The path to make a link to the terminal");
    app.add_flag("--list-boards", list, "Show the boards and exit");
    app.add_option("--seed", options.seed, "Chooses the bus traffic")->capture_default_str();
    app.add_option("--depth", options.depth, "Samples in a trace")
        ->capture_default_str()
        ->check(CLI::Range(kLeastDepth, kMaxDepth));
    app.add_option("--baud", options.baud, "Pace the line at this speed");
    app.add_flag("--raw", options.raw_uploads, "Upload samples without compressing them");
    double erase_seconds = 0;
    app.add_option("--erase-seconds", erase_seconds, "Take this long to erase the flash")
        ->check(CLI::NonNegativeNumber);
    double step_seconds = std::chrono::duration<double>(options.self_test_step).count();
    app.add_option("--self-test-step", step_seconds, "Seconds between the reports of the self test")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    std::vector<std::uint8_t> ignored;
    app.add_option("--ignore", ignored, "Swallow every request of this type, a number, without an answer");
    double boot_seconds = std::chrono::duration<double>(options.boot_time).count();
    app.add_option("--boot-seconds", boot_seconds, "Seconds in which the board answers nothing after a reset")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    std::vector<std::string> self_test_failures;
    app.add_option("--self-test-failure", self_test_failures,
                   "A failure that the self test finds on the main analyzer, as this text");
    CLI11_PARSE(app, argc, argv);
    const auto in_time = [](double seconds) {
        return std::chrono::duration_cast<Time>(std::chrono::duration<double>(seconds));
    };
    options.erase_time = in_time(erase_seconds);
    options.self_test_step = in_time(step_seconds);
    options.boot_time = in_time(boot_seconds);

    if (list) {
        list_boards();
        return EXIT_SUCCESS;
    }
    const Board* board = find_board(board_name);
    if (!board)
        return fail(fmt::format("there is no board '{}'; see --list-boards", board_name));
    if (link.empty())
        return fail("--link PATH is required; see --help");
    return serve(*board, options, link, ignored, self_test_failures);
}
