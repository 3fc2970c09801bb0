#include "grid/grid.h"
#include "records/seq_data.h"
#include "rig/app.h"
#include "support/trace_files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kSearchRow = 1;
constexpr int kExtractRow = 2;
constexpr int kSamples = 1024;

/// The sample in a row of a list whose samples have their own numbers as data.
int sample_in(App& app, int row)
{
    const std::string text =
        app.cell(kListPanes.right_body, app.column_titled(kListPanes.right_header, "Data"), row);
    return std::stoi(text.substr(text.find_last_not_of(' ') - 3), nullptr, 16);
}

int cursor_sample(App& app)
{
    const Rect visible = app.visible_cells(kListPanes.left_body);
    for (int row = visible.top; row <= visible.bottom; ++row) {
        if (app.cell_selected(kListPanes.left_body, 1, row))
            return sample_in(app, row);
    }
    return -1;
}

void open_trace(App& app, const std::string& name, const TestTrace& trace)
{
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

/// Catches writes of the numbers from 0 on, the first of them the trigger.
void acquire_counting_trace(App& app)
{
    std::vector<sim::BusCycle> cycles;
    for (int number = 0; number < kSamples; ++number)
        cycles.push_back(sim::write_cycle(4 * number, number));
    app.tracer().script(cycles);
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
}

void expect_cursor(App& app, int sample)
{
    app.wait_until([&] { return cursor_sample(app) == sample; }, fmt::format("the cursor on {:#x}", sample));
}

/// The same trace from a file, which the program searches, and on the tracer, which searches for itself.
struct SearchIn : testing::TestWithParam<std::string> {
    App app{{.board = GetParam() == "tracer" ? "vme" : "", .options = {.depth = kSamples}}};

    void SetUp() override
    {
        if (GetParam() == "tracer")
            acquire_counting_trace(app);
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
    for (const int sample : {0x80, 0x180, 0x280, 0x380}) {
        app.press("F3");
        expect_cursor(app, sample);
    }
    app.press("F3");
    app.wait_for_dialog("Continue search from start of buffer?");
    app.click("Yes");
    expect_cursor(app, 0x80);
    app.press("F4");
    app.wait_for_dialog("Continue search from end of buffer?");
    app.click("Yes");
    expect_cursor(app, 0x380);
    app.press("F4");
    expect_cursor(app, 0x280);

    // Near matches are found among the loaded rows, and none is skipped where those run out.
    set_data_pattern(app, kSearchRow, "xxxxxxx0");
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
    app.click("No");
    expect_cursor(app, 5);
    EXPECT_FALSE(app.menu_entry({"Search", "Search"}).checked);

    app.choose({"Search", "Search"});
    app.wait_for_dialog("No sample matches");
    app.press("Return");
    expect_cursor(app, 5);
    EXPECT_TRUE(app.menu_entry({"Search", "Search"}).checked);

    set_data_pattern(app, kExtractRow, "12345678");
    app.choose({"Search", "Extract"});
    app.click("OK");
    expect_cursor(app, 5);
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
    EXPECT_EQ(sample_in(app, 2), 0x17);
    set_data_pattern(app, kSearchRow, "xxxxx3xx");
    app.press("F3");
    expect_cursor(app, 0x307);
    app.press("F3");
    expect_cursor(app, 0x317);
    app.picture("extract");
    EXPECT_FALSE(app.menu_entry({"Search", "Previous Match"}).enabled);

    app.choose({"Search", "Edit Pattern"});
    app.close_window();
    app.choose({"Search", "Extract"});
    app.wait_until([&] { return sample_in(app, 2) == sample_in(app, 1) + 1; }, "all samples");
    expect_cursor(app, 0x317);
    app.choose({"Search", "Edit Pattern"});
    EXPECT_THAT(app.row(kSearchPanes.right_body, kExtractRow), Contains("xxxxxxx7"));
}

INSTANTIATE_TEST_SUITE_P(Sources, SearchIn, testing::Values("file", "tracer"));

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
    app.pick(1, "BERR*", "Ctrl");
    app.picture("insert-signal");
    app.click("OK");
    const Words after = app.row(kSearchPanes.right_header, 1);
    EXPECT_THAT(Words(after.begin(), after.begin() + 4),
                ElementsAre(before[0], "BERR*", "DTACK*", before[1]));
}

TEST(EdgeSearch, StopsAtTheChosenKindOfEdge)
{
    constexpr int kTrigger = 100;
    constexpr int kSampleBar = 3;
    const ModelRecord model = test_model(ModelId::Vme);
    TestTrace trace = counting_vme_trace(0, 20'000, kTrigger);
    trace.sampling = kSamplingTiming;
    for (int sample = 0; sample < std::ssize(trace.samples); ++sample) {
        const bool asserted = (sample >= 110 && sample < 120) || (sample >= 9000 && sample < 15'000);
        set_field_value(*find_field(model, "AS*"), trace.samples[sample], !asserted);
    }
    App app;
    open_trace(app, "a.trc", trace);
    const Words names = app.column(kWavePanes.left_body, 1);
    const auto strobe =
        std::ranges::find_if(names, [](const std::string& name) { return name.starts_with("AS*"); });
    app.click_cell(kWavePanes.left_body, 1, static_cast<int>(strobe - names.begin()) + 1);
    const auto step = [&](const std::string& key, int sample) {
        app.press(key);
        app.wait_until([&] { return app.scroll_value(kSampleBar) == sample; },
                       fmt::format("X on {}", sample));
    };
    step("F4", 110);
    step("F4", 120);
    step("F4", 9000);
    step("F3", 119);

    app.choose({"Search", "Edge Option", "Rising Edge"});
    step("F4", 120);
    step("F4", 15'000);
    app.press("F4");
    app.wait_for_dialog("edge");
    step("Return", 15'000);
}

TEST(TraceCompare, TilesTwoListsOnTheirTriggers)
{
    constexpr int kReferenceButton = 3;
    constexpr int kOtherButton = 4;
    App app;
    open_trace(app, "a.trc", counting_vme_trace(0, 900, 500));
    app.files().write("b.trc", trace_file_bytes({.trigger = 300,
                                                 .sampling = kSamplingTiming,
                                                 .samples = counting_vme_trace(0, 900, 300).samples}));
    app.press("Ctrl+PgUp");
    app.choose({"File", "Trace Compare"});
    app.click_item(kReferenceButton);
    app.choose_file("a.trc");
    app.click("Compare");
    app.wait_for_dialog("No valid file to compare!");
    app.click("OK");

    app.choose({"File", "Trace Compare"});
    EXPECT_EQ(app.text(kReferenceButton), "a.trc");
    app.click_item(kOtherButton);
    app.choose_file("b.trc");
    app.click("Compare");
    app.wait_for_dialog("Comparing the traces!");
    app.picture("compare");
    app.click("OK");
    EXPECT_THAT(app.windows(), ElementsAre(HasSubstr("b.trc"), HasSubstr("a.trc")));
    expect_cursor(app, 300);
    app.activate("a.trc");
    expect_cursor(app, 500);

    app.choose({"File", "Compare Again"});
    app.wait_for_dialog("Comparing the traces!");
    EXPECT_EQ(app.windows().size(), 2u);
}

TEST(Count, CountsTheLinesAskedForWithinTheTrace)
{
    enum { FirstLine = 4, LastLine = 5, BytesMoved = 10 };
    App app({.board = "vme", .options = {.depth = kSamples}});
    acquire_counting_trace(app);
    app.press("Down", 24);
    app.choose({"Count"});
    EXPECT_EQ(app.text(FirstLine), "24");
    app.press("Return");
    app.wait_until([&] { return app.text(BytesMoved) == "4000"; });

    app.fill(FirstLine, "9");
    app.fill(LastLine, "-50");
    app.click("Count");
    app.wait_until([&] { return app.text(BytesMoved) == "40"; });
    EXPECT_EQ(app.text(FirstLine), "0");
    EXPECT_EQ(app.text(LastLine), "9");

    app.tracer().with([](sim::Tracer& tracer) { tracer.faults.count_limit = 5; });
    app.click("Count");
    app.wait_until([&] { return app.text(LastLine) == "4"; });
    app.picture("count");
    app.press("Esc");

    open_trace(app, "a.trc", counting_vme_trace(0, 10, 0));
    EXPECT_FALSE(app.menu_entry({"Count"}).enabled);
}

TEST(Count, PciAnalyzerAlsoSharesOutTheBusCycles)
{
    constexpr int kEfficiency = 22;
    App app({.board = "pci", .options = {.depth = kSamples}});
    app.press("F5");
    app.wait_for_window("Trace on Tracer");
    app.choose({"Count"});
    app.click("Count");
    app.wait_until([&] { return app.text(kEfficiency).ends_with('%'); });
    EXPECT_THAT(app.text(kEfficiency), Not(" 0.00%"));
    app.picture("count-pci");
}

} // namespace
} // namespace tracova
