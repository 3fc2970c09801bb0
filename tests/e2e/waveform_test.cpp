/*
 * Checks the waveform window on generated traces whose first sample, length and trigger are known,
 * so that each cursor position can be worked out in advance. The tests move the cursor, markers,
 * scale and scroll bars, then read the sample under the cursor, single pixels or the rows of
 * names. Some delete the trace file or restart the tracer after opening, to see what the window
 * does when further samples cannot be loaded.
 */
#include "e2e/trace_windows.h"
#include "platform/toolkit/items.h"
#include "simulator/requests.h"

#include <filesystem>

namespace tracova {
namespace {

using namespace wave_item;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Colour kCursorGreen = 0x8000A800;
constexpr Colour kMarkerMagenta = 0x80A800A8;
constexpr int kPixelsPerSample = 5;

// Holds the samples 1000 to 20,999 with the trigger at 9000, where the cursor stands on opening.
// Lines count from the trigger, so line -8000 is the first sample.
TestTrace long_trace()
{
    return counting_vme_trace(1000, 20'000, 9000);
}

/// Where a sample starts while the first one of the trace is at the left edge, just under the ruler.
Point above_sample(App& app, int offset)
{
    const Rect waves = app.rect(Waves);
    // Valid only at five pixels per sample: offset 10 is 52 pixels from the left edge of the
    // waves.
    return {waves.left + 2 + offset * kPixelsPerSample, waves.top + 1};
}

TEST(Waveform, MovesItsCursorByKeysAndJumps)
{
    App app;
    open_waveform(app, long_trace());
    EXPECT_EQ(cursor_sample(app), 9000U);
    app.press("Right", 150);
    app.press("Left", 3);
    EXPECT_EQ(cursor_sample(app), 9147U);
    app.press("PgDown", 9);
    app.press("PgUp", 9);
    EXPECT_EQ(cursor_sample(app), 9147U);

    app.press("Ctrl+PgDown");
    // The cursor is on the last sample already, 1000 + 20,000 - 1, and has to stay there.
    app.press("Right");
    EXPECT_EQ(cursor_sample(app), 20'999U);
    // Line -7990 is sample 1010, less than a page from the start, so PgUp has to stop at 1000.
    jump_to_line(app, "-7990");
    app.press("PgUp");
    EXPECT_EQ(cursor_sample(app), 1000U);

    std::filesystem::remove(app.files().path("counting.trc"));
    // The jump fails because the file is gone. The cursor must stay at 1000 on the samples still
    // loaded, from where Right leads to 1001.
    app.press("Ctrl+Home");
    app.wait_for_status("cannot be opened");
    app.press("Right");
    EXPECT_EQ(cursor_sample(app), 1001U);
}

TEST(Waveform, StepsNowhereOnATraceThatTheTracerHasLost)
{
    // A board that restarts at once, so that no outage tells of it.
    App app({.board = "vme", .options = {.depth = 20000, .boot_time = {}}});
    app.tracer().script({sim::write_cycle(0, 1), sim::write_cycle(4, 2)}, sim::AfterScript::Repeat);
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    app.click_tool("new-waveform");
    app.wait_until([&] { return app.windows().size() == 3; }, "the waveform");
    // Without a word from the tracer, only the next load shows that it holds no samples.
    app.tracer().with(sim::restart);
    app.click_tool("last-line");
    app.wait_for_dialog("The samples did not come: the tracer no longer holds this trace.");
    app.press("Return");
    app.wait_for_dialog("has been reset");
    app.press("Return");
    // Both windows on the lost trace, the list and the waveform, are closed.
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("Current Setup")));
}

TEST(Waveform, OpensOnItsFirstSampleWhenTheTriggerFollowsTheLast)
{
    App app;
    // The samples end at 1299, so the trigger at 1300 is no place for the cursor.
    open_waveform(app, counting_vme_trace(1000, 300, 1300));
    EXPECT_EQ(cursor_sample(app), 1000U);
}

TEST(Waveform, DragsTheCursorAndTheNearerMarkerWithoutLeavingTraces)
{
    App app;
    open_waveform(app, long_trace());
    // Brings the first sample to the left edge, as above_sample requires.
    app.press("Ctrl+PgUp");
    EXPECT_FALSE(app.menu_entry({"Jump", "Marker Y"}).enabled);
    app.click_at(above_sample(app, 10));
    app.click_tool("marker-y");
    app.drag(above_sample(app, 20), above_sample(app, 40));
    app.click_tool("marker-z");
    app.click_at(above_sample(app, 60));
    // Y is at 10 and Z at 40. Offset 25 is equally far from both, and Y is the one that moves, to
    // 15. From 35, Z is nearer, 5 against 20, and goes to 50.
    app.drag(above_sample(app, 25), above_sample(app, 15), "right");
    app.drag(above_sample(app, 35), above_sample(app, 50), "right");
    app.picture("waveform");

    EXPECT_EQ(cursor_sample(app), 1060U);
    EXPECT_EQ(app.pixel(above_sample(app, 60)), kCursorGreen);
    EXPECT_EQ(app.pixel(above_sample(app, 15)), kMarkerMagenta);
    // The places where the cursor or a marker stood, or where a drag began, must be white again.
    for (const int left_behind : {0, 10, 20, 25, 35, 40})
        EXPECT_EQ(app.pixel(above_sample(app, left_behind)), kWhite) << left_behind;

    app.choose({"Marker", "Clear Y"});
    EXPECT_EQ(app.pixel(above_sample(app, 15)), kWhite);
    app.press("Ctrl+PgDown");
    app.choose({"Jump", "Marker Z"});
    EXPECT_EQ(cursor_sample(app), 1050U);
}

TEST(Waveform, ZoomsWithinItsLimitsAndFillsTheWidestView)
{
    App app;
    open_waveform(app, long_trace());
    app.press("Shift+Z", 5);
    EXPECT_FALSE(app.tool("zoom-in").enabled);
    app.choose({"Format", "Scale"});
    EXPECT_EQ(app.text(1), "1000");
    // A plain z zooms out within the dialog too, here from the upper limit of 1000 to 500. The 5
    // entered next is the lower limit.
    app.type("z");
    EXPECT_EQ(app.text(1), "500");
    app.fill(1, "5");
    app.press("Return");
    EXPECT_FALSE(app.menu_entry({"Format", "Zoom Out"}).enabled);
    EXPECT_EQ(cursor_sample(app), 9000U);

    // The address changes with every sample, so its row is solid as far as there are samples.
    app.resize_window({2500, 400});
    const Rect waves = app.rect(Waves);
    EXPECT_EQ(app.pixel({waves.left + 5, waves.top + 16}), kDarkBlue);
    EXPECT_EQ(app.pixel({waves.right - 8, waves.top + 16}), kDarkBlue);
}

TEST(Waveform, KeepsItsCursorOnLoadedSamplesWhenZoomingOutCannotLoadMore)
{
    App app;
    open_waveform(app, long_trace());
    app.press("Shift+Z", 4);
    app.press("Ctrl+PgUp");
    ASSERT_EQ(cursor_sample(app), 1000U);
    std::filesystem::remove(app.files().path("counting.trc"));
    app.press("Z", 4);
    // If more samples could be loaded, the cursor would reach exactly 1120. It has to stop
    // earlier, at the end of what was loaded.
    app.press("Right", 120);
    EXPECT_LT(cursor_sample(app), 1120U);
}

TEST(Waveform, ThumbsReachBothEndsOfASavedPartOfAVeryLongTrace)
{
    App app;
    const auto drag_thumb = [&](int item, bool to_end) {
        const Rect bar = app.rect(item);
        // Just inside the arrows, where the thumb rests at either end.
        const int along = kScrollBarThickness + 6;
        const Point in =
            bar.width() > bar.height() ? Point{along, bar.height() / 2} : Point{bar.width() / 2, along};
        // The keys put the thumb at the opposite end first, so that the drag always covers the
        // whole bar. It is released at the bar's outermost corner.
        app.press(to_end ? "Ctrl+PgUp" : "Ctrl+PgDown");
        if (to_end)
            app.drag({bar.left + in.x, bar.top + in.y}, {bar.right, bar.bottom});
        else
            app.drag({bar.right - in.x, bar.bottom - in.y}, {bar.left, bar.top});
    };
    // The bars count in steps of 512 samples, and neither end lies on one.
    open_waveform(app, counting_vme_trace(16'000'100, 10'000, 16'005'100));
    for (const bool to_end : {false, true}) {
        drag_thumb(SampleBar, to_end);
        // The last sample is 16,000,100 + 10,000 - 1. Any rounding to the bar's steps would miss
        // it or the first one.
        EXPECT_EQ(cursor_sample(app), to_end ? 16'010'099U : 16'000'100U);
    }
    app.close_window();
    for (const bool to_end : {false, true}) {
        drag_thumb(list_item::VerticalBar, to_end);
        EXPECT_EQ(cursor_line(app), to_end ? 4999 : -5000);
    }
}

TEST(Waveform, OpensAtTheDefaultScaleWhenItsFileHasNone)
{
    App app;
    TestTrace trace = long_trace();
    trace.sampling = 1;
    std::string bytes = trace_file_bytes(trace);
    // Only the first four characters of the match are replaced, " 100" by " 000", so the file
    // keeps its length and a stored scale of 0 has to open as 100.
    bytes.replace(bytes.find(" 100 1 "), 4, " 000");
    app.choose({"File", "Open"});
    app.choose_file(app.files().write("timing.trc", bytes));
    app.choose({"Format", "Scale"});
    EXPECT_EQ(app.text(1), "100");
}

TEST(Waveform, CutsPastesAndUndoesRows)
{
    App app;
    open_waveform(app, long_trace());
    const Words before = app.column(Names, 1);
    app.press("Shift+Down");
    app.press("Ctrl+X");
    EXPECT_THAT(app.cell(Names, 1, 1), StartsWith("Data"));
    app.press("Ctrl+Z");
    EXPECT_EQ(app.column(Names, 1), before);

    // The copied row is pasted above the first one, which puts a Data row on top until the undo.
    app.click_cell(Names, 1, 3);
    app.press("Ctrl+C");
    app.press("Home");
    app.press("Ctrl+V");
    EXPECT_THAT(app.cell(Names, 1, 1), StartsWith("Data"));
    app.press("Ctrl+Z");
    EXPECT_EQ(app.column(Names, 1), before);

    app.press("Ctrl+C");
    app.close_window();
    EXPECT_FALSE(app.menu_entry({"Edit", "Paste"}).enabled) << "a list takes no rows";
}

} // namespace
} // namespace tracova
