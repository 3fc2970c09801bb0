// The analyzer's reset button, pressed while the program works with it: the board says nothing while it
// boots, so the program sees an outage, closes what showed the tracer's data and picks up where the board
// now stands.

#include "trace_windows.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Longer than any test, so that the program sees the outage before the board is back: the test ends it.
constexpr auto kLongBoot = std::chrono::hours(1);

constexpr int kConsoleLine = 3;

// A reset must close the windows that show the tracer's own data, leave a trace opened from a file
// alone, and allow a new run afterwards.
TEST(ResetButton, ClosesTheTracersTraceWindowsKeepsTheFilesAndRunsAgain)
{
    App app({.board = "vme", .options = {.depth = 20000, .boot_time = kLongBoot}});
    // Kept because the window closes during the outage and is recognised by this title when it
    // returns.
    const std::string setup = app.front_window();
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    app.click_tool("new-waveform");
    // Setup, trace and waveform make three; the trace opened from a file becomes the fourth.
    app.wait_until([&] { return app.windows().size() == 3; }, "the waveform");
    open_state_list(app, counting_vme_trace(1000, 500, 1200));
    ASSERT_EQ(app.windows().size(), 4U);

    app.tracer().press_reset();
    app.wait_for_status("off line");
    const auto on_tracer = [](const std::string& title) {
        return title.find("on Tracer") != std::string::npos;
    };
    // The status may change before the windows have gone, so their closing is waited for
    // separately.
    app.wait_until([&] { return std::ranges::none_of(app.windows(), on_tracer); },
                   "the tracer's windows to close");
    // The boot would last an hour by itself; ending it only now guarantees that the program has
    // noticed the outage.
    app.tracer().end_boot();
    app.wait_until([&] { return !app.tracer().booting(); }, "the tracer's start-up");
    app.wait_for_window(setup);
    EXPECT_THAT(app.windows(), ElementsAre(setup, HasSubstr("counting.trc")));
    EXPECT_THAT(app.status(), Not(HasSubstr("off line")));

    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    EXPECT_THAT(lines_in_view(app), Not(testing::IsEmpty()));
}

// Resets the board while an exerciser command and the statistics are both running; neither may
// stay stuck afterwards.
TEST(ResetButton, EndsTheStatisticsAndTheExercisersCommand)
{
    App app({.board = "pci", .options = {.boot_time = kLongBoot}});
    app.choose({"Exerciser"});
    app.wait_for_status("PCI Target: (None)", kConsoleLine, 1);
    app.wait_until([&] { return app.menu_entry({"Master"}).enabled; }, "the command prompt");
    app.type("t 0 FFFF 1234 0");
    app.press("Return");
    // The command must be under way before the reset, or its interruption would not be tested.
    app.wait_until([&] { return !app.menu_entry({"Master"}).enabled; }, "the test to run");
    app.activate("Current Setup");
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    app.press("F5");
    app.wait_until([&] { return app.menu_entry({"Session", "Halt"}).enabled; }, "the statistics to run");
    app.picture("reset-before");

    app.tracer().press_reset();
    app.wait_for_status("off line");
    // The console window alone survives; the setup and the histogram close.
    app.wait_until([&] { return app.windows() == Words{"PCI Exerciser"}; }, "the statistics to end");
    app.picture("reset-off-line");
    app.tracer().end_boot();
    app.wait_until([&] { return !app.tracer().booting(); }, "the tracer's start-up");
    // The end of the boot is not yet a connection: the program still has to find the tracer again.
    app.wait_until([&] { return app.status().find("off line") == std::string::npos; }, "the connection");
    app.activate("PCI Exerciser");
    // The prompt has to return although the interrupted command never completed.
    app.wait_until([&] { return app.menu_entry({"Master"}).enabled; }, "the command prompt");
    app.picture("reset-on-line");

    app.activate("Current Setup");
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    // The new histogram must start idle, without taking over the running state from before the
    // reset.
    EXPECT_FALSE(app.menu_entry({"Session", "Halt"}).enabled);
    app.press("F5");
    app.wait_until(
        [&] {
            return app.menu_entry({"Session", "Halt"}).enabled;
        },
        "the statistics to run again");
}

} // namespace
} // namespace tracova
