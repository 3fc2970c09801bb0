#include "link_fixture.h"

#include "link/commands.h"
#include "link/replies.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "link/wire/comm_status.h"
#include "link/wire/port.h"
#include "link/wire/queues.h"
#include "platform/system/profile.h"

namespace tracova {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Command = TracerCommand;
using Connection = LinkTest;

TEST_F(Connection, LoadsWhatEveryBoardIsAndHolds)
{
    for (const sim::Board& board : sim::all_boards()) {
        SCOPED_TRACE(board.name);
        plug_in(board);
        ASSERT_TRUE(connect());
        EXPECT_THAT(boxes, IsEmpty());
        EXPECT_EQ(static_cast<int>(get_mainproduct()), static_cast<int>(board.product));
        EXPECT_EQ(get_piggy().flags, board.option_flags);
        EXPECT_EQ(get_tracerID(), board.tracer_id);
        EXPECT_TRUE(isECO(board.pcb_revision, board.eco_level));
        EXPECT_FALSE(isECO(board.pcb_revision, board.eco_level + 1));
        for (const sim::Target& target : tracer->targets) {
            EXPECT_TRUE(model_info(target.id).present);
            EXPECT_EQ(current_setups.contains(target.id), target.configured);
            EXPECT_EQ(model_info(target.id).setup_names.size(), target.stored.size());
        }
    }
}

TEST_F(Connection, TellsTheTracerTheSpeedsAndThenFollowsThem)
{
    write_comm_settings(
        {.port = 1, .running_baud = kSpeed115200, .host_baud = kSpeed1200, .parity = 2, .length = 1});
    ASSERT_TRUE(connect());
    EXPECT_THAT(tracer->firmware.port_settings, ElementsAre(8, 4, 1, 2, 0));
    EXPECT_EQ(port_speed_set, 38400);

    get_comm_settings().running_baud = kSpeed19200;
    set_comm_settings();
    EXPECT_EQ(tracer->firmware.port_settings[0], 0);
    EXPECT_EQ(port_speed_set, 19200);
    EXPECT_EQ(read_comm_settings(), get_comm_settings());
    EXPECT_EQ(ask_tracer_state(), Msg::None);
}

TEST_F(Connection, SettingsOutOfRangeTakeTheirDefaults)
{
    for (const char* key : {"PORT", "RUNNINGBD"})
        write_profile(kCommSettingsFile, "PCCOMM", key, "5");
    for (const char* key : {"HOSTBD", "PARITY", "LENGTH", "STOPBIT"})
        write_profile(kCommSettingsFile, "HOCOMM", key, key[0] == 'H' ? "7" : "-1");
    EXPECT_EQ(read_comm_settings(), CommSettings());
    EXPECT_FALSE(connect());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(Connection, GivesUpOnASilentTracerAndOnAPortThatIsHeld)
{
    tracer->faults.silent = true;
    EXPECT_FALSE(connect());
    EXPECT_THAT(boxes, ElementsAre(Msg::NoTracer));

    std::string asked;
    link_events().port_in_use = [&] { asked += "free it, "; };
    link_events().choose_port = [&] { asked += "choose another"; };
    set_port_opener([](int) { return OpenedLine{.in_use = true}; });
    EXPECT_FALSE(connect());
    EXPECT_EQ(asked, "free it, choose another");
}

TEST_F(Connection, ABadAnswerDuringTheLoadClosesTheLink)
{
    const std::vector<std::tuple<Command, sim::Packet, Msg>> cases{
        {Command::AskInterfaceLevel, packet(Command::InterfaceLevel, {0, 0, 0, 67}),
         Msg::WrongInterfaceLevel},
        {Command::AskCurrentTarget, packet(Command::CurrentTarget, {27}), Msg::SlotOutOfRange},
        {Command::AskStoredSetups, packet(Command::StoredSetups, {27, 0, 0, 4}), Msg::BadModel},
        {Command::AskStoredSetups, packet(Command::StoredSetups, {1, 21, 0, 4}), Msg::SlotOutOfRange},
        {Command::AskStoredSetups, packet(Command::StoredSetups, {1, 1, 0, 0, 'a', 0, 9}), Msg::BadDelimiter},
        {Command::AskConfig, packet(Command::Config, {1, 0, 0}), Msg::MissingReply},
        {Command::AskEco, packet(Command::Error, {16}), Msg::MissingReply},
        {Command::AskState, packet(Command::Done), Msg::MissingReply},
    };
    for (const auto& [request, reply, expected] : cases) {
        plug_in("vme");
        answer(request, {reply});
        EXPECT_FALSE(connect());
        EXPECT_THAT(boxes, ElementsAre(expected));
        EXPECT_EQ(status_messages.back(), Msg::LinkClosed);
        EXPECT_TRUE(check_offline());
    }
}

TEST_F(Connection, TakesATracerOutOfItsTerminalMode)
{
    tracer->firmware.mode = 0;
    EXPECT_TRUE(connect());
    EXPECT_EQ(received(Command::AskMode).size(), 2u);
    EXPECT_THAT(received(Command::Mode), ElementsAre(Bytes{1}));
}

TEST_F(Connection, FollowsTheTracerOffLineAndBack)
{
    ASSERT_TRUE(connect());
    set_runflag(BusKind::Main);
    tracer->faults.silent = true;
    EXPECT_EQ(ask_tracer_state(), Msg::TracerOffLine);
    pump(20s);
    EXPECT_EQ(times_off_line, 1);
    EXPECT_FALSE(check_tracerrunning());
    EXPECT_FALSE(model_info(ModelId::Vme).present);

    tracer->faults.silent = false;
    pump(5s);
    EXPECT_EQ(times_on_line, 2);
    EXPECT_EQ(acquire(ModelId::Vme), Msg::None);
}

TEST_F(Connection, StatisticsThatTheTracerRunsWhenItComesOnLineAreARun)
{
    tracer->targets.front().state = sim::SamplingState::Statistics;
    ASSERT_TRUE(connect());
    EXPECT_TRUE(check_statrunning());
    EXPECT_EQ(check_targetstate(tracer->targets.front().id), SamplingState::Counting);

    tracer->faults.silent = true;
    pump(20s);
    EXPECT_FALSE(check_statrunning());
    tracer->faults.silent = false;
    pump(5s);
    EXPECT_EQ(times_on_line, 2);
    EXPECT_TRUE(check_statrunning());
}

TEST_F(Connection, ALinkFaultEndsAWaitAndIsMendedAfterAsking)
{
    ASSERT_TRUE(connect());
    tracer->link.faults.naks = 41;
    EXPECT_EQ(ask_tracer_state(), Msg::TracerOffLine);
    pump(5s);
    EXPECT_THAT(faults, ElementsAre(LinkFault::TooManyNaks));
    EXPECT_EQ(times_on_line, 2);

    reset_comm();
    EXPECT_EQ(faults.size(), 1u) << "without a fault there is nothing to ask";
    EXPECT_FALSE(check_offline());
}

TEST_F(Connection, WindowsAreDrawnWhileALinkFaultIsMended)
{
    // A desktop takes a program that draws nothing for seconds for a hung one.
    static std::vector<Milliseconds> presented;
    presented.clear();
    set_wait_presenter([] { presented.push_back(clock_now()); });
    ASSERT_TRUE(connect());
    tracer->link.faults.naks = 41;
    EXPECT_EQ(ask_tracer_state(), Msg::TracerOffLine);
    pump(5s);
    set_wait_presenter(nullptr);
    ASSERT_THAT(faults, ElementsAre(LinkFault::TooManyNaks));
    EXPECT_EQ(times_on_line, 2);

    Milliseconds longest{0};
    for (std::size_t i = 1; i < presented.size(); ++i)
        longest = std::max(longest, presented[i] - presented[i - 1]);
    EXPECT_LE(longest, 4 * kTick);
}

TEST_F(Connection, AWaitInsideAReportLeavesTheOuterWaitItsReply)
{
    ASSERT_TRUE(connect());
    const sim::Packet alarm = packet(Command::Alarm);
    const std::vector<std::pair<std::function<void()>, sim::Packet>> cases{
        {[] { EXPECT_TRUE(get_eco()); }, packet(Command::TriggerIn, {7})},
        {[] { EXPECT_EQ(*get_xtrig_input_opt(), 0); }, packet(Command::TriggerIn, {7})},
        {[] { EXPECT_TRUE(get_eco()); }, packet(Command::Error, {16})},
        {[this] {
             pump(1s);
             poll_link();
         },
         packet(Command::TriggerIn, {7})},
        {[] {
             EventDelay(10);
             EXPECT_FALSE(check_if_answer(Command::DriveReport));
         },
         packet(Command::TriggerIn, {7})},
    };
    for (const auto& [nested, reply] : cases) {
        answer(Command::AskTriggerIn, {alarm, reply});
        link_events().tracer_alarm = [&, run_nested = nested] {
            tracer->faults.intercept = {};
            run_nested();
        };
        const Milliseconds start = clock_now();
        const auto option = get_xtrig_input_opt();
        EXPECT_EQ(option ? *option : 16, reply.data[0]);
        EXPECT_LT(clock_now() - start, 5s);
    }
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Connection, WorkForTheIdleLinkWaitsUntilNoCommandDoes)
{
    ASSERT_TRUE(connect());
    bool done = false;
    link_events().tracer_alarm = [&] {
        when_link_idle([&] { done = true; });
        comm_event_mgr();
    };
    answer(Command::AskTriggerIn, {packet(Command::Alarm), packet(Command::TriggerIn, {0})});
    EXPECT_TRUE(get_xtrig_input_opt());
    EXPECT_FALSE(done);
    comm_event_mgr();
    EXPECT_TRUE(done);
}

TEST_F(Connection, MoreCommandsThanBuffersAllGoOutOrEndOffLine)
{
    ASSERT_TRUE(connect());
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(put_xtrig_input_opt(1), Msg::None);
    EXPECT_EQ(received(Command::TriggerIn).size(), 300u);

    tracer->faults.silent = true;
    Msg result = Msg::None;
    for (int i = 0; i < 300 && result == Msg::None; ++i)
        result = put_xtrig_input_opt(1);
    EXPECT_EQ(result, Msg::TracerOffLine);
}

TEST_F(Connection, ModelsAreLoadedOnceForEachConfiguration)
{
    int closings = 0;
    link_events().close_all_windows = [&] { ++closings; };
    ASSERT_TRUE(connect());
    const auto model = connect_model(ModelId::Vme);
    EXPECT_EQ(connect_model(ModelId::Vme), model);
    EXPECT_EQ(connect_model(ModelId::SwqnVme)->name, "SWQN_VME");
    EXPECT_EQ(closings, 0);

    exit_comm();
    set_piggy(piggy::kExerciserA, 0);
    EXPECT_TRUE(isPiggy(piggy::kOffLineOrExerciser));
    EXPECT_NE(connect_model(ModelId::Vme), model);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(connect_model(ModelId{27}));
}

TEST_F(Connection, RunsAndHaltsOneTargetOrAll)
{
    plug_in("vme-p2");
    tracer->script.then = sim::AfterScript::Quiet;
    ASSERT_TRUE(connect());
    ASSERT_EQ(run(ModelId::Vme), Msg::None);
    pump(1s);
    EXPECT_EQ(check_targetstate(ModelId::Vme), SamplingState::WaitingForTrigger);
    EXPECT_EQ(check_targetstate(ModelId::Vsb), SamplingState::NotRunning);
    ASSERT_EQ(halt(ModelId::Vme), Msg::None);
    pump(1s);
    EXPECT_FALSE(check_tracerrunning());

    ASSERT_EQ(run_all(), Msg::None);
    pump(1s);
    EXPECT_NE(check_targetstate(ModelId::Vsb), SamplingState::NotRunning);
    ASSERT_EQ(halt_all(), Msg::None);
    pump(1s);
    EXPECT_FALSE(check_tracerrunning());

    EXPECT_EQ(halt(ModelId::Scsi), Msg::ModelNotPresent);
    model_info(ModelId::Vme).current_setup = nullptr;
    EXPECT_EQ(run(ModelId::Vme), Msg::BadModel);
    EXPECT_EQ(run_all(), Msg::BadModel);
}

TEST_F(Connection, ReconfiguringReloadsTheTargets)
{
    plug_in("vme-p2");
    ASSERT_TRUE(connect());
    ASSERT_EQ(reconfig_model(std::array{ModelId::Scsi}), Msg::None);
    pump(3s);
    EXPECT_EQ(get_selmodelidx()[bus_index(BusKind::P2)], ModelId::Scsi);
}

TEST_F(Connection, EachLinkHoldsItsOwnPortPoolAndTargets)
{
    ASSERT_TRUE(connect());
    const SelectedModels targets = get_selmodelidx();
    ASSERT_NE(targets, SelectedModels{});
    PacketPtr taken = create_buf(Command::AskState);
    {
        const FreshLink other;
        EXPECT_EQ(link_port(), nullptr);
        EXPECT_FALSE(comm_status(kPortOpen));
        EXPECT_EQ(get_selmodelidx(), SelectedModels{});
        EXPECT_TRUE(is_stale(taken));
        EXPECT_FALSE(xsend(create_buf(Command::AskState)));
    }
    EXPECT_FALSE(is_stale(taken));
    EXPECT_EQ(get_selmodelidx(), targets);
    free_buf(taken);
    EXPECT_EQ(ask_tracer_state(), Msg::None);
}

} // namespace
} // namespace tracova
