// The tracer starts afresh too quickly for the watchdog to see it: at its reset button, whose start-up prompt
// tells, or without a word, so that only its answers show that it holds nothing of what the program shows.

#include "e2e/trace_windows.h"
#include "simulator/requests.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kRestartBox = "has been reset";

/// A board that starts again at once, so that the watchdog sees no outage.
Launch instant(const char* board, std::size_t depth = sim::kDefaultDepth)
{
    return {.board = board, .options = {.depth = depth, .boot_time = {}}};
}

struct Loss {
    const char* name;
    std::function<void(App&)> lose;
    /// What the work that the loss cut off says first, if any.
    const char* cut_off;
};

const Loss kLosses[] = {
    {"the reset button", [](App& app) { app.tracer().press_reset(); }, nullptr},
    {"a silent restart that the next page shows",
     [](App& app) {
         app.tracer().with(sim::restart);
         app.press("Ctrl+PgDown");
     },
     "The samples did not come: the tracer no longer holds this trace."},
};

TEST(TracerRestart, ClosesTheWindowsOnTheLostTraceAndSaysWhy)
{
    for (const Loss& loss : kLosses) {
        SCOPED_TRACE(loss.name);
        App app(instant("vme", 20000));
        open_state_list(app, counting_vme_trace(0, 300, 100));
        app.tracer().script({sim::write_cycle(0, 1), sim::write_cycle(4, 2)}, sim::AfterScript::Repeat);
        app.activate("Current Setup");
        app.press("F5");
        app.wait_for_window("Trace on Tracer");
        app.click_tool("new-waveform");
        app.wait_until([&] { return app.windows().size() == 4; }, "the waveform");

        loss.lose(app);
        if (loss.cut_off) {
            app.wait_for_dialog(loss.cut_off);
            app.press("Return");
        }
        app.wait_for_dialog(kRestartBox);
        EXPECT_THAT(app.dialog_text(), HasSubstr("trace"));
        for (const std::string& title : app.windows())
            EXPECT_THAT(title, Not(HasSubstr("Tracer"))) << "a window on the lost trace";
        EXPECT_EQ(app.windows().size(), 2u) << "the setup and the file's list stay";
        app.press("Return");
        app.wait_for_no_dialog();

        app.activate("Current Setup");
        app.press("F5");
        app.wait_for_window("Trace on Tracer");
    }
}

TEST(TracerRestart, EndsASelfTestThatTheTracerForgot)
{
    App app(instant("vme"));
    app.choose({"Utilities", "Selftest"});
    app.fill(3, "50");
    app.click("OK");
    // The program takes no requests while it waits for the tracer's reports.
    ASSERT_TRUE(app.tracer().wait_for(sim::type::kSelfTest));
    app.tracer().press_reset();
    app.wait_for_dialog("The self test did not finish");
    EXPECT_THAT(app.dialog_text(), Not(HasSubstr("reset"))) << "the next box tells of the reset";
    app.press("Return");
    app.wait_for_dialog("The tracer " + std::string(kRestartBox));
    app.press("Return");
    app.wait_for_no_dialog();
    EXPECT_TRUE(app.menu_entry({"Utilities", "Selftest"}).enabled);
}

TEST(TracerRestart, EndsAVmeExerciserRunThatTheTracerForgot)
{
    constexpr int kExecution = 39;
    App app(instant("vme-exerciser"));
    app.choose({"VGxr", "Cycle Sequence"});
    app.pick(kExecution, "Fast loop");
    app.click("OK");
    app.wait_for_dialog("being carried out");
    app.tracer().press_reset();
    app.wait_for_dialog(kRestartBox);
    app.press("Return");
    app.wait_for_no_dialog();
    EXPECT_TRUE(app.tool("exerciser").enabled);
}

TEST(TracerRestart, EndsThePassesOfAPciConsoleCommandThatTheTracerForgot)
{
    constexpr int kConsoleLine = 3;
    App app(instant("pci"));
    app.choose({"Exerciser"});
    app.wait_for_status("PCI Target: (None)", kConsoleLine, 1);
    const auto prompt = [&] { return app.menu_entry({"Master"}).enabled; };
    app.wait_until(prompt, "the command prompt");
    app.type("f 0 FFFFFFF 0");
    app.press("Return");
    app.wait_until([&] { return !prompt(); }, "the passes");
    app.tracer().press_reset();
    app.wait_for_dialog(kRestartBox);
    app.press("Return");
    app.activate("PCI Exerciser");
    // Until the exerciser shows where it is, a command could land in one of its questions.
    app.press("Return");
    app.wait_until(prompt, "the command prompt again");
}

} // namespace
} // namespace tracova
