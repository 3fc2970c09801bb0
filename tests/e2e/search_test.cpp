/*
 * Runs searches, extracts, edge searches, trace comparisons and counts through the real windows,
 * on traces from files and on traces held by the simulated tracer. The traces mostly count
 * upwards, so a sample's data tells its number, and the cursor can be checked by reading the
 * selected row's data. Searches on the tracer are answered over a link, so the helpers poll for
 * the cursor instead of reading it once. Several tests make the tracer slow, forgetful or wrong
 * and then check that cursor, colours and menu marks still agree with the rows shown.
 */
#include "e2e/trace_windows.h"
#include "grid/grid.h"
#include "records/seq_data.h"
#include "rig/app.h"
#include "simulator/requests.h"
#include "support/trace_files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Rows of the pattern window: the first holds the pattern to search for, the second the one to
// extract by.
constexpr int kSearchRow = 1;
constexpr int kExtractRow = 2;
// 1024 samples are 0x400, so a pattern on the low byte alone, such as xxxxxx80, has exactly four
// matches in a counting trace.
constexpr int kSamples = 1024;
constexpr int kSampleBar = 3;
constexpr int kReferenceButton = 3;
constexpr int kOtherButton = 4;

/// The sample in a row of a list whose samples have their own numbers as data.
int sample_in(App& app, int row)
{
    const std::string text =
        app.cell(kListPanes.right_body, app.column_titled(kListPanes.right_header, "Data"), row);
    // Takes the last four hex digits before any trailing blanks: a cell ending in "00000317  "
    // gives "0317  " and so 0x317. The cell must hold at least four characters before the blanks;
    // for a blank one, substr throws std::out_of_range.
    return std::stoi(text.substr(text.find_last_not_of(' ') - 3), nullptr, 16);
}

int sample_at_cursor(App& app)
{
    // Looks at the visible rows only, so a cursor that is scrolled out of view counts as not
    // found.
    const Rect visible = app.visible_cells(kListPanes.left_body);
    for (int row = visible.top; row <= visible.bottom; ++row) {
        if (app.cell_selected(kListPanes.left_body, 1, row))
            return sample_in(app, row);
    }
    // No sample has this number, so a caller that polls for a sample simply goes on waiting.
    return -1;
}

void open_trace(App& app, const std::string& name, const TestTrace& trace)
{
    // The file has to exist before the dialog opens, since it is chosen there by name.
    app.files().write(name, trace_file_bytes(trace));
    app.choose({"File", "Open"});
    app.choose_file(name);
    app.wait_for_window(name);
}

/// Leaves the pattern window in front.
void set_data_pattern(App& app, int row, const std::string& pattern)
{
    app.choose({"Search", "Edit Pattern"});
    app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "Data"), row);
    app.type(pattern);
    app.press("Return");
}

void expect_cursor(App& app, int sample)
{
    // A search may need an answer from the tracer before the cursor moves, so the position is
    // polled, and the sample is named in hex to match the patterns.
    app.wait_until([&] { return sample_at_cursor(app) == sample; },
                   fmt::format("the cursor on {:#x}", sample));
}

/// The rows look unsearched: black ink, and the cursor row in the plain selection colour.
void expect_no_search_marks(App& app, const Rect& rows)
{
    for (int row = rows.top; row <= rows.bottom; ++row) {
        const CellLook look = app.cell_look(kListPanes.right_body, 1, row);
        if (app.cell_selected(kListPanes.right_body, 1, row))
            EXPECT_NE(look.paper, kDarkBlue) << row;
        else
            EXPECT_EQ(look.ink, kBlack) << row;
    }
}

/// The same trace from a file, which the program searches, and on the tracer, which searches for itself.
struct SearchIn : testing::TestWithParam<std::string> {
    // An empty board name goes with the file case, where the trace is opened from disk. The depth
    // equals the length of the file's trace, so both cases have the same matches and the same end
    // of buffer.
    App app{{.board = GetParam() == "tracer" ? "vme" : "", .options = {.depth = kSamples}}};

    void SetUp() override
    {
        if (GetParam() == "tracer")
            acquire_counting_trace(app, kSamples);
        else
            open_trace(app, "a.trc", counting_vme_trace(0, kSamples, 0));
    }
};

