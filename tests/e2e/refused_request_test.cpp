// A request that the tracer answers with an error is told to the user, and never passes for an answer.

#include "rig/app.h"
#include "simulator/monitors/violation_monitor.h"

#include <functional>

#include <gmock/gmock.h>

namespace tracova {
namespace {

const std::string kRefused = "The tracer reported an error or did not answer as expected.";
constexpr std::uint8_t kSomeTracerError = 3;

constexpr int kMonitorLine = 2;

/// The monitor window, opened again from its status field: a message that the toolbar's command shows
/// would give way to the help texts as the pointer leaves the button.
void reopen_enabled_monitor(App& app, std::uint8_t refused, const sim::Packet& answer)
{
    app.click_tool("violation-monitor");
    app.wait_for_status("Disabled", kMonitorLine, 0);
    app.press("F5");
    app.wait_until([&] { return !app.tracer().received(sim::type::kEnableMonitor).empty(); },
                   "the monitor to start");
    app.close_window();
    app.tracer().answer_once(refused, {answer});
    app.click_status(kMonitorLine, 0);
}

struct Refusal {
    std::string board;
    std::uint8_t request;
    /// A menu path; empty for the violation monitor.
    Words command;
    /// What still opens: the window that shows what it read, or nothing.
    std::string opens;
};

class RefusedRequest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRequest, IsShownAndNotTakenForAnAnswer)
{
    const Refusal& refusal = GetParam();
    App app(refusal.board);
    const sim::Packet error{sim::type::kError, {kSomeTracerError}};
    if (refusal.command.empty()) {
        reopen_enabled_monitor(app, refusal.request, error);
    } else {
        app.tracer().answer_once(refusal.request, {error});
        app.choose(refusal.command);
    }
    app.wait_for_status(kRefused);
    EXPECT_EQ(app.dialog(), "");
    if (!refusal.opens.empty()) {
        EXPECT_THAT(app.front_window(), testing::HasSubstr(refusal.opens));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachRead, RefusedRequest,
    testing::Values(Refusal{"vme-monitor", sim::type::kAskMonitorModes, {}, "Violation Trigger"},
                    Refusal{"vme-monitor", sim::type::kAskViolations, {}, "Violation Trigger"},
                    Refusal{"vme-monitor", sim::type::kAskViolationMask, {}, "Violation Trigger"},
                    Refusal{"vme-exerciser", 0x49, {"VGxr", "Slave"}, ""},
                    Refusal{"vme-exerciser", 0x4A, {"VGxr", "Bus Fairness"}, ""},
                    Refusal{"vme-exerciser", 0x4B, {"VGxr", "Interrupt Requests"}, ""},
                    Refusal{"vme-stimuli", 0x4D, {"Stimuli", "Timing Templates"}, ""}));

/// A command that first makes its window's target the tracer's current one, on a board of two targets.
struct TargetSwitch {
    std::string name;
    /// Brings the window of a VSB target to the front.
    std::function<void(App&)> prepare;
    Words command;
    /// What must not open after the tracer refused the switch.
    std::string refused_window;
};

void run_on(App& app, const std::string& setup)
{
    app.activate(setup);
    app.press("F5");
    app.wait_until(
        [&] { return app.front_window().starts_with(setup.substr(0, 3) + " STATE Trace on Tracer"); },
        "the trace of " + setup);
}

/// Through a command that lists the setups on the tracer, which it leaves unchosen.
void make_current_target(App& app, const std::string& setup)
{
    app.activate(setup);
    app.choose({"Setup", "Load"});
    app.wait_for_dialog("Load Setup");
    app.press("Esc");
    app.wait_for_no_dialog();
}

class RefusedTargetSwitch : public testing::TestWithParam<TargetSwitch> {};

TEST_P(RefusedTargetSwitch, StopsTheCommandAndIsShown)
{
    const TargetSwitch& command = GetParam();
    App app("vme-p2");
    app.wait_until([&] { return app.front_window() == "VME Current Setup"; });
    command.prepare(app);
    app.tracer().forget_received();
    app.tracer().answer_once(sim::type::kSelectTarget, {{sim::type::kError, {kSomeTracerError}}});
    app.choose(command.command);
    app.wait_until([&] { return !app.tracer().received(sim::type::kSelectTarget).empty(); }, "the switch");
    app.wait_until(
        [&] {
            return app.status().starts_with(kRefused) ||
                   app.dialog_text().find(kRefused) != std::string::npos;
        },
        "the refusal");
    EXPECT_THAT(app.dialog(), testing::Not(testing::HasSubstr(command.refused_window)));
    EXPECT_THAT(app.windows(), testing::Not(testing::Contains(testing::HasSubstr(command.refused_window))));
}

INSTANTIATE_TEST_SUITE_P(EachCommand, RefusedTargetSwitch,
                         testing::Values(TargetSwitch{"Statistics",
                                                      [](App& app) {
                                                          make_current_target(app, "VME Current Setup");
                                                          app.activate("VSB Current Setup");
                                                      },
                                                      {"Statistics"},
                                                      "Histogram"},
                                         TargetSwitch{"SaveAs",
                                                      [](App& app) {
                                                          run_on(app, "VSB Current Setup");
                                                          make_current_target(app, "VME Current Setup");
                                                          app.activate("VSB STATE Trace on Tracer");
                                                      },
                                                      {"File", "Save As"},
                                                      "Save Trace as"}),
                         [](const testing::TestParamInfo<TargetSwitch>& each) { return each.param.name; });

} // namespace
} // namespace tracova
