/*
 * Runs the program through App as a user would, with keys, menus and mouse, and compares window
 * titles, status line, tool bar and pictures with what should show. Tests that call exit() and
 * then start() on one App check what a session hands on to the next, so both sessions must use the
 * same object. Where the link matters, app.tracer() scripts, silences or removes the simulated
 * tracer beforehand. Waits stand between an action and the checks that rest on it, because a check
 * made too early would read the old state.
 */
#include "platform/system/profile.h"
#include "rig/app.h"
#include "support/trace_files.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Picks the pings out of what the simulated tracer has received.
constexpr std::uint8_t kPing = 0x23;

// Leaves the new trace window in front, so the callers can go on with commands for the front
// window. The name may contain a folder and blanks, as in "my traces/a ,b.trc".
void open_trace(App& app, const std::string& name)
{
    const std::string path = app.files().write(name, trace_file_bytes(counting_vme_trace(0, 300, 100)));
    app.choose({"File", "Open"});
    app.choose_file(path);
    app.wait_for_window("Trace");
}

Words texts_of(const std::vector<Entry>& entries)
{
    Words texts;
    for (const Entry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

// The entries that depend on the board stand between Statistics and Setup in the bar, and the
// tools that belong to them are enabled with them.
TEST(Desktop, TheBarsFollowTheBoardAndTheFrontWindow)
{
    const struct {
        const char* board;
        Words entries;
        Words tools;
    } cases[] = {{"vme", {}, {}},
                 {"vme-monitor", {"Vqzm"}, {"violation-monitor"}},
                 {"vme-exerciser", {"VGxr"}, {"exerciser"}},
                 {"pci-monitor", {"Pqzm", "Exerciser"}, {"violation-monitor", "exerciser"}}};
    for (const auto& [board, entries, tools] : cases) {
        SCOPED_TRACE(board);
        App app(board);
        app.activate("Setup");
        const Words bar = texts_of(app.menu());
        // Cuts out what lies strictly between the two names: for pci-monitor that is Pqzm and
        // Exerciser, for vme nothing. Both names must be in the bar, Statistics first, or the two
        // iterators do not form a range.
        EXPECT_EQ(Words(std::ranges::find(bar, "Statistics") + 1, std::ranges::find(bar, "Setup")), entries);
        // Both tools are checked on each board, so one missing from the case's list must be
        // disabled; for vme that holds for both.
        for (const char* tool : {"violation-monitor", "exerciser"})
            EXPECT_EQ(app.tool(tool).enabled, std::ranges::count(tools, tool) == 1) << tool;

        app.click_tool("run");
        app.wait_for_window("Trace on Tracer");
        EXPECT_THAT(texts_of(app.menu()), testing::Contains("Jump"));
        // An empty text stands for a button that the tool bar does not have. With the trace in
        // front, the run button of the setup has gone.
        EXPECT_EQ(app.tool("run").text, "");
    }
}

TEST(Desktop, ABarEntryWithoutAMenuRunsFromTheKeyboard)
{
    const struct {
        const char* way;
        // The arrows count entries of the bar, so an entry added ahead of the one meant here needs
        // another Right.
        Words keys;
    } cases[] = {{"mnemonic", {"Alt+V"}},
                 {"F10 and arrows", {"F10", "Right", "Right", "Right", "Right", "Return"}}};
    for (const auto& [way, keys] : cases) {
        SCOPED_TRACE(way);
        App app("vme-monitor");
        for (const std::string& key : keys)
            app.press(key);
        app.wait_for_window("Violation Trigger");
    }
}

TEST(Desktop, AToolbarButtonTellsWhatItDoesOrWhyItCannot)
{
    App app("vme");
    app.hover_tool("run");
    app.wait_for_status("Start sampling using the setup in the active window");
    app.hover_tool("halt");
    app.wait_for_status("The target for the current setup must run to allow halt");

    // The two trigger buttons exclude each other: checking one must release the other.
    app.click_tool("trigger-end");
    EXPECT_TRUE(app.tool("trigger-end").checked);
    EXPECT_FALSE(app.tool("trigger-start").checked);
}

TEST(Desktop, AToolbarTextGoesWithThePointerAlsoToABox)
{
    App app("vme");
    app.hover_tool("arrange-icons");
    app.wait_for_status("Arrange the icons");
    // Closing the desktop asks first, and Cancel keeps the session alive for the last check. The
    // pointer was sent to the box's button, so the text of the tool it left must be gone.
    app.try_ask({"close desktop"});
    app.wait_for_dialog("This will end your Tracova session.");
    app.click("Cancel");
    app.wait_for_no_dialog();
    EXPECT_EQ(app.status(), "");
}

TEST(Desktop, AMessageStaysWhenOtherButtonsComeUnderAPointerAtRest)
{
    App app("vme");
    app.hover_tool("arrange-icons");
    app.wait_for_status("Arrange the icons");
    // The silent tracer makes the setup window and its buttons go while the pointer stays where it
    // is. The buttons that take their place must not write their own text over the off-line
    // message.
    app.tracer().set_silent(true);
    app.wait_until([&] { return app.windows().empty() && app.tool("run").text.empty(); },
                   "the setup window and its buttons to go");
    EXPECT_EQ(app.status(), "Tracer off line");
}

/// Rests the pointer on every button that shows, and expects its tool tip to say what the status line says.
void expect_tips_as_status(App& app)
{
    for (const Entry& tool : app.tools()) {
        SCOPED_TRACE(tool.text);
        app.hover_tool(tool.text);
        app.wait_for_status(app.tool_tip(tool.text));
    }
}

TEST(Desktop, AToolTipSaysWhatTheStatusLineSays)
{
    App app("vme");
    // An empty script with Quiet keeps the run sampling, so the halfway state, with run disabled
    // and halt possible, lasts long enough to be checked. The script set after F6 leaves out
    // Quiet, and the next run ends in a trace.
    app.tracer().script({}, sim::AfterScript::Quiet);
    expect_tips_as_status(app);
    EXPECT_EQ(app.tool_tip("halt"), "The target for the current setup must run to allow halt");

    app.press("F5");
    app.wait_for_window("Sampling Status");
    expect_tips_as_status(app);
    app.press("Esc");
    // Closing the status window does not halt the run; the run button has to turn grey before its
    // tip gives the other reason.
    app.wait_until([&] { return !app.tool("run").enabled; }, "the run");
    EXPECT_EQ(app.tool_tip("run"), "All targets must be halted to allow run");
    expect_tips_as_status(app);

    app.press("F6");
    app.wait_until([&] { return app.tool("run").enabled; }, "the halt");
    app.tracer().script({});
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    EXPECT_EQ(app.tool_tip("extract"), "An extract pattern must be defined to allow extract");
    expect_tips_as_status(app);
}

TEST(Desktop, AnyPressClearsTheStatusLinesMessage)
{
    const struct {
        const char* press;
        std::function<void(App&)> make;
    } cases[] = {{"a menu command",
                  [](App& app) {
                      app.choose({"Window", "Cascade"});
                  }},
                 {"a menu opened and closed",
                  [](App& app) {
                      app.menu({"Edit"});
                      app.press("Esc");
                  }},
                 {"a key for the menu bar",
                  [](App& app) {
                      app.press("Alt+W");
                      app.press("Esc");
                  }},
                 {"a key for the desktop", [](App& app) { app.press("Ctrl+F6"); }}};
    // One App serves all four cases, so each way must end with the focus back in the setup table.
    // Otherwise the next "1" would not reach the AnyThing event, whose refusal supplies the
    // message to be cleared.
    App app("vme");
    for (const auto& [press, make] : cases) {
        SCOPED_TRACE(press);
        app.type("1");
        app.wait_for_status("AnyThing cannot be changed");
        make(app);
        app.wait_until([&] { return app.status().empty(); }, "an empty status line");
    }
}

TEST(Desktop, WindowsTileCascadeAndAreChosenFromAList)
{
    App app;
    open_trace(app, "a.trc");
    app.choose({"Window", "New List Window"});
    app.wait_for_window(":2");
    EXPECT_THAT(app.windows(), ElementsAre(EndsWith(":2"), EndsWith(":1")));

    app.choose({"Window", "Tile Vertically"});
    const Rect left = app.window_rect();
    app.press("Ctrl+F6");
    app.wait_for_window(":1");
    // The front window gets the left place and the other an equal one beside it: if the first
    // starts at 0 and is 400 wide, the second must start at 400 with the same size.
    EXPECT_EQ(app.window_rect(), left.moved(left.width(), 0));

    app.choose({"Window", "Cascade"});
    EXPECT_GT(app.window_rect().top, 0);
    // Makes :1 an icon, so that choosing it from the list further down has to restore it as well
    // as bring it to the front.
    app.set_window_state("iconic");
    app.activate(":2");
    app.wait_for_window(":2");
    app.choose({"Window", "Arrange Icons"});
    app.picture("icons");
    app.choose({"Window", "More Windows"});
    // With :2 in front, the second entry of the list is :1.
    app.pick(3, app.entries(3).at(1), "double");
    app.wait_for_window(":1");
    EXPECT_EQ(app.window_state(), "normal");
    app.press("Alt+-");
    app.choose_in_pop_up("Maximize");
    EXPECT_EQ(app.window_state(), "maximized");
    app.press("Ctrl+F4");
    // Once :1 is closed, the remaining window is the sole one on its trace and its title loses the
    // :2.
    EXPECT_THAT(app.windows(), ElementsAre(EndsWith("MIDDLE")));
}

TEST(Desktop, WindowsComeBackWhereTheyWereAlsoFromAPathWithBlanks)
{
    App app;
    open_trace(app, "gone.trc");
    // The blank and the comma are deliberate: entries of the settings file, such as F1 in the test
    // of a damaged one, separate their fields by commas.
    open_trace(app, "my traces/a ,b.trc");
    app.choose({"Window", "New Waveform Window"});
    app.wait_until([&] { return app.windows().size() == 3; });
    app.resize_window({500, 300});
    const Words titles = app.windows();
    const Rect place = app.window_rect();
    app.exit();
    // What is no longer a trace cannot be opened again, so two of the three windows come back, and
    // without harm to the others.
    app.files().write("gone.trc", "no trace any more");

    for (const char* state : {"normal", "maximized"}) {
        app.start();
        app.wait_until([&] { return app.windows().size() == 2; });
        EXPECT_THAT(app.front_window(), HasSubstr("a ,b.trc"));
        // This holds in the second round too, when the window comes back maximized: the place it
        // had before must survive, and window_rect() reports that one.
        EXPECT_EQ(app.window_rect(), place);
        EXPECT_EQ(app.window_state(), state);
        app.set_window_state("maximized");
        app.picture("maximized");
        app.exit();
    }
}

TEST(Desktop, TheWindowInFrontAtExitIsInFrontAgainOverTheCurrentSetup)
{
    App app("vme");
    app.choose({"File", "New", "VME Setup"});
    app.choose({"File", "Save As"});
    app.choose_file(app.files().path("mine.stp"));
    app.wait_for_window("VME Setup mine.stp");
    app.set_window_state("maximized");
    app.exit();

    app.start();
    // The order means something only when both windows are there. The current setup must open
    // behind the saved one and leave it maximized.
    app.wait_until([&] { return app.windows().size() == 2; }, "both setup windows");
    EXPECT_THAT(app.windows(), ElementsAre("VME Setup mine.stp", "VME Current Setup"));
    EXPECT_EQ(app.window_state(), "maximized");
}

TEST(Desktop, WithoutSavingOnExitTheLayoutLastSavedComesBack)
{
    App app;
    open_trace(app, "a.trc");
    app.exit();
    app.start();
    app.wait_for_window("a.trc");
    // Switches the saving off, so the layout with a.trc from the first exit stays the last one
    // saved and b.trc is not in it.
    app.choose({"File", "Save Settings on Exit"});
    open_trace(app, "b.trc");
    app.exit();

    app.start();
    app.wait_for_window("a.trc");
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("a.trc")));
    // The switch itself must be remembered, although the layout of that session is not.
    EXPECT_FALSE(app.menu_entry({"File", "Save Settings on Exit"}).checked);
}

