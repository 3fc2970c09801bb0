/*
 * Runs the statistics mode against the simulated tracer and checks its graphs by their pixels.
 * enter_statistics stops the simulator's own reports, run and halt wait for the state change, and
 * the test then feeds counter packets and reads the height of a bar with expect_bar. Other tests
 * compare the settings that arrived on the tracer, cut the link at awkward moments, or work off
 * line with simulated values. Bar positions are fixed pixel columns, so they hold only for a
 * window of kGraphSize.
 */
#include "rig/app.h"
#include "simulator/monitors/statistics.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The x positions of the bars and the full scale in expect_bar were measured at this size;
// changing it means adjusting them too.
constexpr Size kGraphSize{600, 400};

/// Enters statistics, in which the tracer then reports only what the test tells it to.
void enter_statistics(App& app)
{
    app.tracer().with(
        [](sim::Tracer& tracer) { sim::find_extension<sim::Statistics>(tracer)->reporting = false; });
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    app.resize_window(kGraphSize);
}

// Old packets are dropped first, since the run command of an earlier run would end the wait at
// once. Whatever a test later finds in received() therefore dates from its latest run.
void run(App& app)
{
    app.tracer().forget_received();
    app.press("F5");
    app.wait_until([&] { return !app.tracer().received(sim::type::kRunStatistics).empty(); }, "the run");
}

// Waits for Run to become available again and not just for the command to go out, so the next step
// meets a program that knows of the halt.
void halt(App& app)
{
    app.press("F6");
    app.wait_until([&] { return app.menu_entry({"Session", "Run"}).enabled; }, "the halt");
}

/// The colours down one column of the front graph.
std::vector<Colour> column_at(App& app, int x)
{
    std::vector<Colour> colours;
    // Looks at every fourth pixel, which gives 100 samples for a height of 400.
    for (int y = 0; y < kGraphSize.height; y += 4)
        colours.push_back(app.pixel({x, y}));
    return colours;
}

/// Waits until the bar at `x` reaches this percentage of the full scale.
void expect_bar(App& app, int x, int percent)
{
    // A bar at full scale covers 68 of the samples. For 80 % some 54 are red, and 54 * 100 / 68 =
    // 79 in whole numbers; the tolerance of 3 absorbs this rounding and a border that falls
    // between two samples.
    constexpr int kFullScaleSteps = 68;
    app.wait_until(
        [&] {
            return std::abs(std::ranges::count(column_at(app, x), kDarkRed) * 100 / kFullScaleSteps -
                            percent) <= 3;
        },
        "a bar of " + std::to_string(percent) + " %");
}

sim::StatisticsSettings settings_on_tracer(App& app)
{
    // The lambda returns a copy, so the caller can examine the settings after with() has let go of
    // the tracer.
    return app.tracer().with(
        [](sim::Tracer& tracer) { return sim::current_target(tracer)->setup.active().statistics; });
}