TEST_P(SearchIn, StepsFromMatchToMatchAndWrapsAround)
{
    EXPECT_FALSE(app.menu_entry({"Search", "Next Match"}).enabled);
    set_data_pattern(app, kSearchRow, "xxxxxx80");
    app.wait_until([&] { return app.tool("next-match").enabled; }, "the toolbar to offer the search");
    app.picture("search-pattern");
    // The four samples whose low byte is 0x80. The next F3 finds none up to the end and has to ask
    // before it wraps.
    for (const int sample : {0x80, 0x180, 0x280, 0x380}) {
        app.press("F3");
        expect_cursor(app, sample);
    }
    app.press("F3");
    app.wait_for_dialog("Continue search from start of buffer?");
    app.click("Yes");
    expect_cursor(app, 0x80);
    // From the first match, going backwards runs into the start of the buffer, and after the
    // question the search continues with the last match.
    app.press("F4");
    app.wait_for_dialog("Continue search from end of buffer?");
    app.click("Yes");
    expect_cursor(app, 0x380);
    app.press("F4");
    expect_cursor(app, 0x280);

    // Near matches are found among the loaded rows, and none is skipped where those run out.
    set_data_pattern(app, kSearchRow, "xxxxxxx0");
    // Now each 16th sample matches. The steps go on from the cursor at 0x280, up to 0x330 and back
    // again, far enough to leave the rows first loaded.
    for (int sample = 0x290; sample <= 0x330; sample += 0x10) {
        app.press("F3");
        expect_cursor(app, sample);
    }
    app.picture("search-matches");
    for (int sample = 0x320; sample >= 0x280; sample -= 0x10) {
        app.press("F4");
        expect_cursor(app, sample);
    }
}

TEST_P(SearchIn, MissLeavesTheCursorWhereItWas)
{
    app.press("Down", 5);
    set_data_pattern(app, kSearchRow, "12345678");
    app.press("F3");
    // Declines to continue from the start of the buffer. The pattern matches nothing, so the
    // cursor must still be on the fifth sample after the first.
    app.click("No");
    expect_cursor(app, 5);
    EXPECT_FALSE(app.menu_entry({"Search", "Search"}).checked);

    app.choose({"Search", "Search"});
    app.wait_for_dialog("No sample matches");
    app.press("Return");
    expect_cursor(app, 5);
    // The Search command turns the mode on even without a match, whereas the declined F3 above
    // left it off.
    EXPECT_TRUE(app.menu_entry({"Search", "Search"}).checked);

    set_data_pattern(app, kExtractRow, "12345678");
    app.choose({"Search", "Extract"});
    app.click("OK");
    expect_cursor(app, 5);
    // Unlike a search, an extract without matches is not kept, as it would leave no rows to show.
    EXPECT_FALSE(app.menu_entry({"Search", "Extract"}).checked);
}

TEST_P(SearchIn, ExtractShowsOnlyMatchesAndOutlivesThePatternWindow)
{
    set_data_pattern(app, kExtractRow, "xxxxxxx7");
    app.close_window();
    EXPECT_FALSE(app.menu_entry({"Search", "Extract"}).enabled) << "a pattern is kept only once it was used";

    set_data_pattern(app, kExtractRow, "xxxxxxx7");
    app.choose({"Search", "Extract"});
    expect_cursor(app, 0x07);
    // With the extract on, row 2 holds the next match, 0x10 further on, and not the next sample.
    EXPECT_EQ(sample_in(app, 2), 0x17);
    // The search runs within the extract: of the samples with a 3 in the third digit from the
    // right, those ending in 7 are shown, so the first stop is 0x307 and not 0x300.
    set_data_pattern(app, kSearchRow, "xxxxx3xx");
    app.press("F3");
    expect_cursor(app, 0x307);
    app.press("F3");
    expect_cursor(app, 0x317);
    app.picture("extract");
    EXPECT_FALSE(app.menu_entry({"Search", "Previous Match"}).enabled);

    app.choose({"Search", "Edit Pattern"});
    app.close_window();
    // The second choice of the command turns the extract off. Neighbouring rows then differ by one
    // again, while the cursor stays on its sample.
    app.choose({"Search", "Extract"});
    app.wait_until([&] { return sample_in(app, 2) == sample_in(app, 1) + 1; }, "all samples");
    expect_cursor(app, 0x317);
    app.choose({"Search", "Edit Pattern"});
    // This time the pattern had been used before its window was closed, so the reopened window
    // still has it.
    EXPECT_THAT(app.row(kSearchPanes.right_body, kExtractRow), Contains("xxxxxxx7"));
}

