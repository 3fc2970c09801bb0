/*
 * Drives the whole program against a simulated tracer: port settings, runs and halts,
 * reconfiguration, resets, and the faults of device, link and board. A test launches an App on a
 * named board, prepares the tracer through `app.tracer()` with scripts, reports or an `intercept`
 * hook, then works the menus and boxes as a user would. What the program did is read back from its
 * windows and status fields, from the packets the tracer received and from the saved profile.
 * Program and tracer answer in their own time, so a wait has to come before a check on anything
 * that arrives later.
 */
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "rig/app.h"

#include <set>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The first test writes this profile before the program is launched and reads it again after the
// program has exited.
constexpr std::string_view kCommFile = "tqvacomm.ini";
const std::string kTrace = "Trace on Tracer";

Launch on(const std::string& board)
{
    return {.board = board, .options = {.depth = 512}};
}

// Keeps the order of the menu, so `ElementsAre` checks the position of the entries as well as
// which are enabled.
Words enabled_entries(App& app, const Words& menu)
{
    Words texts;
    for (const Entry& entry : app.menu(menu))
        if (entry.enabled)
            texts.push_back(entry.text);
    return texts;
}

TEST(Tracer, ANewUserChoosesAPortRunsAndSeesTheTrace)
{
    // With `start` false nothing runs yet, so the port entry is in the profile before `launch()`
    // lets the program read it.
    App app({.board = "vme", .options = {.depth = 512}, .start = false});
    write_profile(kCommFile, "PCCOMM", "PORT", "0");
    app.launch();
    app.press("Esc");
    app.choose({"Utilities", "Communication", "Port Settings"});
    EXPECT_EQ(app.text(13), "38400") << "19200 does not go with a link at 38400";
    app.pick(11, "COM1");
    app.pick(12, "9600");
    EXPECT_EQ(app.text(13), "9600");
    EXPECT_EQ(app.text(23), app.tracer().device());
    app.picture("port-settings");
    app.click("OK");

    app.wait_for_window("VME");
    app.wait_for_status("VME", 1, 2);
    // `back()` takes the latest settings packet, in case the program sent others while it was
    // connecting.
    EXPECT_THAT(app.tracer().received(sim::type::kPortSettings).back().data, ElementsAre(1, 1, 3, 0, 0));
    app.press("F5");
    app.wait_for_window(kTrace);
    EXPECT_THAT(app.windows(), Not(Contains("Sampling Status")));
    app.picture("first-trace");

    app.close_window();
    app.click_status(1, 2, "double");
    app.wait_for_window(kTrace);
    app.exit();
    EXPECT_EQ(Profile(kCommFile).get("PCCOMM", "RUNNINGBD"), "3");
}

TEST(Tracer, RunsAndHaltsOneTargetAndSeveral)
{
    App app(on("vme-p2"));
    app.wait_until([&] { return app.windows().size() == 2; });
    // An empty script that ends in `Quiet` brings no trigger, so the run stays at "Waiting for
    // Trigger" until it is halted.
    app.tracer().script({}, sim::AfterScript::Quiet);
    EXPECT_THAT(enabled_entries(app, {"Trace"}),
                ElementsAre(HasSubstr("Run VME"), "Run Multiple", HasSubstr("Show VME"), "Sampling Status"));

    app.choose({"Trace", "Run VME"});
    app.wait_for_window("Sampling Status");
    app.wait_until([&] { return app.text(3) == "Waiting for Trigger"; });
    EXPECT_EQ(app.text(5), "Not running");
    EXPECT_FALSE(app.visible(6));
    app.picture("sampling-status");
    // Leaving the box does not end the run: the menu now offers the halts in place of the runs.
    app.press("Esc");
    EXPECT_THAT(enabled_entries(app, {"Trace"}),
                ElementsAre(HasSubstr("Halt VME"), "Halt All", "Sampling Status"));
    EXPECT_FALSE(app.menu_entry({"Target", "Reconfigure"}).enabled);
    app.choose({"Trace", "Halt VME"});
    // Reconfiguring is barred during a run, so the entry coming back is the sign that the halt has
    // taken effect.
    app.wait_until([&] { return app.menu_entry({"Target", "Reconfigure"}).enabled; });

    app.choose({"Trace", "Run Multiple"});
    app.wait_until([&] { return app.enabled(12); });
    app.press("Tab");
    app.press("Return");
    EXPECT_TRUE(app.tracer().wait_for(sim::type::kHaltAll));

    // Without `Quiet` the same empty script lets both runs complete, which items 3 and 5 show, one
    // for each target.
    app.tracer().script({});
    app.choose({"Trace", "Run Multiple"});
    app.wait_until([&] { return app.text(3) == "Trace completed" && app.text(5) == "Trace completed"; });
    EXPECT_THAT(app.windows(), Not(Contains(HasSubstr(kTrace))))
        << "several traces do not open by themselves";
    app.click("Hide");
    app.choose({"Target", "VSB"});
    app.choose({"Trace", "Show VSB"});
    app.wait_for_window(kTrace);
    EXPECT_THAT(app.front_window(), HasSubstr("VSB"));
}