Words texts_of(const std::vector<Entry>& entries)
{
    Words texts;
    for (const Entry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

TEST(Statistics, BarsFollowThePacketsFromRunToExit)
{
    constexpr int kFirstBar = 75;
    App app("vme");
    enter_statistics(app);
    EXPECT_EQ(app.front_window(), "VME Event Counting & Buslevel Histogram");
    // There is nothing to continue before the first run.
    EXPECT_FALSE(app.menu_entry({"Session", "Continue"}).enabled);
    app.choose({"Options", "Markers", "Show"});
    app.type("mai");
    app.picture("statistics-marker-show");
    app.press("Return");

    run(app);
    EXPECT_FALSE(app.menu_entry({"Function", "Bus Utilization"}).enabled);
    // 800 of 1000 gives 80 %. The next report has 400 of 1000 and must show 40 %; adding the two
    // up would give 1200 of 2000, or 60 %.
    app.tracer().report(sim::counters_report({1000, 800, 100, 5, 1000, 0, 0, 0, 0, 300, 200, 100, 350, 50}));
    expect_bar(app, kFirstBar, 80);
    app.tracer().report(sim::counters_report({1000, 400, 300, 9, 3000, 0, 0, 0, 0, 100, 400, 150, 300, 50}));
    expect_bar(app, kFirstBar, 40);
    app.picture("statistics-events");

    const std::vector<Colour> updated = column_at(app, kFirstBar);
    // Switching the grid on and off again ends in the same picture, but by way of a complete
    // redraw. A difference would mean that the update had left stale pixels.
    app.choose({"Options", "Graph", "Grid"});
    app.choose({"Options", "Graph", "Grid"});
    EXPECT_EQ(column_at(app, kFirstBar), updated) << "an update must leave what a full redraw draws";

    halt(app);
    app.press("Shift+F5");
    EXPECT_TRUE(app.tracer().wait_for(sim::type::kContinueStatistics));
    app.close_window();
    app.wait_for_dialog("You cannot exit from statistics");
    // Escape answers the question with staying, so the graph must still be there for the second
    // attempt.
    app.press("Esc");
    EXPECT_THAT(app.front_window(), HasSubstr("Histogram"));
    app.close_window();
    app.click("OK");
    EXPECT_TRUE(app.tracer().wait_for(sim::type::kExitStatistics));
    // One halt came from halt(), the other from leaving while the continued run was still going
    // on.
    EXPECT_THAT(app.tracer().received(sim::type::kHaltStatistics), SizeIs(2));
    EXPECT_THAT(app.windows(), SizeIs(1));
}

TEST(Statistics, OptionsReachTheTracerAndForbidContinuing)
{
    App app("vme");
    enter_statistics(app);
    // The two clicks open curves for two different events, VME0 and then VME1, so the newer one
    // lies in front.
    app.click_tool("time-history");
    app.click_tool("time-history");
    app.choose({"Options", "Histogram"});
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("Histogram"), "VME Time History Curve : VME1",
                                           "VME Time History Curve : VME0", HasSubstr("VME")));
    run(app);
    halt(app);

    app.choose({"Options", "Select Events"});
    app.picture("statistics-select-events");
    app.press("1");
    app.choose_in_pop_up("None");
    app.pick(5, "AnyThing");
    app.click("OK");
    // One of the two curves is left and carries the new event's name, as does the first entry of
    // the Time History menu: windows and menu both follow the selection.
    EXPECT_THAT(app.windows(),
                ElementsAre(HasSubstr("Histogram"), "VME Time History Curve : AnyThing", HasSubstr("VME")));
    EXPECT_EQ(app.menu({"Options", "Time History"}).front().text, "AnyThing");
    // A halted run could be continued, but not once its options have changed. The run that follows
    // makes it possible again, so each later change is tested afresh.
    EXPECT_FALSE(app.tool("run-multiple").enabled);

    app.choose({"Options", "Count Options"});
    app.pick(7, "2M");
    app.click_item(14);
    app.picture("statistics-count-options");
    app.click("OK");
    app.click_tool("options");
    EXPECT_EQ(app.text(7), "2M");
    app.press("Esc");
    run(app);
    halt(app);
    app.choose({"Options", "Sampling Mode", "Timing Speed", "25 MHz Timing"});
    EXPECT_FALSE(app.tool("run-multiple").enabled);
    EXPECT_TRUE(app.menu_entry({"Options", "Sampling Mode", "Timing Speed", "25 MHz Timing"}).checked);
    // The speed picked in the submenu turns up as an entry of its own beside State, and that entry
    // is what is chosen next.
    EXPECT_THAT(texts_of(app.menu({"Options", "Sampling Mode"})),
                ElementsAre("State", "25 MHz Timing", "Timing Speed"));
    app.choose({"Options", "Sampling Mode", "25 MHz Timing"});

    run(app);
    // Read after the run, which carries the options to the tracer. The 2M picked in the dialog
    // arrives as 2 * 1024 = 2048.
    const sim::StatisticsSettings sent = settings_on_tracer(app);
    EXPECT_EQ(sent.flags, 0xAU);
    EXPECT_EQ(sent.sample_k, 2048);
    EXPECT_EQ(sent.pci_mode, 1);
    EXPECT_THAT(std::span(sent.counted).first(4), ElementsAre(0, 1, 4, 5));

    app.choose({"Options", "Markers", "Reset"});
    EXPECT_FALSE(app.enabled(2)) << "accumulated bars are their own average";
    // Ten hours are 36000 seconds, more than 32767, the largest signed 16-bit number. The reopened
    // dialog shows that limit.
    app.fill(6, "10");
    app.pick(7, "Hrs.");
    app.picture("statistics-marker-reset");
    app.click("OK");
    app.choose({"Options", "Markers", "Reset"});
    EXPECT_EQ(app.text(6), "32767");
    EXPECT_TRUE(app.checked(5));
}

