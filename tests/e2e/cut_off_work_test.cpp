#include "e2e/trace_windows.h"
#include "grid/grid.h"
#include "platform/system/files.h"
#include "rig/app.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace tracova {
namespace {

constexpr int kSamples = 1024;

/// The tracer takes requests of the type and never answers them. The program waits for the answer without
/// taking input, so the test waits on the tracer's side.
void swallow(App& app, std::uint8_t type)
{
    app.tracer().with([type](sim::Tracer& tracer) {
        tracer.faults.intercept = [type](sim::Tracer&, const sim::Packet& packet) {
            return packet.type == type;
        };
    });
}

/// Silence; the reset button of a board that boots until the program has told of the outage that the
/// watchdog saw; and that of one that starts again at once, so that only its start-up prompt tells the
/// program of it.
enum class Cut { Outage, Boot, Reset };

/// Longer than any test: the test ends the boot.
constexpr auto kLongBoot = std::chrono::hours(1);

std::string name_of(Cut cut)
{
    return cut == Cut::Outage ? "Outage" : cut == Cut::Boot ? "Boot" : "Reset";
}

/// Work on the tracer's trace, left under way.
struct Work {
    std::string name;
    std::function<void(App&)> begin;
    std::string board = "vme";
};

const std::vector<Work>& all_work()
{
    static const std::vector<Work> work{
        {"Search",
         [](App& app) {
             app.choose({"Search", "Edit Pattern"});
             app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "Data"), 1);
             app.type("xxxxxx80");
             app.press("Return");
             app.tracer().with(
                 [](sim::Tracer& tracer) { tracer.faults.search_time = std::chrono::hours(1); });
             app.press("F3");
             app.wait_for_status("Press ESC to cancel");
         }},
        {"Extract",
         [](App& app) {
             app.choose({"Search", "Edit Pattern"});
             app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "Data"), 2);
             app.type("xxxxxx80");
             app.press("Return");
             app.tracer().with(
                 [](sim::Tracer& tracer) { tracer.faults.search_time = std::chrono::hours(1); });
             app.choose({"Search", "Extract"});
             app.wait_for_status("Press ESC to cancel extract");
         }},
        {"Load",
         [](App& app) {
             swallow(app, sim::type::kUpload);
             app.press("Ctrl+PgDown");
             ASSERT_TRUE(app.tracer().wait_for(sim::type::kUpload));
         }},
        {"Count",
         [](App& app) {
             app.choose({"Count"});
             swallow(app, sim::type::kCount);
             app.click("Count");
             ASSERT_TRUE(app.tracer().wait_for(sim::type::kCount));
         }},
        {"Show",
         [](App& app) {
             app.activate("Current Setup");
             swallow(app, sim::type::kAskTraceSetup);
             app.press("F2");
             ASSERT_TRUE(app.tracer().wait_for(sim::type::kAskTraceSetup));
         }},
        {"ShowOfAnotherTarget",
         [](App& app) {
             // The other target's run makes it the current one.
             app.activate("VSB Current Setup");
             app.press("F5");
             app.wait_for_window("VSB STATE Trace on Tracer");
             app.activate("VME Current Setup");
             app.tracer().forget_received();
             // Only the switch of Show: the tracer's status, loaded again, asks for one too. The tracer calls
             // a copy of its filter.
             app.tracer().with([swallowed = std::make_shared<bool>(false)](sim::Tracer& tracer) {
                 tracer.faults.intercept = [swallowed](sim::Tracer&, const sim::Packet& packet) {
                     return packet.type == sim::type::kSelectTarget && !std::exchange(*swallowed, true);
                 };
             });
             app.press("F2");
             ASSERT_TRUE(app.tracer().wait_for(sim::type::kSelectTarget));
         },
         "vme-p2"},
        {"SelfTest",
         [](App& app) {
             // The first step is reported, and the next one waits.
             app.tracer().with(
                 [](sim::Tracer& tracer) { tracer.options.self_test_step = std::chrono::hours(1); });
             app.choose({"Utilities", "Selftest"});
             app.click("OK");
             // The program takes no requests while it waits for the tracer's reports.
             ASSERT_TRUE(app.tracer().wait_for(sim::type::kSelfTest));
         }},
    };
    return work;
}