TEST(Tracer, ReconfiguresOnlyToAnalyzersThatAgree)
{
    App app(on("vme-timing"));
    app.choose({"Target", "Reconfigure"});
    app.click("WQN_SCSI");
    app.picture("reconfigure");
    app.click("OK");
    // The first choice is refused: the box stays open and the status line gives a message. After
    // SCSI is clicked too, the same OK leads on to the jumper question.
    EXPECT_EQ(app.dialog(), "Reconfigure");
    EXPECT_NE(app.status(), "");
    app.click("SCSI");
    app.click("OK");
    app.wait_for_dialog("jumper reconfiguration");
    app.click("Yes");
    app.wait_for_status("WQN_SCSI", 1, 6);
    EXPECT_EQ(app.status(1, 3), "SCSI");
    EXPECT_EQ(app.windows().size(), 3u);
}

TEST(Tracer, OneWithEveryModelHasSixTargetsAndCanReconfigureTheLast)
{
    App app(Launch{.board = "vme", .start = false});
    // `board` is a local copy, so the added models do not change the simulator's own table. The
    // loop appends the model numbers from 2 up to, but not including, `kModelCount`.
    sim::Board board = *sim::find_board("vme");
    for (int number = 2; number < static_cast<int>(kModelCount); ++number)
        board.models.push_back(*to_model_id(number));
    // The targets are exchanged before `start()`, so the program meets all six when it first
    // connects.
    app.tracer().with([&](sim::Tracer& tracer) { tracer.targets = (*sim::make_tracer(board, {}))->targets; });
    app.start();
    app.wait_until([&] { return app.windows().size() == 6; });
    app.choose({"Target", "SWQN_VME"});
    app.wait_until([&] { return app.front_window().starts_with("SWQN_VME"); });
    app.choose({"Target", "Reconfigure"});
    // The item's id is 20 plus the model number, so the click depends on the model and not on its
    // place in the list.
    app.click_item(20 + model_number(ModelId::SwqnFbus));
    app.picture("reconfigure-all");
    app.click("OK");
    app.click("Yes");
    ASSERT_TRUE(app.tracer().wait_for(sim::type::kReconfigure));
    EXPECT_THAT(app.tracer().received(sim::type::kReconfigure)[0].data, ElementsAre(13));
}

TEST(Tracer, AChangedCurrentSetupCanBeSavedWhenAResetClosesIt)
{
    App app(on("vme"));
    // Initializing counts as a change to the setup, and without one the reset would have nothing
    // to ask about.
    app.choose({"Setup", "Initialize"});
    app.click("Yes");
    app.choose({"Utilities", "Reset Analyzer"});
    app.click("OK");
    app.wait_for_dialog("current setup is modified");
    app.click("Yes");
    app.choose_file(app.files().path("kept.stp"));
    app.wait_until([&] { return file_exists(app.files().path("kept.stp")); });
    app.wait_for_window("Current Setup");
}

