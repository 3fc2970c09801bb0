// A click on a menu bar's title opens its menu, and a hand that rests on a title first opens nothing,
// whatever came before.

#include "x11/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace tracova::x11 {
namespace {

constexpr milliseconds kMenuPatience{3000};
/// How long a menu that opened must stay open.
constexpr milliseconds kStayingOpen{500};

enum SetupBarTitle { File, Edit, Trace, Statistics, Setup, Target, Utilities, Window, Help, kSetupBarTitles };

constexpr std::size_t kListBarTitles = 11;

/// The title bar of the document window in front.
constexpr std::uint32_t kActiveTitleBlue = 0x2D78C4;

/// Rests on a title, then clicks it, and tells what went wrong.
void expect_opens_on_click(XSession& session, std::size_t title)
{
    const std::vector<Box> titles = session.bar_titles();
    ASSERT_LT(title, titles.size());
    session.rest_on(titles[title]);
    EXPECT_FALSE(session.menu_is_open()) << "A rest on title " << title << " has opened its menu";
    session.click();
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience))
        << "A click on title " << title << " has opened nothing";
    EXPECT_FALSE(session.wait_until([&] { return !session.menu_is_open(); }, kStayingOpen))
        << "The menu of title " << title << " has closed by itself";
}

void close_menus(XSession& session)
{
    session.press("Escape");
    ASSERT_TRUE(session.wait_until([&] { return !session.menu_is_open(); }, kMenuPatience));
    session.press("Escape");
}

TEST(MenuBar, OpensOnAClickAfterStartUp)
{
    XSession session({});
    session.start();
    for (const std::size_t title : {Trace, Window, File}) {
        expect_opens_on_click(session, title);
        close_menus(session);
    }
}

TEST(MenuBar, OpensAnotherMenuOnAClickAfterEscape)
{
    XSession session({});
    session.start();
    expect_opens_on_click(session, File);
    session.press("Escape");
    ASSERT_TRUE(session.wait_until([&] { return !session.menu_is_open(); }, kMenuPatience));
    expect_opens_on_click(session, Edit);
}

TEST(MenuBar, OpensOnAClickAfterATraceOrTheSetupHasComeToTheFront)
{
    XSession session({});
    session.start();
    session.press("F5");
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kListBarTitles; }))
        << "No trace has opened";
    expect_opens_on_click(session, kListBarTitles - 2); // Window
    close_menus(session);

    // The trace's title bar, the first row that is blue all across, lies just below the setup's.
    const Box bar = session.bar_titles().front();
    constexpr int kAcross = 700;
    constexpr int kSpan = 80;
    constexpr int kSearchDepth = 200;
    const Picture strip = session.grab({bar.x + kAcross, bar.y, kSpan, kSearchDepth});
    int row = 0;
    while (row < strip.height && strip.pixels_like(kActiveTitleBlue, row) < strip.width)
        ++row;
    ASSERT_LT(row, strip.height) << "The trace's title bar is not where it was";
    constexpr int kAbove = 10;
    session.rest_on({bar.x + kAcross, bar.y + row - kAbove, 1, 1});
    session.click();
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kSetupBarTitles; }))
        << "The setup has not come to the front";
    expect_opens_on_click(session, Trace);
}

/// How a hand opens a menu of the bar.
struct Opener {
    const char* name;
    std::function<void(XSession&)> open;
};

void PrintTo(const Opener& opener, std::ostream* out)
{
    *out << opener.name;
}

class AfterEscape : public testing::TestWithParam<Opener> {};

// No title is lit then, so the keys must be the window's again: Down moves the setup's cursor, and neither
// it nor Space opens a menu.
TEST_P(AfterEscape, NoKeyReopensTheMenu)
{
    XSession session({});
    session.start();
    GetParam().open(session);
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience));
    session.press("Escape");
    ASSERT_TRUE(session.wait_until([&] { return !session.menu_is_open(); }, kMenuPatience));
    for (const char* key : {"Down", "space"}) {
        session.press(key);
        if (session.wait_until([&] { return session.menu_is_open(); }, kStayingOpen)) {
            ADD_FAILURE() << key << " has opened a menu";
            close_menus(session);
        }
    }
    expect_opens_on_click(session, Edit);
}

INSTANTIATE_TEST_SUITE_P(MenuBar, AfterEscape,
                         testing::Values(Opener{"Click",
                                                [](XSession& session) {
                                                    session.rest_on(session.bar_titles()[File]);
                                                    session.click();
                                                }},
                                         Opener{"F10", [](XSession& session) { session.press("F10"); }},
                                         Opener{"AltAndALetter",
                                                [](XSession& session) { session.press("Alt_L+e"); }}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A window that a toolbar button brings to the front, and how many titles its bar has.
struct ToolbarCase {
    const char* name;
    std::size_t button;
    std::size_t bar_titles;
};

/// The buttons of the current setup's toolbar, by their places from the left.
enum SetupButton : std::size_t {
    kRunButton = 16,
    kStatisticsButton = 19,
    kTerminalButton = 20,
    kSetupButtons = 27
};
constexpr std::size_t kTerminalBarTitles = 5;
constexpr std::size_t kStatisticsBarTitles = 7;

void PrintTo(const ToolbarCase& window, std::ostream* out)
{
    *out << window.name;
}

class AfterAToolbarButton : public testing::TestWithParam<ToolbarCase> {};

TEST_P(AfterAToolbarButton, OpensOnAClick)
{
    const ToolbarCase& window = GetParam();
    XSession session({});
    session.start();
    std::vector<Box> buttons;
    // The toolbar is filled just after the bar.
    ASSERT_TRUE(session.wait_until([&] {
        buttons = session.toolbar_buttons();
        return buttons.size() == kSetupButtons;
    })) << "The setup's toolbar is not as it was";
    session.rest_on(buttons[window.button]);
    session.click();
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == window.bar_titles; }))
        << "The " << window.name << " window has not come to the front";
    expect_opens_on_click(session, window.bar_titles - 2); // Window
    close_menus(session);
    expect_opens_on_click(session, File);
}

INSTANTIATE_TEST_SUITE_P(MenuBar, AfterAToolbarButton,
                         testing::Values(ToolbarCase{"Terminal", kTerminalButton, kTerminalBarTitles},
                                         ToolbarCase{"Statistics", kStatisticsButton, kStatisticsBarTitles},
                                         ToolbarCase{"Run", kRunButton, kListBarTitles}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace tracova::x11