Launch launch_for(Cut cut, std::size_t depth, const std::string& board = "vme")
{
    Launch launch{.board = board, .options = {.depth = depth}};
    if (cut == Cut::Reset)
        launch.options.boot_time = {};
    else if (cut == Cut::Boot)
        launch.options.boot_time = kLongBoot;
    return launch;
}

void cut_link(App& app, Cut cut)
{
    if (cut == Cut::Outage)
        app.tracer().set_silent(true);
    else
        app.tracer().press_reset();
}

/// Sees that the work cut off says so, and then what the tracer has become.
void see_it_told(App& app, Cut cut, const std::string& told, const std::string& picture)
{
    app.wait_for_dialog(told);
    EXPECT_THAT(app.dialog_text(), testing::Not(testing::HasSubstr("No sample matches")));
    app.picture(picture + "-" + name_of(cut));
    if (cut == Cut::Boot) {
        // The board is back while the box is up: the program hears its start-up prompt, and then its answer
        // to a ping, before the box is answered.
        app.tracer().end_boot();
        app.wait_until(
            [&] {
                return app.tracer().with(
                    [](sim::Tracer& tracer) { return tracer.firmware.listener == sim::Listener::Packets; });
            },
            "the board's answer");
    }
    app.press("Return");
    if (cut == Cut::Reset) {
        app.wait_for_dialog("The tracer has been reset.");
        app.press("Return");
    } else if (cut == Cut::Outage) {
        app.tracer().set_silent(false);
    }
    app.wait_for_no_dialog();
    app.wait_until([&] { return !app.tracer().booting(); }, "the tracer's start-up");
    app.wait_until([&] { return app.status().find("off line") == std::string::npos; }, "the connection");
    EXPECT_THAT(app.windows(), testing::Not(testing::Contains(testing::HasSubstr("Trace on Tracer"))));
    // No box is left to come between: a run takes the key.
    app.tracer().with([](sim::Tracer& tracer) { tracer.faults.intercept = {}; });
    app.wait_for_window("Current Setup");
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
}

/// Cuts the work off, and sees that it says so, and then what the tracer has become.
void cut_off(App& app, Cut cut, const std::string& told, const std::string& picture)
{
    cut_link(app, cut);
    see_it_told(app, cut, told, picture);
}

struct CutOffWork : testing::TestWithParam<std::tuple<Work, Cut, std::string>> {};

TEST_P(CutOffWork, SaysThatItDidNotFinish)
{
    const auto& [work, cut, told] = GetParam();
    App app(launch_for(cut, kSamples, work.board));
    acquire_counting_trace(app, kSamples);
    app.tracer().forget_received();
    work.begin(app);
    cut_off(app, cut, told, "cut-off-" + work.name);
}

