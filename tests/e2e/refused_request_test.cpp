// A request that the tracer answers with an error is told to the user, and never passes for an answer.

#include "rig/app.h"
#include "simulator/monitors/violation_monitor.h"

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

} // namespace
} // namespace tracova