INSTANTIATE_TEST_SUITE_P(Sources, SearchIn, testing::Values("file", "tracer"));

TEST(Search, EscapeEndsTheWaitForTheTracerAndLeavesTheListAsItWas)
{
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    app.press("Down", 5);
    // The search would take an hour, so within the test it can end only by the Esc key.
    app.tracer().with([](sim::Tracer& tracer) { tracer.faults.search_time = std::chrono::hours(1); });
    // The command and the mode it belongs to have different names for a search: Next Match is
    // checked under Search.
    for (const auto& [row, command, mode] :
         {std::tuple{kSearchRow, "Next Match", "Search"}, {kExtractRow, "Extract", "Extract"}}) {
        set_data_pattern(app, row, "xxxxxx80");
        app.choose({"Search", command});
        app.wait_for_status("Press ESC to cancel");
        app.press("Esc");
        app.wait_for_status("Cancelled");
        expect_cursor(app, 5);
        EXPECT_FALSE(app.menu_entry({"Search", mode}).checked) << command;
    }
}

TEST(Search, EscapeOnASlowLineBringsBackTheRowsWithoutTheSearchsColours)
{
    constexpr Colour kNoMatchGrey = 0x80555555;
    // At 2400 baud a packet stays on the line long enough for the test to press Esc in the middle
    // of it.
    App app({.board = "vme", .options = {.depth = kSamples, .baud = 2400}});
    acquire_counting_trace(app, kSamples);
    set_data_pattern(app, kSearchRow, "xxxxxx80");
    app.press("F3");
    expect_cursor(app, 0x80);
    const Rect rows = app.visible_cells(kListPanes.right_body);
    // Makes sure that the search has coloured the rows. Without this the check at the end would
    // also pass if no colours had ever been there.
    ASSERT_EQ(app.cell_look(kListPanes.right_body, 1, rows.top).ink, kNoMatchGrey);

    // Cancelled while a packet is under way, the rest of the search must not pass for the reload.
    const auto sending = [&](bool any) {
        // With any set, whatever packet is on the line counts; without it, only one that carries
        // samples. The first form serves to see the line fall quiet, the second to catch the
        // search's answer.
        return app.tracer().with([any](sim::Tracer& tracer) {
            const auto& packet = tracer.link.sending;
            return packet && (any || packet->packet.type == sim::type::kSamples);
        });
    };
    app.press("F3");
    app.wait_for_status("Press ESC to cancel");
    app.wait_until([&] { return sending(false); }, "the search's samples on their way");
    app.press("Esc");
    // Waits for both: a quiet line alone could be the pause between two packets, and the prompt
    // alone could go while the reload is still coming in.
    app.wait_until([&] { return !sending(true) && app.status().find("Press") == std::string::npos; },
                   "a quiet line");
    EXPECT_EQ(app.status(), "Cancelled.");
    EXPECT_FALSE(app.menu_entry({"Search", "Search"}).checked);
    expect_no_search_marks(app, rows);
}

TEST(Search, EscapeOnASlowLineEndsASearchWhoseLaterPacketsAreOnTheirWay)
{
    App app({.board = "vme", .options = {.depth = kSamples, .raw_uploads = true, .baud = 2400}});
    acquire_counting_trace(app, kSamples);
    // The first match is at 0x300. Had the cancelled search still been carried out, the cursor
    // would have left sample 0, which the last check would show.
    set_data_pattern(app, kSearchRow, "xxxxx3x0");
    const auto later_packet_sent = [&] {
        return app.tracer().with([](sim::Tracer& tracer) {
            const auto& packet = tracer.link.sending;
            // A samples packet that does not open its answer is a later one, so the first has
            // already gone out when Esc is pressed.
            return packet && packet->packet.type == sim::type::kSamples && !packet->opens;
        });
    };
    app.press("F3");
    app.wait_for_status("Press ESC to cancel");
    app.wait_until(later_packet_sent, "the search's second packet on its way");
    app.press("Esc");
    app.wait_for_status("Cancelled");
    EXPECT_FALSE(app.menu_entry({"Search", "Search"}).checked);
    expect_cursor(app, 0);
}