std::string case_name(const testing::TestParamInfo<CutOffWork::ParamType>& info)
{
    return std::get<0>(info.param).name + "By" + name_of(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    , CutOffWork,
    testing::Values(
        std::tuple{all_work()[0], Cut::Outage, "The search was cut off: the tracer went off line."},
        std::tuple{all_work()[0], Cut::Boot, "The search was cut off: the tracer went off line."},
        std::tuple{all_work()[0], Cut::Reset, "The search did not finish: the tracer no longer holds"},
        std::tuple{all_work()[1], Cut::Outage, "The extract was cut off: the tracer went off line."},
        std::tuple{all_work()[1], Cut::Boot, "The extract was cut off: the tracer went off line."},
        std::tuple{all_work()[1], Cut::Reset, "The extract did not finish: the tracer no longer holds"},
        std::tuple{all_work()[2], Cut::Outage, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[2], Cut::Boot, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[2], Cut::Reset, "The samples did not come: the tracer no longer holds"},
        std::tuple{all_work()[3], Cut::Outage, "The count was cut off: the tracer went off line."},
        std::tuple{all_work()[3], Cut::Boot, "The count was cut off: the tracer went off line."},
        std::tuple{all_work()[3], Cut::Reset, "There is nothing to count: the tracer no longer holds"},
        std::tuple{all_work()[4], Cut::Outage, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[4], Cut::Boot, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[4], Cut::Reset, "The samples did not come: the tracer no longer holds"},
        std::tuple{all_work()[5], Cut::Outage, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[5], Cut::Boot, "The samples did not come: the tracer went off line."},
        std::tuple{all_work()[5], Cut::Reset, "The samples did not come: the tracer no longer holds"},
        std::tuple{all_work()[6], Cut::Outage, "The self test was cut off: the tracer went off line."},
        std::tuple{all_work()[6], Cut::Boot, "The self test was cut off: the tracer went off line."},
        std::tuple{all_work()[6], Cut::Reset, "The self test did not finish: the tracer no longer runs it."}),
    case_name);

/// A search on the tracer's trace that ends on a miss, with a box that the user has yet to answer; and the
/// answer, after which the list goes back to where it was.
struct Miss {
    std::string name;
    std::function<void(App&)> search;
    std::string answer;
};

const std::vector<Miss>& all_misses()
{
    static const std::vector<Miss> misses{
        {"NextMatch",
         [](App& app) {
             app.press("F3");
             app.wait_for_dialog("Continue search from start of buffer?");
         },
         "No"},
        {"Search",
         [](App& app) {
             app.choose({"Search", "Search"});
             app.wait_for_dialog("No sample matches");
         },
         "OK"},
    };
    return misses;
}

struct CutOffAfterASearch : testing::TestWithParam<std::tuple<Miss, Cut>> {};

TEST_P(CutOffAfterASearch, SaysThatTheSamplesDidNotComeBack)
{
    const auto& [miss, cut] = GetParam();
    App app(launch_for(cut, kSamples));
    acquire_counting_trace(app, kSamples);
    app.choose({"Search", "Edit Pattern"});
    app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "Data"), 1);
    app.type("FFFFFFFF");
    app.press("Return");
    miss.search(app);
    cut_link(app, cut);
    app.wait_for_status("off line");
    app.click(miss.answer);
    // The search had ended; what the tracer did not send is the rows that the list was to go back to.
    see_it_told(app, cut,
                cut == Cut::Reset ? "The samples did not come: the tracer no longer holds this trace."
                                  : "The samples did not come: the tracer went off line.",
                "cut-off-after-" + miss.name);
}

