/*
 * Exercises the state list on generated trace files and on traces uploaded from the simulated
 * tracer: moving through lines, editing columns, decoding, and templates. Most tests open a trace
 * with open_state_list, send keys and compare cursor_line or the header rows. Lines are numbered
 * relative to the trigger, so those before it are negative. A key that cannot be obeyed shows up
 * as a beep, a status text or a dialog, and page_through relies on the beep to know where the
 * trace ends.
 */
#include "e2e/trace_windows.h"
#include "grid/grid.h"
#include "platform/system/profile.h"
#include "records/trace_info.h"
#include "simulator/requests.h"

#include <filesystem>
#include <set>

namespace tracova {
namespace {

using namespace list_item;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Lines -200 to 299.
TestTrace short_trace()
{
    // The samples run from 1000 to 1499 and the trigger is sample 1200: 1000 - 1200 = -200 and
    // 1499 - 1200 = 299.
    return counting_vme_trace(1000, 500, 1200);
}

/// Pages until the list says that it cannot, and gives every line that came into view.
std::set<int> page_through(App& app, const std::string& key)
{
    std::set<int> seen;
    // The bell count on entry is the reference: the first beep ends the loop. The size limit stops
    // a list that keeps giving new lines without ever ringing.
    for (const int beeps = app.beeps(); app.beeps() == beeps && seen.size() < 100'000;) {
        const std::vector<int> lines = lines_in_view(app);
        // Lines within one view must follow each other. Gaps between two pages show up only in the
        // size of the returned set, which the caller compares with the length of the trace;
        // overlapping pages do no harm there.
        for (std::size_t row = 1; row < lines.size(); ++row)
            EXPECT_EQ(lines[row], lines[row - 1] + 1);
        seen.insert(lines.begin(), lines.end());
        const std::optional<int> line = cursor_line(app);
        app.press(key);
        // Without this wait the old page could be read again before the new one is drawn. A moment
        // without a cursor line does not count as a move.
        app.wait_until(
            [&] {
                const std::optional<int> now = cursor_line(app);
                return (now && now != line) || app.beeps() != beeps;
            },
            "the next page");
    }
    return seen;
}

// Does not wait for what follows, since a name may be taken, refused or need a confirmation to
// overwrite.
void save_template_as(App& app, const std::string& name)
{
    app.choose({"Format", "Templates", "Save"});
    app.wait_for_dialog("VME Template Name");
    app.type(name);
    app.press("Return");
}

void open_first_template(App& app)
{
    app.choose({"Format", "Templates", "Open"});
    app.wait_for_dialog("Open Template");
    app.press("Return");
}

TEST(StateList, PagesFromEndToEndWithoutLosingOrDoublingALine)
{
    App app;
    open_state_list(app, short_trace());
    EXPECT_EQ(app.front_window(), "VME STATE Trace counting.trc triggered at MIDDLE");
    EXPECT_EQ(cursor_line(app), 0);
    app.picture("state-list");

    app.press("Ctrl+PgUp");
    // Lines -200 to 299 make 500. Both directions are paged, as losing a line at a page edge could
    // happen in one of them only.
    EXPECT_EQ(page_through(app, "PgDown").size(), 500U);
    EXPECT_EQ(app.status(), "This is the last line.");
    EXPECT_EQ(cursor_line(app), 299);
    EXPECT_EQ(page_through(app, "PgUp").size(), 500U);
    EXPECT_EQ(app.status(), "This is the first line.");
    EXPECT_EQ(cursor_line(app), -200);

    app.press("Shift+Down", 120);
    EXPECT_EQ(cursor_line(app), -80);
    app.press("Ctrl+Home");
    app.press("Shift+Up", 60);
    EXPECT_EQ(cursor_line(app), -60);
    // Two notches move six lines, three each: -60 + 6 = -54.
    app.wheel(RightBody, 2);
    EXPECT_EQ(cursor_line(app), -54);
}

TEST(StateList, PagesThroughATraceOnTheTracer)
{
    App app(Launch{.board = "vme", .options = {.depth = 512}});
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    EXPECT_EQ(page_through(app, "PgDown").size(), 512U);
}

TEST(StateList, TakesNothingButEscapeDuringAnUpload)
{
    App app(Launch{.board = "vme", .options = {.depth = 512}});
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    // The upload's first packet never comes, so that it is waited for whenever the keys arrive.
    app.tracer().answer_once(sim::type::kUpload, {});

    // Starts the upload that hangs. The close and the Down that follow must be dropped, not kept
    // for later: after Escape the window is still open and the cursor still on 0.
    app.press("Ctrl+PgDown");
    app.close_window();
    app.press("Down");
    app.press("Esc");
    app.wait_for_status("Cancelled");
    EXPECT_THAT(app.front_window(), testing::HasSubstr("Trace on Tracer"));
    EXPECT_EQ(cursor_line(app), 0);

    // The answer was withheld just once, so the same key now gets its data.
    app.press("Ctrl+PgDown");
    app.wait_until([&] { return cursor_line(app) == 511; }, "the last line");
}

TEST(StateList, JumpsOnlyToLinesThatExist)
{
    App app;
    open_state_list(app, counting_vme_trace(1000, 500, kNoTrigger));
    EXPECT_EQ(app.column(LeftBody, 1).at(50), "HALT:");
    EXPECT_EQ(cursor_line(app), 0);
    jump_to_line(app, "-499");
    EXPECT_EQ(cursor_line(app), -499);

    jump_to_line(app, "-");
    app.wait_for_status("empty or not valid");
    // The first two lie one step beyond either end. The third is 2^32 - 10, which would turn into
    // the valid line -10 if it were cut to 32 bits.
    for (const char* line : {"-500", "1", "4294967286"}) {
        jump_to_line(app, line);
        app.wait_for_dialog("outside the trace");
        app.press("Return");
    }
    EXPECT_EQ(cursor_line(app), -499);
}

TEST(StateList, OpensOnItsFirstRowWhenTheTriggerWasNotSaved)
{
    App app;
    open_state_list(app, counting_vme_trace(1000, 300, 10));
    EXPECT_EQ(cursor_line(app), 990);
    app.press("Ctrl+Home");
    app.wait_for_status("trigger lies outside");
}

TEST(StateList, RefusesATraceWithAColumnThatItsModelLacks)
{
    App app;
    std::string bytes = trace_file_bytes(short_trace());
    // Swaps three digits for three others, so the rest of the file keeps its place. If the text
    // were not found, replace() would throw and the test would fail here instead of opening an
    // intact trace.
    bytes.replace(bytes.find("243 5 "), 3, "200");
    app.choose({"File", "Open"});
    app.choose_file(app.files().write("bad.trc", bytes));
    app.wait_until([&] { return app.beeps() > 0; });
    EXPECT_THAT(app.windows(), testing::IsEmpty());
}

TEST(StateList, FillsAWindowOfMoreThanAHundredRows)
{
    App app;
    open_state_list(app, short_trace());
    app.resize_window({900, 2100});
    EXPECT_GT(lines_in_view(app).size(), 100U);
    EXPECT_EQ(cursor_line(app), 0);
    EXPECT_TRUE(app.visible(VerticalBar));
}

TEST(StateList, KeepsItsRowsAndColumnsWhenALoadFails)
{
    App app;
    open_state_list(app, short_trace());
    const Words headings = app.row(RightHeader, 1);
    // The list reads from the file again when it needs other lines or columns, so removing it
    // makes the following loads fail while the rows on screen remain.
    std::filesystem::remove(app.files().path("counting.trc"));

    app.press("Ctrl+PgDown");
    app.wait_for_status("cannot be opened");
    app.click_cell(RightHeader, 1, 1);
    app.press("Ctrl+C");
    app.press("Ctrl+V");
    app.wait_for_dialog("cannot be opened");
    app.press("Return");
    EXPECT_EQ(app.row(RightHeader, 1), headings);
    // The failed paste has left the list usable: rows already loaded can still be walked.
    app.press("Down", 3);
    EXPECT_EQ(cursor_line(app), 3);
}

TEST(StateList, KeepsItsCursorWhenAnExtractHasNothingBeforeItsFirstRow)
{
    App app;
    open_state_list(app, short_trace());
    app.choose({"Search", "Edit Pattern"});
    app.click_cell(kSearchPanes.right_body, app.column_titled(kSearchPanes.right_header, "Data"), 2);
    app.type("000005xx");
    app.press("Return");
    app.click_tool("extract");
    app.press("Up");
    app.wait_for_status("first line");
    EXPECT_EQ(cursor_line(app), 0x500 - 1200);
}

TEST(StateList, CutsPastesInsertsAndUndoesColumns)
{
    App app;
    open_state_list(app, short_trace());
    const Words before = app.row(RightHeader, 1);
    ASSERT_THAT(Words(before.begin(), before.begin() + 4),
                ElementsAre("Master", "Address   Data", "AM", "Size"));
    // Moves the cursor away from where it started, so that a column change that resets it is
    // noticed.
    app.press("PgDown", 4);
    const std::optional<int> line = cursor_line(app);

    app.click_cell(RightHeader, 1, 1);
    app.click_cell(RightHeader, 3, 1, "Ctrl");
    app.press("Del");
    EXPECT_EQ(app.row(RightHeader, 1).at(1), "Size");
    app.press("Ctrl+Z");
    const Words undone = app.row(RightHeader, 1);
    // Undo puts the two deleted columns back side by side at the place of the first, so AM now
    // precedes the address, unlike before the deletion.
    EXPECT_THAT(Words(undone.begin(), undone.begin() + 4),
                ElementsAre("Master", "AM", "Address   Data", "Size"));
    // Del does not fill the clipboard, which is why Paste has nothing to offer until the Ctrl+X
    // below.
    EXPECT_FALSE(app.menu_entry({"Edit", "Paste"}).enabled);

    app.click_cell(RightHeader, 2, 1);
    app.press("Ctrl+X");
    app.click_cell(LeftHeader, 2, 1);
    app.press("Ctrl+V");
    EXPECT_THAT(app.row(LeftHeader, 1), ElementsAre("Sample", "AM", "TimeRel", ""));
    EXPECT_THAT(app.column(LeftBody, 2), testing::Each(testing::AnyOf("A32data", "")));
    EXPECT_EQ(cursor_line(app), line);

    app.press("Ins");
    const std::string signal = app.entries(1).back();
    app.pick(1, signal);
    app.press("Return");
    EXPECT_EQ(app.row(LeftHeader, 1).at(1), signal);
    app.press("Ctrl+Z");
    EXPECT_THAT(app.row(LeftHeader, 1), Not(Contains(signal)));
}

TEST(StateList, DecodesAllColumnsOrTheSelectedOnes)
{
    App app;
    open_state_list(app, short_trace());
    app.click_cell(RightHeader, 3, 1);
    // Cancel goes first: the check at the top of the second round proves that it changed nothing,
    // and only OK turns A32data into the raw 09.
    for (const char* button : {"Cancel", "OK"}) {
        EXPECT_EQ(app.row(RightBody, 1).at(2), "A32data");
        app.choose({"Format", "Decoding"});
        app.wait_for_dialog("Display of AM");
        app.click("No Decoding/Formatting");
        app.click(button);
    }
    EXPECT_EQ(app.row(RightBody, 1).at(2), "09");
    EXPECT_EQ(cursor_line(app), 0);

    app.click_tool("decode");
    app.click("Decode/Format when Possible");
    app.click("Enable Global Decoding/Formatting");
    app.click("OK");
    EXPECT_EQ(app.row(RightBody, 1).at(2), "09");
}

TEST(StateList, SavesOpensAndDeletesTemplates)
{
    App app;
    open_state_list(app, short_trace());
    EXPECT_FALSE(app.menu_entry({"Format", "Templates", "Open"}).enabled);
    save_template_as(app, "a,b");
    app.wait_for_dialog("cannot hold a comma");
    app.press("Return");
    app.type("mine");
    app.press("Return");

    app.click_cell(RightHeader, 1, 1);
    app.press("Del");
    const Words saved = app.row(RightHeader, 1);
    save_template_as(app, "mine");
    app.wait_for_dialog("overwrite it ?");
    app.press("Return");
    // Removes one more column, so that opening the template has something to restore.
    app.press("Del");
    open_first_template(app);
    EXPECT_EQ(app.row(RightHeader, 1), saved);

    // Spoils the stored template with a column number that does not fit the model. Opening it must
    // be refused as a whole and leave the present columns alone.
    write_profile("TRACOVA.INI", "templates VME list", "temp1.index", "240,253,254,200,253,255,");
    open_first_template(app);
    app.wait_for_status("cannot be read");
    EXPECT_EQ(app.row(RightHeader, 1), saved);

    app.choose({"Format", "Templates", "Delete"});
    app.pick(1, "mine", "double");
    EXPECT_FALSE(app.menu_entry({"Format", "Templates", "Delete"}).enabled);
}

} // namespace
} // namespace tracova
