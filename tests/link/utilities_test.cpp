#include "link_fixture.h"

#include "link/tracer_status.h"
#include "link/utilities/reconfigure_rules.h"
#include "link/utilities/self_test_protocol.h"
#include "link/wire/queues.h"

namespace tracova {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Models = std::vector<ModelId>;

TEST(Reconfiguration, TheAnalyzersOnTheP2ConnectorMustAgree)
{
    using enum ModelId;
    const Models timing{Vsb, Scsi, Vxi, WqnVme, WqnVsb, WqnScsi};
    const Models qmex{Vsb, Scsi, Vxi, QVsb, QScsi, QVxi, WqnVsb};
    const std::vector<std::tuple<Models, Models, Models, bool>> cases{
        // Present, configured, chosen, allowed.
        {timing, {Scsi, WqnScsi}, {WqnVsb}, false},
        {timing, {Scsi, WqnScsi}, {Vsb, WqnVsb}, true},
        {timing, {Scsi, WqnScsi}, {Vsb}, false},
        {timing, {Scsi, WqnVme}, {Vsb}, true},
        {timing, {Scsi, WqnVme}, {Vsb, WqnScsi}, false},
        {timing, {Vsb, WqnVsb}, {Vxi, WqnVme}, true},
        {timing, {Vsb, WqnVsb}, {WqnVme}, true},
        {qmex, {Scsi, QScsi, WqnVsb}, {Vsb}, false},
        {qmex, {Scsi, QScsi}, {Vsb, QVsb}, true},
        {qmex, {Scsi, QScsi}, {QVxi}, false},
        {{Vsb, Scsi}, {Vsb}, {Scsi}, true},
    };
    for (int index = 0; const auto& [present, configured, chosen, allowed] : cases) {
        for (ModelInfo& entry : get_all_models_info()) {
            entry.present = std::ranges::count(present, entry.id) > 0;
            entry.configured = std::ranges::count(configured, entry.id) > 0;
        }
        EXPECT_EQ(reconfiguration_allowed(chosen), allowed) << index;
        ++index;
    }
    reset_model_catalogue();
}

using SelfTest = LinkTest;

TEST_F(SelfTest, StopsAtEachFailureAndEndsWithAReset)
{
    ASSERT_TRUE(connect());
    tracer->faults.self_test = {{.text = "RAM", .address = 0x1234, .masked = true}, {.text = "Stuck"}};
    std::vector<std::string> seen;
    // No window may switch the target while the test runs, however it ends.
    std::vector<bool> running;
    const SelfTestObserver observer{
        .progress = [&](std::string_view) { running.push_back(check_tracerselftest()); },
        .error = [&](std::string_view text) { return seen.emplace_back(text), false; },
        .memory_error =
            [&](const MemoryError& error) {
                EXPECT_EQ(error.address, 0x1234u);
                EXPECT_TRUE(error.written);
                return seen.push_back(error.test), true;
            },
        .finished = [&](const SelfTestResults& results) { EXPECT_EQ(results, SelfTestResults{2}); },
    };
    EXPECT_EQ(selftest_tracer(300, {true}, observer), Msg::None);
    EXPECT_THAT(seen, ElementsAre("RAM", "Stuck"));
    EXPECT_THAT(received(TracerCommand::SelfTest),
                ElementsAre(Bytes{0, 1, 0, 0, 0, 0, 0, 0, 255}, Bytes{3, 0}, Bytes{3, 1}));
    EXPECT_EQ(tracer->firmware.resets, 1);
    EXPECT_THAT(running, Not(IsEmpty()));
    EXPECT_THAT(running, Each(true));
    EXPECT_FALSE(check_tracerselftest());

    answer(TracerCommand::SelfTest, {packet(TracerCommand::Error, {16})});
    EXPECT_EQ(selftest_tracer(1, {true}, observer), Msg::MissingReply);
    EXPECT_FALSE(check_tracerselftest());
}

TEST_F(SelfTest, AFailureThatTheTracerReportsAgainBeforeItsAnswerIsAnsweredOnce)
{
    ASSERT_TRUE(connect());
    const sim::Packet report = packet(TracerCommand::SelfTest, {1, 'S', 't', 'u', 'c', 'k', 0});
    const auto repeat_arrived = [] {
        bool found = false;
        receive([&](TracerCommand type) {
            found = found || type == TracerCommand::SelfTest;
            return false;
        });
        return found;
    };
    for (const bool go_on : {false, true}) {
        SCOPED_TRACE(go_on ? "Continue" : "Stop");
        tracer->faults.self_test = {{.text = "Stuck"}, {.text = "Next"}};
        requests.clear();
        std::vector<std::string> seen;
        const SelfTestObserver observer{
            .progress = [](std::string_view) {},
            .error =
                [&](std::string_view text) {
                    // A tracer unsure that its report arrived sends it again while the box stands.
                    seen.emplace_back(text);
                    if (seen.size() == 1) {
                        sim::send(*tracer, report);
                        while (!repeat_arrived())
                            comm_event_wait(kTick);
                    }
                    return go_on;
                },
            .memory_error = [](const MemoryError&) { return true; },
            .finished = [](const SelfTestResults&) {},
        };
        EXPECT_EQ(selftest_tracer(1, {true}, observer), Msg::None);
        const std::vector<std::string> boxes =
            go_on ? std::vector<std::string>{"Stuck", "Next"} : std::vector<std::string>{"Stuck"};
        EXPECT_EQ(seen, boxes);
        std::vector<Bytes> sent{{0, 1, 0, 0, 0, 0, 0, 0, 1}, {3, !go_on}};
        if (go_on)
            sent.push_back({3, 0});
        EXPECT_EQ(received(TracerCommand::SelfTest), sent);
    }
}

} // namespace
} // namespace tracova