TEST(Search, ACancelledSearchLeavesNoMarksAlsoWhenTheRowsCannotBeLoadedAgain)
{
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    set_data_pattern(app, kSearchRow, "xxxxxx80");
    app.press("F3");
    expect_cursor(app, 0x80);
    const Rect rows = app.visible_cells(kListPanes.right_body);
    // The marks must be there at first, or their absence at the end would prove nothing.
    ASSERT_NE(app.cell_look(kListPanes.right_body, 1, rows.top).ink, kBlack);

    app.tracer().with([](sim::Tracer& tracer) { tracer.faults.search_time = std::chrono::hours(1); });
    set_data_pattern(app, kSearchRow, "xxxxxx81");
    // Empties the log of requests, so that the upload awaited below is the one of this search and
    // not an earlier load.
    app.tracer().forget_received();
    app.press("F3");
    app.wait_until([&] { return !app.tracer().received(sim::type::kUpload).empty(); }, "the search");
    // Has to be set after the search's own request has arrived, because it applies to a single
    // upload. This way the bad answer, one byte of samples, goes to the reload that follows Esc.
    app.tracer().answer_once(sim::type::kUpload, {{sim::type::kSamples, {0x01}}});
    app.press("Esc");
    app.wait_for_status("did not answer as expected");
    EXPECT_FALSE(app.menu_entry({"Search", "Search"}).checked);
    expect_no_search_marks(app, rows);
}

TEST(Search, FailedLoadLeavesTheModesAsTheRowsShowThem)
{
    const TestTrace trace = counting_vme_trace(0, kSamples, 0);
    App app;
    open_trace(app, "a.trc", trace);
    // Runs a command while the trace file is empty, so that loading its rows fails, and puts the
    // file back afterwards for the steps that follow.
    const auto without_file = [&](const std::string& command) {
        EXPECT_TRUE(app.menu_entry({"Search", command}).enabled);
        app.files().write("a.trc", "");
        app.choose({"Search", command});
        EXPECT_THAT(app.status(), HasSubstr("trace file"));
        app.files().write("a.trc", trace_file_bytes(trace));
    };
    set_data_pattern(app, kSearchRow, "xxxxxxx8");
    without_file("Search");
    // The first match from the start is 0x08, so the failed search has not moved the cursor. In
    // the same way the next search goes on from 0x08 to 0x0C.
    app.press("F3");
    expect_cursor(app, 0x08);

    set_data_pattern(app, kSearchRow, "xxxxxxxC");
    without_file("Next Match");
    app.press("F3");
    expect_cursor(app, 0x0C);

    set_data_pattern(app, kExtractRow, "xxxxxxxC");
    app.choose({"Search", "Extract"});
    // Here the command would turn the extract off. As the rows cannot be loaded, the extracted
    // ones stay on show and the mode must stay checked.
    without_file("Extract");
    EXPECT_TRUE(app.menu_entry({"Search", "Extract"}).checked);
}

TEST(Search, WarnsBeforeItsMarkHidesAShownExt7Pin)
{
    App app("pci-timing");
    open_trace(app, "a.trc", {.model = ModelId::WqnPci, .samples = std::vector<Sample>(10)});
    app.choose({"Window", "New List Window"});
    // Puts Ext7 among the shown columns first, since the warning is about the mark hiding that
    // pin.
    app.click_cell(kListPanes.right_header, 1, 1);
    app.press("Ins");
    app.pick(1, "Ext7", "double");
    app.choose({"Search", "Edit Pattern"});
    for (const int row : {kSearchRow, kExtractRow}) {
        app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "FRAME#"), row);
        app.type("0");
        app.press("Return");
    }
    for (const auto& [command, mode] : {std::pair<std::string, std::string>{"Next Match", "Search"},
                                        {"Search", "Search"},
                                        {"Extract", "Extract"}}) {
        app.choose({"Search", command});
        app.wait_for_dialog(mode + " will overwrite sampled");
        // Cancelling has to leave the mode off, so that each of the three commands asks anew.
        app.click("Cancel");
        EXPECT_FALSE(app.menu_entry({"Search", mode}).checked) << command;
    }
    app.press("F3");
    app.click("Start");
    // The warning was accepted with Start for this pattern, so repeating the search goes ahead
    // without a dialog.
    app.press("F3");
    EXPECT_EQ(app.dialog(), "") << "the same pattern asks only once";
    EXPECT_TRUE(app.menu_entry({"Search", "Search"}).checked);
}

