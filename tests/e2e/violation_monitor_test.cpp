/*
 * Runs the violation monitor window against a simulated tracer. Keys, clicks and menus go to the
 * window, violations are mostly raised inside the tracer, and results are read back as window
 * text, status fields and received packets. The connected tests call open_and_enable before
 * violate. Waits stand between most actions and their checks because the two sides talk over a
 * link.
 */
#include "rig/app.h"
#include "simulator/monitors/violation_monitor.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kExplanation = 1;
constexpr int kRules = 2;
constexpr int kScrollBar = 3;
constexpr int kAutomaticClearNote = 4;
constexpr int kMonitorLine = 2;

// Spontaneous violations are switched off before the monitor starts, so that the tests see the
// ones they raise themselves. It returns once the tracer has received an enable packet.
void open_and_enable(App& app)
{
    app.tracer().with(
        [](sim::Tracer& tracer) { sim::find_extension<sim::ViolationMonitor>(tracer)->spontaneous = false; });
    app.click_tool("violation-monitor");
    app.wait_for_status("Disabled", kMonitorLine, 0);
    app.press("F5");
    app.wait_until([&] { return !app.tracer().received(sim::type::kEnableMonitor).empty(); },
                   "the monitor to start");
}

void violate(App& app, int bit)
{
    app.tracer().with([bit](sim::Tracer& tracer) {
        sim::find_extension<sim::ViolationMonitor>(tracer)->violate(tracer, bit);
    });
}

// Looks only at the newest packet of the type. If that one already matches, it returns at once, so
// consecutive checks need different data to prove that a new packet came.
void expect_last_sent(App& app, std::uint8_t type, const Bytes& data)
{
    app.wait_until(
        [&] {
            const auto packets = app.tracer().received(type);
            return !packets.empty() && packets.back().data == data;
        },
        "the tracer to be told");
}

struct MonitorCase {
    std::string board;
    std::string title;
    int bit;
    std::string explanation;
    // Does not follow from bit / 8: bit 41 is expected as 0x80 in byte 4, not in byte 5, so a new
    // case needs its own value.
    Bytes mask;
};

class EachMonitor : public testing::TestWithParam<MonitorCase> {};