TEST(Tracer, ADeviceThatVanishesInMidUploadLeavesTheFilesAndCanBeConnectedAgain)
{
    App app(on("vme"));
    app.choose({"File", "New", "VME Setup"});
    app.wait_until([&] { return app.windows().size() == 2; });
    const std::string own_window = app.front_window();
    app.click_status(1, 2);
    app.wait_for_window("Current Setup");

    app.tracer().with([](sim::Tracer& tracer) {
        // The hook sees each request before the tracer handles it. Returning false leaves the
        // request to the tracer, so the upload does begin and then breaks off partway.
        tracer.faults.intercept = [](sim::Tracer& self, const sim::Packet& request) {
            // The first upload asks only for the header.
            if (request.type == sim::type::kUpload && request.data[5] != 0)
                self.faults.silent_after = 300;
            return false;
        };
    });
    app.press("F5");
    // The device may vanish only after the second upload request, the one for samples; earlier,
    // there would be no sample transfer to cut off.
    ASSERT_TRUE(app.tracer().wait_for(sim::type::kUpload, 2));
    app.tracer().vanish();
    app.wait_for_dialog("The samples did not come: the tracer went off line.");
    app.press("Return");
    app.wait_until([&] { return app.windows() == Words{own_window}; });
    app.picture("off-line");

    // The hook has to go before the device returns, or it would silence the next upload as well.
    app.tracer().with([](sim::Tracer& tracer) { tracer.faults = {}; });
    app.tracer().reappear();
    app.choose({"Utilities", "Communication", "Connect"});
    app.wait_until([&] { return app.windows().size() >= 2; });
    // No new run is started here: the trace that opens is the one the tracer kept while it was off
    // line.
    app.click_status(1, 2, "double");
    app.wait_for_window(kTrace);
}

TEST(Tracer, AFaultOfTheLinkAsksWhetherToReconnect)
{
    App app(on("vme"));
    app.tracer().with([](sim::Tracer& tracer) { tracer.link.faults.naks = 41; });
    app.wait_for_dialog("Too many NACK's");
    // This report is sent while the link's box is still open, and its own box is expected once
    // Reconnect has been clicked.
    app.tracer().report({sim::type::kTuningLost});
    app.click("Reconnect");
    app.wait_for_dialog("Tuning Parameters Lost");
    app.click("OK");
    // The code 5 appears in the box as 1005.
    app.tracer().report({sim::type::kError, {5}});
    app.wait_for_dialog("error on tracer: 1005");
    const std::string before = app.status();
    // A second error while the box is open shows in the status line and adds no box, so a single
    // OK leaves no dialog.
    app.tracer().report({sim::type::kError, {16}});
    app.wait_until([&] { return app.status() != before; });
    app.click("OK");
    app.wait_for_no_dialog();
}

TEST(Tracer, ReportsDuringTheUploadOpenNoSecondTraceAndOddStatesShowNoText)
{
    App app(on("vme"));
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.faults.intercept = [](sim::Tracer& self, const sim::Packet& request) {
            // The status report goes out ahead of the upload's own answer, while the program is
            // already fetching the trace.
            if (request.type == sim::type::kUpload)
                sim::send(self, {sim::type::kStatusReport, {5, 0, 0, 0, 0, 0}});
            return false;
        };
    });
    app.press("F5");
    app.wait_for_window(kTrace);
    app.activate("Current Setup");
    app.choose({"Trace", "Sampling Status"});
    app.wait_for_window("Sampling Status");
    // The state 200 has no text, so the field must turn empty and not keep its former words.
    app.tracer().report({sim::type::kStatusReport, {200, 0, 0, 0, 0, 0}});
    app.wait_until([&] { return app.text(3).empty(); });
    // The setup, one trace and the status box make three; a second trace would make four.
    EXPECT_EQ(app.windows().size(), 3u);
}

TEST(Tracer, AnOverheatedTimingBoardLosesItsTraceEvenInMidUpload)
{
    App app(on("pci-timing-monitor"));
    app.wait_for_status("33.3MHz", 1, 13);
    app.choose({"Target", "N620_PCI"});
    app.tracer().with([](sim::Tracer& tracer) {
        tracer.faults.intercept = [](sim::Tracer& self, const sim::Packet& request) {
            if (request.type == sim::type::kUpload)
                sim::send(self, {sim::type::kBoardTemperature, {0}});
            return false;
        };
    });
    app.press("F5");
    app.wait_for_dialog("You may continue to use the PCI state analyzer");
    app.picture("temperature-alarm");
    // The alarm's lamp blinks on under the box.
    std::set<std::string> looks;
    app.wait_until(
        [&] {
            // The set drops repeats, so two entries mean that the lamp has been seen in two
            // different looks.
            looks.insert(app.status_look(1, 7));
            return looks.size() == 2;
        },
        "the lamp to blink");
    app.click("OK");
    EXPECT_THAT(app.windows(), Not(Contains(HasSubstr(kTrace))));
    EXPECT_EQ(app.status(1, 7), "Temp Alarm");

    app.press("F5");
    app.wait_for_dialog("Additional fan cooling");
    app.click("OK");
    // The count is still 1: the second F5 brought up the warning and sent no run to the tracer.
    EXPECT_EQ(app.tracer().received(sim::type::kRun).size(), 1u);
}

} // namespace
} // namespace tracova