TEST(Desktop, WindowsOfAnOffLineSessionSurviveTheNextConnection)
{
    App app("vme");
    open_trace(app, "a.trc");
    app.exit();

    // The middle session has no tracer and therefore no current setup. Its exit must still keep
    // a.trc, which the third session shows in front of the current setup.
    app.tracer().vanish();
    app.launch();
    app.press("Return");
    app.wait_for_dialog("tracer");
    app.press("Return");
    app.wait_for_window("a.trc");
    app.exit();

    app.tracer().reappear();
    app.start();
    app.wait_until([&] { return app.windows().size() == 2; }, "the current setup");
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("a.trc"), "VME Current Setup"));
}

TEST(Desktop, TheLinkIsServedUnderAComplaintOfTheFileDialog)
{
    App app("vme");
    app.choose({"File", "Open"});
    app.choose_file(app.files().path("missing.trc"));
    app.wait_for_dialog("not found");
    // Drops the pings from before the complaint, so the one waited for must have been sent while
    // the box was open.
    app.tracer().forget_received();
    app.wait_until([&] { return !app.tracer().received(kPing).empty(); }, "a ping");
}

TEST(Desktop, ADamagedOrUnwritableSettingsFileStopsNeitherStartNorExit)
{
    // Held back from starting, so that the damaged file is in place before the settings are first
    // read.
    App app({.start = false});
    const std::string path = app.files().write(
        "config/tracova/TRACOVA.INI",
        "[Status]\nVersion=1\n[Options]\nMainProduct=999\nPiggyback=x\nSimP2=-7\n[Settings\n"
        "TQ=0,-9000,9000,30000,30000,0,1,n\nF1=/none ,1,1,2,0,0,9,9,0,1,y ,0,0,FF\nF2=, ,3\n\xFF=\n"
        "F3=!!tracer!! ,9,1,3,0,0,99,99,0,1,n\nTraceFileOpenType=9,x\n");
    app.start();
    app.exit();

    // Even root cannot write to a directory as to a file.
    std::filesystem::remove(path);
    // The file has to be removed first, as create_directory does not replace one. There are no
    // expectations here: the test is that start() and exit() get through.
    std::filesystem::create_directory(path);
    app.start();
    app.exit();
}

