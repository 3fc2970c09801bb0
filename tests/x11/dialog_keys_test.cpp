// A letter typed with the real keyboard into a dialog's text field stays there, though a button of the
// dialog has it as its mnemonic; with Alt it presses that button. In a dialog whose letters are its own keys,
// a field that has no use for a letter leaves it to the dialog.

#include "x11/x_session.h"

#include <gtest/gtest.h>

namespace tracova::x11 {
namespace {

constexpr std::size_t kListBarTitles = 11;
/// How long a count of the whole trace may take, and how long one that did not start is waited for.
constexpr milliseconds kCountPatience{5000};
constexpr milliseconds kNoCount{1500};
constexpr milliseconds kAnswerPatience{5000};
/// The figures of a count are far more than a caret's blink.
constexpr int kLeastFigurePixels = 100;
constexpr milliseconds kMenuPatience{3000};
constexpr milliseconds kNoMenu{1000};

TEST(DialogKeys, ALetterInTheCountsLineFieldDoesNotCount)
{
    XSession session({});
    session.start();
    session.press("F5");
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kListBarTitles; }))
        << "No trace has opened";
    session.press("Alt_L+n");
    std::optional<unsigned long> dialog;
    ASSERT_TRUE(session.wait_until([&] { return (dialog = session.find_window("Count")).has_value(); }))
        << "The Count dialog has not come";
    ASSERT_TRUE(session.wait_until([&] { return session.is_drawn(*dialog); }));
    const auto drawn = [&] { return session.grab(session.box_of(*dialog)).dark_pixels(); };
    // Drawn at all is not yet drawn in full; once the program has answered a question asked after that, it
    // has drawn all that the window system had told it before.
    ASSERT_TRUE(session.answers_ping(*dialog, kAnswerPatience));
    const int before = drawn();

    // The focus is on the first line, whose digits refuse the letter.
    session.press("c");
    EXPECT_FALSE(session.wait_until([&] { return drawn() > before + kLeastFigurePixels; }, kNoCount))
        << "A c typed into the first line has counted";
    session.press("Alt_L+c");
    EXPECT_TRUE(session.wait_until([&] { return drawn() > before + kLeastFigurePixels; }, kCountPatience))
        << "Alt and c have not counted";
}

TEST(DialogKeys, ALetterInTheExercisersAddressOpensTheMenuThatItNames)
{
    // The current setup's bar, with the exerciser's menu.
    constexpr std::size_t kBarTitles = 10;
    XSession session({.board = "vme-exerciser"});
    session.launch();
    session.press("Return");
    ASSERT_TRUE(session.wait_until([&] { return session.bar_titles().size() == kBarTitles; }))
        << "The current setup has not opened";
    session.press("Alt_L+v");
    ASSERT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience));
    session.press("f");
    std::optional<unsigned long> dialog;
    ASSERT_TRUE(session.wait_until([&] {
        return (dialog = session.find_window("VGXR - Fill Memory")).has_value();
    })) << "The Fill Memory dialog has not come";
    ASSERT_TRUE(session.wait_until([&] { return session.is_drawn(*dialog); }));
    EXPECT_FALSE(session.menu_is_open());

    // The focus is on the start address, whose digits stop at F; Z names the data size.
    session.press("z");
    EXPECT_TRUE(session.wait_until([&] { return session.menu_is_open(); }, kMenuPatience))
        << "A z typed into the start address has opened no menu";
    session.press("Escape");
    ASSERT_TRUE(session.wait_until([&] { return !session.menu_is_open(); }, kMenuPatience));
    EXPECT_FALSE(session.wait_until([&] { return session.menu_is_open(); }, kNoMenu));
    session.press("Escape");
}

} // namespace
} // namespace tracova::x11