TEST(Statistics, CountOptionsOfferTheBusLevelsOnlyWhereAHistogramHasThem)
{
    const struct {
        const char* board;
        bool offered;
    } cases[] = {{"vme", true}, {"scsi", false}, {"pci", false}};
    for (const auto& [board, offered] : cases) {
        // Names the board in a failure message, as the same checks run for all three.
        SCOPED_TRACE(board);
        App app(board);
        enter_statistics(app);
        app.choose({"Options", "Count Options"});
        EXPECT_EQ(app.visible(4), offered);
        EXPECT_EQ(app.visible(5), offered);
        // Present on every board, which shows that the dialog did open and that the two items
        // above are missing on purpose.
        EXPECT_TRUE(app.visible(14));
        app.picture(std::string("statistics-count-options-") + board);
        app.press("Esc");
    }
}

TEST(Statistics, TheTransferRateSwitchesUnitAndScale)
{
    constexpr int kFirstBar = 120;
    App app("vme");
    enter_statistics(app);
    app.choose({"Function", "Bus Transfer Rate"});
    app.wait_for_window("VME Bus Transfer Rate Histogram");
    app.resize_window(kGraphSize);
    run(app);
    app.wait_for_status("statistics");
    // 40 million bytes drawn at 50 % mean a full scale of 80 million.
    app.tracer().report(sim::counters_report({1, 2'000'000, 0, 0, 0, 0, 0, 0, 0, 40'000'000}));
    expect_bar(app, kFirstBar, 50);

    // The same report is redrawn in the other unit: 2 million transfers are 20 % of 10, then 40 %
    // of 5 after the change of scale, and 100 % once the dialog has gone one step further, to 2.
    // No new packet is needed.
    app.choose({"Options", "Unit", "MXfer/s"});
    expect_bar(app, kFirstBar, 20);
    app.choose({"Options", "Graph", "Scale in MXfer/s", "5"});
    expect_bar(app, kFirstBar, 40);
    app.choose({"Options", "Scale"});
    app.picture("statistics-scale");
    app.press("Down");
    app.click("OK");
    expect_bar(app, kFirstBar, 100);

    app.choose({"Options", "Unit", "MByte/s"});
    halt(app);
    // In this function the halt reaches the tracer as a key, and exactly one may be sent.
    EXPECT_THAT(app.tracer().received(sim::type::kKey), ElementsAre(sim::Packet{sim::type::kKey, {27}}));
    app.choose({"Session", "Exit Statistics"});
    // The function is not chosen again after re-entering, yet the bar still shows the transfer
    // rate. 30 million at 75 % mean a full scale of 40 million.
    enter_statistics(app);
    app.choose({"Options", "Histogram"});
    EXPECT_THAT(app.windows(), SizeIs(2));
    run(app);
    app.tracer().report(sim::counters_report({1, 2'000'000, 0, 0, 0, 0, 0, 0, 0, 30'000'000}));
    expect_bar(app, kFirstBar, 75);
}