TEST(InsertSignal, AddsThePickedColumnsToTheSearchPattern)
{
    App app;
    open_trace(app, "a.trc", counting_vme_trace(0, 10, 0));
    app.choose({"Search", "Edit Pattern"});
    const Words before = app.row(kSearchPanes.right_header, 1);
    app.click_cell(kSearchPanes.right_header, 2, 1);
    app.press("Ins");
    app.wait_for_dialog("Insert Signal");
    app.press("Esc");
    EXPECT_EQ(app.row(kSearchPanes.right_header, 1), before);

    app.press("Ins");
    app.pick(1, "DTACK*");
    // Ctrl adds to the first choice instead of replacing it. BERR* is picked second but comes
    // first in the result, so the order of picking does not decide the order of the columns.
    app.pick(1, "BERR*", "Ctrl");
    app.picture("insert-signal");
    app.click("OK");
    const Words after = app.row(kSearchPanes.right_header, 1);
    // Column 2 was clicked, which is before[1] as Words count from 0. The new columns stand in
    // front of it.
    EXPECT_THAT(Words(after.begin(), after.begin() + 4),
                ElementsAre(before[0], "BERR*", "DTACK*", before[1]));
}

void select_signal(App& app, const std::string& signal)
{
    // Compares only the start of each name, as a row may show more than the signal. Rows count
    // from 1, hence the addition; the signal must be listed, or the click would go below the last
    // name.
    const Words names = app.column(kWavePanes.left_body, 1);
    const auto row =
        std::ranges::find_if(names, [&](const std::string& name) { return name.starts_with(signal); });
    app.click_cell(kWavePanes.left_body, 1, static_cast<int>(row - names.begin()) + 1);
}

void step_to(App& app, const std::string& key, int sample)
{
    app.press(key);
    app.wait_until([&] { return app.scroll_value(kSampleBar) == sample; }, fmt::format("X on {}", sample));
}

