// A toolbar button tells on the status line what it does when the pointer moves onto it, not when it comes
// under a pointer at rest because the button set changed.

#include "x11/x_session.h"

#include <gtest/gtest.h>

namespace tracova::x11 {
namespace {

constexpr milliseconds kMenuPatience{3000};
/// How long a text that should not come is given to come.
constexpr milliseconds kStayingBlank{1000};

constexpr std::size_t kListBarTitles = 11;
constexpr std::size_t kPatternBarTitles = 5;
constexpr std::size_t kSearchTitle = 3;
/// From the left of the Search title to a point of its first entry, Edit Pattern, over the place where the
/// pattern window's button set has its Insert button.
constexpr int kIntoEditPattern = 60;

/// The message field of the status line, left of the target fields; it shows text in black.
Box message_field(const XSession& session)
{
    constexpr int kFromLeft = 26;
    constexpr int kFromBottom = 20;
    constexpr int kHeight = 16;
    const Box desktop = session.box_of(*session.find_window("Tracova"));
    return {desktop.x + kFromLeft, desktop.y + desktop.height - kFromBottom, desktop.width / 2, kHeight};
}

bool shows_a_message(const XSession& session)
{
    return session.grab(message_field(session)).dark_pixels() > 0;
}

TEST(Toolbar, AButtonThatComesUnderThePointerAtRestSaysNothingUntilThePointerMoves)
{
    XSession session({});
    session.start();
    session.press("F5");
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kListBarTitles; }));
    const Box search = session.bar_titles()[kSearchTitle];
    session.rest_on(search);
    session.click();
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience));
    const int x = search.x + kIntoEditPattern;
    const int y = session.toolbar_buttons().at(0).centre_y();
    session.rest_on({x, y, 1, 1});
    session.click();
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kPatternBarTitles; }));
    EXPECT_FALSE(session.wait_until([&] { return shows_a_message(session); }, kStayingBlank))
        << "The status line tells of a button that the pointer has not moved onto";

    session.move_to(x + 1, y);
    EXPECT_TRUE(session.wait_until([&] { return shows_a_message(session); }, kMenuPatience))
        << "The button under the pointer says nothing when the pointer moves onto it";
}

} // namespace
} // namespace tracova::x11
