// A box that is shown while the program waits for the tracer is drawn at once, although no input is
// taken meanwhile; and a wait does not look like a hang.

#include "x11/x_session.h"

#include <gtest/gtest.h>

namespace tracova::x11 {
namespace {

/// From the moment a box is on the screen until its contents must be.
constexpr milliseconds kDrawingPatience{1000};
constexpr milliseconds kMenuPatience{3000};
constexpr std::uint32_t kProgressBlue = 0x0000A8;
/// Asks the tracer for its clock.
constexpr const char* kAskClock = "0x18";
/// A desktop offers to end a program that has not answered its ping within a few seconds.
constexpr milliseconds kPingPatience{1000};
/// How long a menu that opens after all would take.
constexpr milliseconds kMenuSettling{1000};
constexpr std::size_t kListBarTitles = 11;
constexpr std::size_t kJumpTitle = 5;

/// Waits for a window with a title, other than one that is known, and tells whether it was drawn in time.
bool drawn_in_time(XSession& session, const std::string& title, std::optional<unsigned long> known = {},
                   const std::function<bool(const Picture&)>& complete = {})
{
    std::optional<unsigned long> box;
    const auto other = [&] {
        box = session.find_window(title);
        return box && box != known;
    };
    if (!session.wait_until(other)) {
        ADD_FAILURE() << "No box \"" << title << "\" has come";
        return false;
    }
    // A box that stands for a while may be replaced by another of its title, and either must be drawn.
    return session.wait_until(
        [&] {
            return other() && session.is_drawn(*box) &&
                   (!complete || complete(session.grab(session.box_of(*box))));
        },
        kDrawingPatience);
}

/// Chooses an entry of a menu of the bar by its mnemonic.
void choose(XSession& session, const std::string& menu, const std::string& entry)
{
    session.press("Alt_L+" + menu);
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience));
    session.press(entry);
}

TEST(BusyLink, DrawsTheProgressOfStartUp)
{
    XSession session({});
    session.launch();
    session.press("Return");
    const auto shows_bar = [](const Picture& picture) { return picture.pixels_like(kProgressBlue) > 0; };
    EXPECT_TRUE(drawn_in_time(session, "Percentage Completed", {}, shows_bar))
        << "The progress box stands without its message, bar and percentage";
}

TEST(BusyLink, DrawsTheWarningWhileTheFlashIsErased)
{
    XSession session({.simulator_options = {"--erase-seconds", "8"}, .images = {"FLASH.BIN"}});
    session.start();
    session.press("Alt_L+u");
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience));
    session.press("Right"); // Communication, of which Disconnect is the first entry that can be chosen
    session.press("Return");
    constexpr std::size_t kOffLineBarTitles = 4;
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kOffLineBarTitles; }))
        << "The tracer has not gone off line";

    choose(session, "u", "f");
    std::optional<unsigned long> instructions;
    ASSERT_TRUE(session.wait_until([&] {
        instructions = session.find_window("Update Firmware");
        return instructions && session.is_drawn(*instructions);
    }));
    session.reset_tracer();
    session.press("Return");
    EXPECT_TRUE(drawn_in_time(session, "Update Firmware", instructions))
        << "The warning is not on the screen while the flash is erased";
}

TEST(BusyLink, DrawsTheProgressOfTheSelfTest)
{
    // The box must not wait for the next report to be drawn.
    XSession session({.simulator_options = {"--self-test-step", "4"}});
    session.start();
    choose(session, "u", "s");
    std::optional<unsigned long> choice;
    ASSERT_TRUE(session.wait_until([&] {
        choice = session.find_window("Selftest");
        return choice && session.is_drawn(*choice);
    }));
    session.type("2"); // passes, in place of the 1 that is selected
    session.press("Return");
    EXPECT_TRUE(drawn_in_time(session, "Selftest", choice)) << "The self test's progress box stands empty";
}

TEST(BusyLink, AWaitForALostAnswerStillDrawsAndAnswersTheDesktop)
{
    // The tracer never answers, so the program waits out the reply's minute, taking no input.
    XSession session({.simulator_options = {"--ignore", kAskClock}});
    session.start();
    choose(session, "u", "p"); // Special
    session.press("t");        // Time and Date
    ASSERT_TRUE(session.wait_until([&] { return !session.menu_is_open(); }, kMenuPatience));
    const auto desktop = session.find_window("Tracova");
    ASSERT_TRUE(desktop);
    EXPECT_TRUE(session.answers_ping(*desktop, kPingPatience)) << "A desktop would offer to end the program";

    const Box whole = session.box_of(*desktop);
    const Box part{whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2, whole.height / 2};
    constexpr std::uint32_t kRed = 0xFF0000;
    session.uncover(session.cover(part, kRed));
    EXPECT_TRUE(
        session.wait_until([&] { return session.grab(part).pixels_like(kRed) == 0; }, kDrawingPatience))
        << "The windows that were uncovered are not drawn again";
    EXPECT_TRUE(session.answers_ping(*desktop, kPingPatience)) << "A desktop would offer to end the program";

    // All that happened within the wait.
    EXPECT_FALSE(session.find_window("Time and Date"));
    EXPECT_FALSE(session.menu_is_open());
}

TEST(BusyLink, AClickOnTheMenuBarDuringALoadOpensNothingThenOrAfterIt)
{
    // On a slow line a page of the list takes seconds, during which the load looks for Escape itself.
    XSession session({.simulator_options = {"--baud", "2400", "--raw", "--depth", "4096"}});
    session.start();
    session.press("F5");
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kListBarTitles; }))
        << "No trace has opened";
    const auto desktop = session.find_window("Tracova");
    ASSERT_TRUE(desktop);
    const Box whole = session.box_of(*desktop);
    const Box rows{whole.x, whole.y + whole.height / 4, whole.width, whole.height / 2};
    const std::vector<Box> titles = session.bar_titles();
    const auto shown = [&] { return session.grab(rows).pixels; };
    std::vector<std::uint32_t> first_page;
    // The list opens with its first page, which is drawn once a glance finds it as the last one did.
    ASSERT_TRUE(session.wait_until([&] {
        const bool still = !first_page.empty() && shown() == first_page;
        first_page = shown();
        return still;
    }));

    session.press("Control_L+Next"); // to the last line
    session.rest_on(titles[kJumpTitle]);
    session.click();
    EXPECT_FALSE(session.menu_is_open()) << "A menu has opened while the program waits";
    ASSERT_TRUE(session.wait_until([&] { return shown() != first_page; })) << "The last page has not come";
    session.move_to(rows.centre_x(), rows.centre_y());
    EXPECT_FALSE(session.wait_until([&] { return session.menu_is_open(); }, kMenuSettling))
        << "The click has opened its menu once the wait was over";
}

} // namespace
} // namespace tracova::x11
