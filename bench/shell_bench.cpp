/*
 * Compares the time the program takes to start with that of an empty Qt main window, then samples
 * its processor load while idle, first on line and then after File > Exit has brought up a modal
 * box.
 */
#include "figure.h"
#include "platform/system/files.h"
#include "rig/app.h"
#include "support/fresh_link.h"

#include <thread>

namespace tracova {
namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 10;

void start_empty_window()
{
    std::FILE* output = popen(("exec '" + get_path() + "empty_window' 2>/dev/null").c_str(), "r");
    // Blocks until the helper writes its first byte, which it does after showing its window. The
    // `pclose` that follows waits for the helper to exit.
    std::fgetc(output);
    pclose(output);
}

/// The percentage of a core that the program takes while it is left alone.
double idle_load(const App& app)
{
    const auto busy_seconds = [&] {
        return std::stod(read_file(fmt::format("/proc/{}/schedstat", app.process())).value_or("0")) / 1e9;
    };
    // Lets the work of the preceding step die down before the first reading.
    std::this_thread::sleep_for(500ms);
    const double before = busy_seconds();
    const double seconds = seconds_of([] { std::this_thread::sleep_for(4s); });
    // 0.02 s of work in 4 s gives 0.5.
    return 100 * (busy_seconds() - before) / seconds;
}

} // namespace
} // namespace tracova

int main()
{
    const tracova::FreshLink link;
    using namespace tracova;

    double start = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        // Built without starting the program, so that the clock covers the launch and not the
        // preparation of the rig.
        App app({.start = false});
        start = std::min(start, seconds_of([&] { app.launch(); }));
    }
    print_figure("Start to first window / an empty Qt main window",
                 start / best_seconds_of(start_empty_window, kRuns), Limit::AtMost, 2);

    App app("vme");
    print_figure("Idle on line, in percent of a core", idle_load(app), Limit::AtMost, 0.5);
    app.choose({"File", "Exit"});
    print_figure("Idle under a modal box, in percent of a core", idle_load(app), Limit::AtMost, 0.5);
}
