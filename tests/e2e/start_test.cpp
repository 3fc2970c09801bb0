/*
 * Starts, exits and kills the program and watches how it comes on line, through its dialogs, its
 * bell count and the status it keeps in TRACOVA.INI. That status reads Running during a session
 * and Idle after an orderly exit, so a Running found at startup betrays a session that was killed.
 */
#include "platform/system/profile.h"
#include "rig/app.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::HasSubstr;

std::string session_status()
{
    return Profile("TRACOVA.INI").get("Status", "Tracova");
}

TEST(Start, ShowsTheAboutBoxAndExitsInOrder)
{
    App app({.start = false});
    app.launch();
    EXPECT_THAT(app.dialog_text(), HasSubstr("Version 2.61"));
    app.picture("about");
    app.press("Esc");

    app.choose({"File", "Exit"});
    EXPECT_EQ(session_status(), "Running");
    app.press("Esc");
    app.wait_for_no_dialog();
    app.exit();
    EXPECT_EQ(session_status(), "Idle");
}

TEST(Start, ReportsASessionThatWasKilled)
{
    App app;
    // A kill before the status is written would leave nothing for the next start to report.
    app.wait_until([] { return session_status() == "Running"; });
    app.kill();

    app.start();
    app.wait_for_dialog("The Tracovas status is running.");
    app.click("Cancel");
    EXPECT_EQ(app.wait_for_end(), 0);

    // Cancel ended the program without resetting the status, so this start asks again.
    app.start();
    app.click("Ignore");
    app.exit();
}

TEST(Start, ComesUpOnLineWithASetupWindow)
{
    App app("vme");
    EXPECT_THAT(app.front_window(), HasSubstr("VME"));
    app.picture("on-line");
    app.exit();
}

TEST(Start, RingsOnceEachTimeItComesOnLine)
{
    App app("vme");
    app.wait_for_status("on line");
    EXPECT_EQ(app.beeps(), 1);

    app.tracer().set_silent(true);
    app.wait_for_status("off line");
    // Counted after the loss, so that only the return on line is measured.
    const int beeps = app.beeps();
    app.tracer().set_silent(false);
    app.wait_for_status("on line");
    EXPECT_EQ(app.beeps(), beeps + 1);
    app.exit();
}

TEST(Start, RingsOnceForATargetFoundHaltedAndAgainWhenItRuns)
{
    App app(Launch{.board = "vme", .start = false});
    // Set before start(), so the program's first contact already finds the target halted.
    app.tracer().with(
        [](sim::Tracer& tracer) { tracer.targets.at(tracer.current).state = sim::SamplingState::Halted; });
    app.tracer().script({}, sim::AfterScript::Quiet);
    app.start();
    app.wait_for_status("on line");
    EXPECT_EQ(app.beeps(), 1);

    app.press("F5");
    app.wait_for_window("Sampling Status");
    app.wait_until([&] { return app.beeps() > 1; }, "the bell of the run");
    EXPECT_EQ(app.beeps(), 2);
    app.exit();
}

} // namespace
} // namespace tracova