TEST(Desktop, ADialogShutsOutTheDesktopWithABeep)
{
    App app;
    app.choose({"Help", "About Tracova"});
    app.wait_for_dialog("About");
    // Counted from here, since earlier steps may have beeped.
    const int beeps = app.beeps();
    app.try_ask({"click", "", "desktop", "20,10"});
    EXPECT_EQ(app.beeps(), beeps + 1);
    EXPECT_EQ(app.dialog(), "About Tracova");
}

TEST(Desktop, HelpOpensOnTheSubjectOfTheFrontWindow)
{
    App app("pci");
    app.choose({"Help", "Search for Topic"});
    // The page follows the front window, here the PCI setup, whereas Contents below leads to the
    // general page whatever is in front.
    EXPECT_EQ(app.help(), "pci-analyzers.md#");
    EXPECT_FALSE(app.menu_entry({"Help", "Help on Selection"}).enabled);
    app.choose({"Help", "Contents"});
    EXPECT_EQ(app.help(), "README.md#");
    app.picture("help");
}

TEST(Desktop, KeepsRunningWhileATitleBarShowsItsMenu)
{
    App app;
    open_trace(app, "a.trc");
    // The request must be answered while the menu is still open; a program held up by its own menu
    // could not take the choice that follows.
    ASSERT_TRUE(app.try_ask({"click", "right", "title bar"}));
    app.choose_in_pop_up("Close");
    app.wait_until([&] { return app.windows().empty(); });
}

TEST(Desktop, DrawsTheSamePictureAtTwiceTheScale)
{
    std::vector<Colour> pictures[2];
    for (const int scale : {1, 2}) {
        App app({.scale = scale});
        open_trace(app, "a.trc");
        app.choose({"Window", "New Waveform Window"});
        app.wait_for_window(":2");
        app.picture("scale-" + std::to_string(scale));
        // Compares a column of 200 points, a third of the way across the waves, so scale 1 fills
        // pictures[0] and scale 2 pictures[1]. This relies on rect() and pixel() using units that
        // do not grow with the scale.
        const Rect waves = app.rect(2);
        for (int y = waves.top; y < waves.top + 200; ++y)
            pictures[scale - 1].push_back(app.pixel({waves.left + waves.width() / 3, y}));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
}

} // namespace
} // namespace tracova