std::string miss_name(const testing::TestParamInfo<CutOffAfterASearch::ParamType>& info)
{
    return std::get<0>(info.param).name + "By" + name_of(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, CutOffAfterASearch,
                         testing::Combine(testing::ValuesIn(all_misses()),
                                          testing::Values(Cut::Outage, Cut::Boot, Cut::Reset)),
                         miss_name);

TEST(CutOffSelfTest, ThatShowedItsResultsSaysNothingOfTheResetAfterThem)
{
    App app(launch_for(Cut::Reset, kSamples));
    app.choose({"Utilities", "Selftest"});
    app.click("OK");
    app.wait_for_dialog("Selftest Results");
    // The results box hears the tracer start afresh, and the reset that was to follow them is not needed.
    app.tracer().press_reset();
    app.wait_for_status("off line");
    app.click("OK");
    app.wait_for_dialog("The tracer has been reset.");
    app.press("Return");
    app.wait_for_no_dialog();
}

/// The names in the folder of the file, other than the program's settings.
std::vector<std::string> files_beside(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

class CutOffSave : public testing::TestWithParam<std::tuple<Cut, bool>> {};

TEST_P(CutOffSave, LeavesTheFilesAsTheyWereAndSaysSo)
{
    const auto [cut, replacing] = GetParam();
    App app(launch_for(cut, 4 * kSamples));
    acquire_counting_trace(app, kSamples);
    const std::string path = app.files().path("saved.trc");
    if (replacing) {
        app.files().write("saved.trc", "precious");
        app.files().write("saved.tsp", "setup");
    }
    const std::vector<std::string> before = files_beside(path);

    app.choose({"File", "Save As"});
    app.choose_file(path, "Binary");
    if (replacing)
        app.click("Yes");
    app.tracer().forget_received();
    app.tracer().with(
        [](sim::Tracer& tracer) { tracer.faults.upload_pause = std::chrono::milliseconds(200); });
    app.click("OK");
    app.wait_until([&] { return app.tracer().received(sim::type::kUpload).size() > 2; }, "some samples");
    cut_off(app, cut,
            cut != Cut::Reset ? "The trace was not saved: the tracer went off line."
                              : "The trace was not saved: the tracer no longer holds it.",
            "cut-off-save");
    EXPECT_EQ(files_beside(path), before);
    if (replacing) {
        EXPECT_EQ(read_file(path), "precious");
        EXPECT_EQ(read_file(app.files().path("saved.tsp")), "setup");
    }
}

INSTANTIATE_TEST_SUITE_P(, CutOffSave,
                         testing::Combine(testing::Values(Cut::Outage, Cut::Boot, Cut::Reset),
                                          testing::Bool()));

TEST(CutOffWorkByTheLink, SaveSaysSoBeforeTheBoxThatAsksWhetherToReconnect)
{
    App app(launch_for(Cut::Outage, 4 * kSamples));
    acquire_counting_trace(app, kSamples);
    const std::string path = app.files().path("saved.trc");
    const std::vector<std::string> before = files_beside(path);
    app.choose({"File", "Save As"});
    app.choose_file(path, "Binary");
    app.tracer().forget_received();
    app.tracer().with(
        [](sim::Tracer& tracer) { tracer.faults.upload_pause = std::chrono::milliseconds(200); });
    app.click("OK");
    app.wait_until([&] { return app.tracer().received(sim::type::kUpload).size() > 2; }, "some samples");
    app.tracer().with([](sim::Tracer& tracer) { tracer.link.faults.naks = 41; });
    app.wait_for_dialog("The trace was not saved: the tracer went off line.");
    app.press("Return");
    app.wait_for_dialog("Too many NACK's");
    app.click("Reconnect");
    app.wait_for_no_dialog();
    app.wait_until([&] { return app.status().find("off line") == std::string::npos; }, "the connection");
    EXPECT_EQ(files_beside(path), before);
}

TEST(CutOffWorkByTheLink, AStoppedBoardGetsNothingMoreOfASaveAndTheLinkComesBackWithoutABox)
{
    // A slow line and a deep trace, so that the save is still under way when the board stops.
    App app({.board = "vme", .options = {.depth = 2'097'152, .baud = 19'200}});
    acquire_counting_trace(app, kSamples);
    app.choose({"File", "Save As"});
    app.choose_file(app.files().path("saved.trc"), "Binary");
    app.tracer().forget_received();
    app.click("OK");
    ASSERT_TRUE(app.tracer().wait_for(sim::type::kUpload));
    // The board stops, as under a stop signal, as it takes the next request: the program has yet to hear
    // that it did, and has the request still on its way.
    app.tracer().pause_when([](const sim::Tracer& tracer) {
        return tracer.link.incoming_type == sim::type::kUpload &&
               tracer.link.state == sim::LinkEnd::State::FinalEcho;
    });
    app.wait_until([&] { return app.tracer().paused(); }, "the board's stop");
    const std::size_t requests = app.tracer().received(sim::type::kUpload).size();
    const std::size_t pings = app.tracer().received(sim::type::kPing).size();
    app.wait_for_dialog("The trace was not saved: the tracer went off line.");
    // The program keeps trying while the board stands still: twice the bytes of a header.
    const std::size_t unread = app.tracer().unread();
    app.wait_until([&] { return app.tracer().unread() >= unread + 4; }, "the watchdog's tries");

    // What the board still sends of the given-up save arrives while the save's box is up.
    app.tracer().resume();
    ASSERT_TRUE(app.tracer().wait_for(sim::type::kPing, pings + 1));
    app.press("Return");
    app.wait_for_no_dialog();
    app.wait_until([&] { return app.status().find("off line") == std::string::npos; }, "the connection");
    EXPECT_EQ(app.dialog(), "") << app.dialog_text();
    EXPECT_EQ(app.tracer().received(sim::type::kUpload).size(), requests)
        << "the request of the given-up save";
    app.activate("Current Setup");
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
}

} // namespace
} // namespace tracova