TEST_P(EachMonitor, ExplainsAViolationThatCanBeMaskedAndCleared)
{
    const MonitorCase& monitor = GetParam();
    App app(monitor.board);
    open_and_enable(app);
    EXPECT_EQ(app.front_window(), monitor.title + " Violation Trigger");

    violate(app, monitor.bit);
    app.wait_for_status(": Violations detected", kMonitorLine, 0);
    EXPECT_THAT(app.text(kExplanation), StartsWith(monitor.explanation));
    app.picture("monitor-" + monitor.board);

    app.press("Space");
    expect_last_sent(app, sim::type::kViolationMask, monitor.mask);
    app.wait_for_status("No violations", kMonitorLine, 0);
    // Masking hid the violation without clearing it. Select All sends six zero bytes, so a set bit
    // in the mask switches a rule off.
    app.choose({"Masks", "Select All"});
    expect_last_sent(app, sim::type::kViolationMask, Bytes(6, 0));

    // Del asks first: Esc leaves the violation in place, and OK sends the clear packet, which has
    // no data.
    app.press("Del");
    app.press("Esc");
    EXPECT_THAT(app.status(kMonitorLine, 0), HasSubstr(": Violations detected"));
    app.press("Del");
    app.click("OK");
    expect_last_sent(app, sim::type::kClearViolations, {});
    app.wait_for_status("No violations", kMonitorLine, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ViolationMonitor, EachMonitor,
    testing::Values(
        MonitorCase{"vme-monitor", "VQZM - VMEbus", 9, "Bus request BR0*", {0, 0x02, 0, 0, 0, 0}},
        MonitorCase{"vme-timing-monitor", "VQZM - VMEbus", 33, "A02, A01, DS1*", {0, 0, 0, 0, 0x40, 0}},
        MonitorCase{"pci-tracer-monitor", "PQZM - PCI", 3, "AD[23::16] - Unstable", {0x02, 0, 0, 0, 0, 0}},
        MonitorCase{"pci-monitor", "PQZM - PCI", 41, "PCI bus PAR", {0, 0, 0, 0, 0x80, 0}}));

TEST(ViolationMonitor, ModesChangeTheViewAndOutliveTheWindow)
{
    App app("pci-monitor");
    open_and_enable(app);
    app.choose({"Modes"});
    app.type("ucbe");
    EXPECT_TRUE(app.checked(2)) << "clear on run needs manual clear";
    app.picture("monitor-modes");
    app.press("Return");
    expect_last_sent(app, sim::type::kMonitorModes, {1, 1, 0, 1});
    EXPECT_EQ(app.text(kExplanation), "");

    violate(app, 16);
    app.wait_for_status(": Violations detected", kMonitorLine, 0);
    violate(app, 0);
    app.tracer().report({sim::type::kViolationReport, {0xFF, 0xFF}});
    app.click_cell(kRules, 1, 3);
    EXPECT_THAT(app.text(kExplanation), StartsWith("Master-Abort detected")) << "neither moves the selection";
    // The condition itself presses Up on each poll, so the test need not know how many rules lie
    // in between.
    app.wait_until([&] {
        app.press("Up");
        return app.text(kExplanation).starts_with("Command must be stable");
    });
    app.picture("monitor-black-cockpit");
    app.choose({"Masks", "Edit Masks"});
    app.click_cell(kRules, 1, 6, "double");
    expect_last_sent(app, sim::type::kViolationMask, {0x20, 0, 0, 0, 0, 0});
    app.picture("monitor-boxes");

    // The double click turns the first two mode bytes from 1 to 0 and leaves the last at 1.
    app.click_status(kMonitorLine, 1, "double");
    expect_last_sent(app, sim::type::kMonitorModes, {0, 0, 0, 1});
    EXPECT_TRUE(app.visible(kAutomaticClearNote));
    EXPECT_FALSE(app.menu_entry({"Masks", "Select None"}).enabled);
    violate(app, 7);
    app.press("Space");
    app.picture("monitor-automatic-clear");

    // Closing the window leaves the monitor enabled, and the reopened window still has its modes.
    app.close_window();
    EXPECT_EQ(app.status(kMonitorLine, 0), "PQZM : Enabled");
    app.click_status(kMonitorLine, 0);
    app.wait_for_window("Violation Trigger");
    EXPECT_TRUE(app.visible(kAutomaticClearNote));
    app.press("F6");
    EXPECT_TRUE(app.visible(kRules));
    app.press("Home");
    app.press("F1");
    EXPECT_EQ(app.help(), "violation-monitor.md#C/BE[3::0]# unstable");
}

TEST(ViolationMonitor, OffLineItSimulatesAndThenTakesTheRulesOfTheTracerThatAnswers)
{
    App app(Launch{.board = "vme-monitor-only", .start = false});
    app.launch();
    app.press("Esc");
    app.wait_for_window("VQZM");
    // The window is made too small for the rules, so that End has to scroll.
    app.resize_window({100, 100});
    app.press("End");
    EXPECT_GT(app.scroll_value(kScrollBar), 0);
    EXPECT_THAT(app.text(kExplanation), StartsWith("A new bus grant"));
    app.picture("monitor-small");

    app.tracer().set_silent(true);
    app.press("F5");
    app.wait_until([&] { return app.menu_entry({"Violations", "Simulate"}).enabled; }, "the link to go down");
    app.press("F2", 3);
    EXPECT_THAT(app.status(kMonitorLine, 0), HasSubstr(": Violations detected"));

    // The board's options change while the tracer is still silent, so the program first meets them
    // when the link returns and has to replace the rules it showed off line.
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.board.option_flags = sim::option::kVmeBase | sim::option::kVme64Monitor;
    });
    app.tracer().set_silent(false);
    app.wait_until([&] { return app.cell(kRules, 1, 20) == "2.69 VME64 Addr. err."; },
                   "the other board's rules");
}

} // namespace
} // namespace tracova