TEST(Statistics, ThePciProfileTilesFourGraphsThatCloseWithTheLink)
{
    App app("pci");
    // Entered without enter_statistics, so the simulator goes on sending counters of its own,
    // which the check for red pixels below needs.
    app.choose({"Statistics"});
    app.click_tool("bus-profile");
    EXPECT_THAT(app.windows(),
                ElementsAre("PCI Bus Utilization Histogram", "PCI Bus Transfer Rate Histogram",
                            "PCI Data Transfers Histogram", "PCI Wait Cycles Histogram", HasSubstr("PCI")));
    app.choose({"Session", "Start on Trigger"});
    run(app);
    EXPECT_EQ(settings_on_tracer(app).flags, 0x2004U);
    // How a run starts cannot be changed while it is under way.
    EXPECT_FALSE(app.menu_entry({"Session", "Start Immediately"}).enabled);
    app.wait_until([&] { return std::ranges::count(column_at(app, 200), kDarkRed) > 0; },
                   "the tracer's own counters");
    app.picture("statistics-profile");

    app.click_tool("time-history");
    app.wait_for_window("PCI Time History Curve : Wait Cycles / Data Transfer");
    app.tracer().set_silent(true);
    app.wait_until([&] { return app.windows().empty(); }, "the windows to close");
}

TEST(Statistics, EachTimeHistoryOfThePciProfileOpensInAPlaceOfItsOwn)
{
    App app("pci");
    app.choose({"Statistics"});
    app.click_tool("bus-profile");
    const std::size_t before = app.windows().size();
    std::vector<Point> corners;
    for (std::size_t opened = 1; opened <= 4; ++opened) {
        app.click_tool("time-history");
        // window_rect() is read next for the front window, so the new curve has to be there first;
        // otherwise the corner of an older window would be taken.
        app.wait_until([&] { return app.windows().size() == before + opened; }, "a time history");
        EXPECT_THAT(app.front_window(), HasSubstr("Time History Curve"));
        const Rect frame = app.window_rect();
        // Compares with every curve opened so far and not just the last, as places could repeat
        // after two or three windows.
        for (const Point corner : corners)
            EXPECT_NE(corner, (Point{frame.left, frame.top})) << app.front_window();
        corners.push_back({frame.left, frame.top});
    }
}

TEST(Statistics, LosingTheLinkUnderTheExitQuestionLeavesNoGraph)
{
    App app("vme");
    enter_statistics(app);
    run(app);
    app.close_window();
    app.wait_for_dialog("You cannot exit from statistics");
    // The link goes while the question is open. Escape would normally keep the graph, but without
    // a tracer it has to close all the same.
    app.tracer().vanish();
    app.wait_for_status("off line");
    app.press("Esc");
    app.wait_until([&] { return app.windows().empty(); }, "the graph to close");
}

/// The tracer goes on with what it does while it does not answer, and the program comes back to it.
void outage(App& app)
{
    app.tracer().set_silent(true);
    app.wait_until([&] { return app.windows().empty(); }, "the windows to close");
    app.tracer().set_silent(false);
    app.wait_for_window("PCI Current Setup");
}