TEST(EdgeSearch, StopsAtTheChosenKindOfEdge)
{
    constexpr int kTrigger = 100;
    const ModelRecord model = test_model(ModelId::Vme);
    TestTrace trace = counting_vme_trace(0, 20'000, kTrigger);
    trace.sampling = kSamplingTiming;
    for (int sample = 0; sample < std::ssize(trace.samples); ++sample) {
        // The strobe is low when asserted, so its level is the opposite of this flag. It falls at
        // 110 and 9000 and rises at 120 and 15000.
        const bool asserted = (sample >= 110 && sample < 120) || (sample >= 9000 && sample < 15'000);
        set_field_value(*find_field(model, "AS*"), trace.samples[sample], !asserted);
    }
    App app;
    open_trace(app, "a.trc", trace);
    select_signal(app, "AS*");
    // Unlike in a pattern search, F4 goes forward here and F3 back. The start is the trigger at
    // 100.
    step_to(app, "F4", 110);
    step_to(app, "F4", 120);
    step_to(app, "F4", 9000);
    // Forward steps stop on the first sample after a change, backward steps on the last one before
    // it. The edge at 9000, where X already stands, is passed over, so the stop is 119 and not
    // 8999.
    step_to(app, "F3", 119);

    app.choose({"Search", "Edge Option", "Rising Edge"});
    step_to(app, "F4", 120);
    // The falling edge at 9000 is skipped now that rising edges alone count.
    step_to(app, "F4", 15'000);
    app.press("F4");
    app.wait_for_dialog("edge");
    step_to(app, "Return", 15'000);
}

TEST(EdgeSearch, TracerFindsTheChangesOfABusAndNoneBeforeTheFirstSample)
{
    App app({.board = "vme", .options = {.depth = kSamples}});
    app.choose({"Edit", "Sampling Mode", "50 MHz Timing"});
    std::vector<sim::BusCycle> cycles;
    for (const int address : {0x100, 0x100, 0x200, 0x200, 0x200, 0x300})
        cycles.push_back(sim::write_cycle(address, 0));
    // The script repeats, so a seventh cycle follows with address 0x100, which is a change after
    // 0x300.
    app.tracer().script(cycles, sim::AfterScript::Repeat);
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    select_signal(app, "Address");
    app.press("F3");
    app.wait_for_dialog("edge");
    step_to(app, "Return", 0);

    // A cycle takes 15 samples, and its address appears at the seventh.
    for (const int cycle : {0, 2, 5, 6})
        step_to(app, "F4", 15 * cycle + 6);
    // Going back from 96, the change at 81 is met from behind, so X lands on 80.
    step_to(app, "F3", 15 * 5 + 5);
}

TEST(TraceCompare, TilesTwoListsOnTheirTriggers)
{
    App app;
    open_trace(app, "a.trc", counting_vme_trace(0, 900, 500));
    app.files().write("b.trc", trace_file_bytes({.trigger = 300,
                                                 .sampling = kSamplingTiming,
                                                 .samples = counting_vme_trace(0, 900, 300).samples}));
    app.press("Ctrl+PgUp");
    app.choose({"File", "Trace Compare"});
    app.click_item(kReferenceButton);
    app.choose_file("a.trc");
    // Only the reference has been chosen and no other list is open, so there is nothing to compare
    // it with.
    app.click("Compare");
    app.wait_for_dialog("No valid file to compare!");
    app.click("OK");

    app.choose({"File", "Trace Compare"});
    // The choice from the failed attempt is still there, and just the other file has to be added.
    EXPECT_EQ(app.text(kReferenceButton), "a.trc");
    app.click_item(kOtherButton);
    app.choose_file("b.trc");
    app.click("Compare");
    app.wait_for_dialog("Comparing the traces!");
    app.picture("compare");
    app.click("OK");
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("b.trc"), HasSubstr("a.trc")));
    // Each list stands on its own trigger, 300 in one and 500 in the other, so that equal
    // distances from the trigger lie side by side.
    expect_cursor(app, 300);
    app.activate("a.trc");
    expect_cursor(app, 500);

    app.choose({"File", "Compare Again"});
    app.wait_for_dialog("Comparing the traces!");
    EXPECT_EQ(app.windows().size(), 2u);
}

TEST(TraceCompare, TwoListsOfTheReferenceAreNoFileToCompare)
{
    App app;
    open_trace(app, "a.trc", counting_vme_trace(0, 10, 5));
    // Opening the same file again gives a second window, but both show the reference itself, and
    // neither can serve as the other file.
    app.choose({"File", "Open"});
    app.choose_file("a.trc");
    app.wait_until([&] { return app.windows().size() == 2; });
    app.choose({"File", "Trace Compare"});
    app.click_item(kReferenceButton);
    app.choose_file("a.trc");
    app.click("Compare");
    app.wait_for_dialog("No valid file to compare!");
    app.click("OK");
    EXPECT_EQ(app.windows().size(), 2u);
}

TEST(TraceCompare, OpensAListAsFileOpenDoes)
{
    App app;
    open_trace(app, "a.trc", counting_vme_trace(0, 10, 5));
    const Words first_row = app.row(kListPanes.right_body, 1);
    app.files().write("b.trc", trace_file_bytes(counting_vme_trace(0, 10, 5)));
    app.choose({"File", "Trace Compare"});
    app.click_item(kReferenceButton);
    app.choose_file("b.trc");
    app.press("Ctrl+S");
    // The trigger is sample 5, so a cursor on 0 at the end shows that this choice was followed for
    // a file opened from the comparison.
    app.choose_in_pop_up("First line");
    app.click("Compare");
    app.click("OK");
    app.activate("b.trc");
    EXPECT_EQ(app.row(kListPanes.right_body, 1), first_row);
    expect_cursor(app, 0);
}

TEST(Count, CountsTheLinesAskedForWithinTheTrace)
{
    enum { FirstLine = 4, LastLine = 5, BytesMoved = 10 };
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    app.press("Down", 24);
    app.choose({"Count"});
    EXPECT_EQ(app.text(FirstLine), "24");
    app.press("Return");
    app.wait_until([&] { return app.text(BytesMoved) == "4000"; });

    // The limits are given in reverse and one lies before the trace. They are put in order and cut
    // to 0 to 9, which makes 10 samples and 40 bytes.
    app.fill(FirstLine, "9");
    app.fill(LastLine, "-50");
    app.click("Count");
    app.wait_until([&] { return app.text(BytesMoved) == "40"; });
    EXPECT_EQ(app.text(FirstLine), "0");
    EXPECT_EQ(app.text(LastLine), "9");

    app.tracer().forget_received();
    app.fill(FirstLine, "-900");
    app.fill(LastLine, "-300");
    app.click("Count");
    app.wait_for_dialog("outside the trace");
    app.picture("count-outside");
    // Both limits lie before the first sample, so the range is refused without a request to the
    // tracer. The log was emptied above to keep the earlier counts out of this check.
    EXPECT_TRUE(app.tracer().received(sim::type::kCount).empty());
    app.press("Return");
    EXPECT_EQ(app.text(FirstLine), "0");
    EXPECT_EQ(app.text(LastLine), "-300");

    app.fill(LastLine, "9");
    app.tracer().with([](sim::Tracer& tracer) { tracer.faults.count_limit = 5; });
    app.click("Count");
    // The tracer stops after 5 of the 10 samples, and the last line is corrected to 4, the last
    // one really counted.
    app.wait_until([&] { return app.text(LastLine) == "4"; });
    app.picture("count");
    app.press("Esc");

    open_trace(app, "a.trc", counting_vme_trace(0, 10, 0));
    // The tracer does the counting, so the command is not offered for a trace from a file.
    EXPECT_FALSE(app.menu_entry({"Count"}).enabled);
}

TEST(Count, ARateKeepsItsTwoPlacesBeforeThePoint)
{
    enum { FirstLine = 4, LastLine = 5, Elapsed = 11, Rate = 12 };
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    app.choose({"Count"});
    app.fill(FirstLine, "0");
    app.fill(LastLine, "0");
    app.click("Count");
    app.wait_until([&] { return app.text(Elapsed) == "0ns"; });
    // A single sample takes no time, and the rate must then read as zero, with a blank for the
    // missing tens.
    EXPECT_EQ(app.text(Rate), " 0.00");
}

TEST(Count, AsksNothingOfATraceThatTheTracerHasLost)
{
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    // The tracer forgets its trace without a word, and the window learns it at its next load.
    app.tracer().with(sim::restart);
    app.tracer().forget_received();
    app.press("Ctrl+PgDown");
    // The failed load is reported first and the reset after it. Both have to be answered before
    // the trace's window is gone.
    app.wait_for_dialog("The samples did not come: the tracer no longer holds this trace.");
    app.press("Return");
    app.wait_for_dialog("has been reset");
    app.press("Return");
    app.wait_for_no_dialog();
    EXPECT_THAT(app.windows(), testing::Not(testing::Contains(testing::HasSubstr("Trace on Tracer"))));
    EXPECT_TRUE(app.tracer().received(sim::type::kCount).empty());
}

TEST(Count, TellsOfATraceThatTheTracerNoLongerHolds)
{
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    // Without a word, so that only the count's answer shows it.
    app.tracer().with(sim::restart);
    app.choose({"Count"});
    // The list has not loaded anything since the restart, so its window is still open and the
    // request does go out to the tracer.
    app.click("Count");
    app.wait_for_dialog("There is nothing to count: the tracer no longer holds this trace.");
    app.press("Return");
    app.wait_for_dialog("has been reset");
    app.press("Return");
    app.wait_for_no_dialog();
    EXPECT_THAT(app.windows(), testing::Not(testing::Contains(testing::HasSubstr("Trace on Tracer"))));
}

TEST(Count, StartsFromTheCursorSampleOfAnExtract)
{
    constexpr int kFirstLine = 4;
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app, kSamples);
    set_data_pattern(app, kExtractRow, "xxxxxxx7");
    app.choose({"Search", "Extract"});
    // The pattern window is still in front and would otherwise get the key presses.
    app.activate("Trace on Tracer");
    app.press("Down", 2);
    expect_cursor(app, 0x27);
    app.choose({"Count"});
    // The extract shows 0x07, 0x17 and 0x27, and two steps down lead to 0x27, which is 39. The
    // count starts from the sample's number, not from its row.
    EXPECT_EQ(app.text(kFirstLine), "39");
}

TEST(Count, PciAnalyzerAlsoSharesOutTheBusCycles)
{
    constexpr int kEfficiency = 22;
    App app({.board = "pci", .options = {.depth = kSamples}});
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    app.choose({"Count"});
    app.click("Count");
    // The percent sign appears only with the result, so it tells that the count is done.
    app.wait_until([&] { return app.text(kEfficiency).ends_with('%'); });
    EXPECT_THAT(app.text(kEfficiency), Not(" 0.00%"));
    app.picture("count-pci");
}

} // namespace
} // namespace tracova