TEST(Statistics, ARunThatOutlivesAnOutageCanBeHaltedAsBefore)
{
    App app("pci");
    // Gives the three menu entries followed by their three tools. Both must agree, so a running
    // session reads false, false, true twice over.
    const auto commands = [&] {
        std::vector<bool> enabled;
        for (const char* item : {"Run", "Continue", "Halt"})
            enabled.push_back(app.menu_entry({"Session", item}).enabled);
        for (const char* tool : {"run", "run-multiple", "halt"})
            enabled.push_back(app.tool(tool).enabled);
        return enabled;
    };
    const auto trace_commands = [&] {
        std::vector<bool> enabled;
        for (const Entry& entry : app.menu({"Trace"}))
            enabled.push_back(entry.enabled);
        return enabled;
    };
    enter_statistics(app);
    run(app);
    const std::vector<bool> running = commands();
    EXPECT_THAT(running, ElementsAre(false, false, true, false, false, true));
    // The state of the Trace menu is taken from the setup window, since that is the window in
    // front after an outage.
    app.activate("PCI Current Setup");
    const std::vector<bool> trace_running = trace_commands();

    outage(app);
    EXPECT_EQ(trace_commands(), trace_running);
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    // No run command was given since the outage: the program has to learn from the tracer that
    // statistics are still running.
    EXPECT_EQ(commands(), running);
    halt(app);

    // The second round halts from the sampling status, without entering statistics. As run() has
    // dropped the earlier packets, the halt found below must be the new one.
    run(app);
    outage(app);
    app.choose({"Trace", "Sampling Status"});
    app.click("Halt");
    EXPECT_TRUE(app.tracer().wait_for(sim::type::kHaltStatistics));
    app.wait_until([&] { return app.tool("run").enabled; }, "the halt");
}

TEST(Statistics, ANewCurrentSetupBringsTheGraphsOfItsOwnFunction)
{
    App app("pci");
    enter_statistics(app);
    app.choose({"Function", "Bus Transfer Rate"});
    app.choose({"File", "New", "PCI Setup"});
    app.choose({"Statistics"});
    // OK makes the new setup current and No gives up the changes of the old one.
    app.click("OK");
    app.click("No");
    // The function belongs to the setup: the transfer rate chosen before goes with the old one.
    // The three windows are the histogram and two setups.
    app.wait_for_window("Event Counting");
    EXPECT_THAT(app.windows(), SizeIs(3));
}

/// Whether a bar or a curve crosses the middle of the plot.
bool shows_values(App& app)
{
    // Tests every pixel row below the top margin, because a curve can be a thin line that the
    // coarser steps of column_at would miss.
    for (int x = 150; x < 250; x += 10)
        for (int y = 20; y < kGraphSize.height; ++y)
            if (app.pixel({x, y}) == kDarkRed)
                return true;
    return false;
}

// The parameters are the board, the menu entry for a new setup of its kind, and how many functions
// that setup offers.
class OffLine : public testing::TestWithParam<std::tuple<std::string, std::string, std::size_t>> {};

TEST_P(OffLine, EveryFunctionCanBeSimulatedAtAnySize)
{
    const auto& [board, new_setup, function_count] = GetParam();
    App app(board);
    app.tracer().vanish();
    app.wait_until([&] { return app.windows().empty(); }, "the link to go down");
    // The loss of the link closed all windows, so a setup has to be opened before statistics can
    // be simulated.
    app.choose({"File", "New", new_setup});
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");

    std::vector<Entry> functions = app.menu({"Function"});
    std::erase_if(functions, [](const Entry& entry) { return !entry.enabled; });
    // Also guards the loop below, which would pass without testing anything if the list came out
    // empty.
    EXPECT_THAT(functions, SizeIs(function_count));
    for (const Entry& function : functions) {
        app.choose({"Function", function.text});
        // F2 advances the simulation off line, so there are values to draw when the window shrinks
        // to sizes that leave hardly any room for a plot. Nothing is checked at those sizes; the
        // program just has to survive them.
        app.press("F2");
        for (const Size size : {Size{40, 40}, Size{61, 61}, Size{200, 150}})
            app.resize_window(size);
        app.click_tool("time-history");
        app.resize_window(kGraphSize);
        // Many steps give the curve enough points to reach the middle of the plot, where
        // shows_values looks.
        app.press("F2", 50);
        EXPECT_TRUE(shows_values(app)) << function.text;
        app.choose({"Window", "Tile Vertically"});
        app.picture("statistics-simulated-" + board + "-" + function.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Statistics, OffLine,
                         testing::Values(std::tuple{"vme", "VME Setup", 3},
                                         std::tuple{"pci", "PCI Setup", 4}));

} // namespace
} // namespace tracova
