// Whatever the user does to a list or a waveform, it shows the samples of the file and nothing else.

#include "e2e/trace_windows.h"

#include <bit>
#include <map>
#include <random>

namespace tracova {
namespace {

constexpr std::uint32_t kFirst = 37;
constexpr std::uint32_t kCount = 40'000;
constexpr std::int32_t kTrigger = 900;
constexpr int kSteps = 200;

/// The level of AS*, which keeps to no period.
bool strobe(std::uint32_t sample)
{
    return std::popcount(sample) % 2 != 0;
}

TestTrace strobed_trace()
{
    constexpr int kStrobeBit = 88;
    TestTrace trace = counting_vme_trace(kFirst, kCount, kTrigger);
    for (std::uint32_t i = 0; i < kCount; ++i)
        set_sample_bit(trace.samples[i], kStrobeBit, strobe(kFirst + i));
    return trace;
}

class RandomBrowsing : public testing::TestWithParam<int> {
protected:
    int between(int low, int high)
    {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    }
    std::string one_of(const Words& words) { return words[random() % words.size()]; }

    Point inside(int item)
    {
        const Rect rect = app.rect(item);
        return {between(rect.left, rect.right), between(rect.top, rect.bottom)};
    }

    /// The steps that both windows know; `bar` is the one that stands for the trace.
    void browse(int pane, int bar)
    {
        const int choice = between(0, 9);
        if (choice == 0) {
            app.resize_window({between(300, 1200), between(150, 650)});
        } else if (choice == 1) {
            jump_to_line(app, std::to_string(between(-1000, kCount)));
        } else if (choice == 2) {
            app.click_at(inside(pane), one_of({"", "Shift", "Ctrl", "right"}));
        } else if (choice == 3 && app.visible(bar)) {
            app.drag(inside(bar), inside(bar));
        } else if (choice == 4) {
            app.press(one_of({"Ctrl+PgUp", "Ctrl+PgDown", "Ctrl+Home"}));
        } else {
            app.press(one_of({"Up", "Down", "Left", "Right", "PgUp", "PgDown", "Shift+Up", "Shift+Down"}),
                      between(1, 9));
        }
    }

    void answer_boxes()
    {
        while (!app.dialog().empty())
            app.press(one_of({"Return", "Esc"}));
    }

    void set_patterns()
    {
        constexpr int kDataColumn = 3;
        constexpr int kPatternBody = 4;
        app.choose({"Search", "Edit Pattern"});
        for (const auto& [row, pattern] : {std::pair{1, "xxxxxx50"}, {2, "xxxxxxx0"}}) {
            app.click_cell(kPatternBody, kDataColumn, row);
            app.type(pattern);
            app.press("Return");
        }
        app.activate("counting.trc");
    }

    /// The rows are consecutive samples, or every sixteenth in an extract.
    void check_rows()
    {
        const int step = app.tool("extract").checked ? 16 : 1;
        const std::vector<int> lines = lines_in_view(app);
        const Words cells = app.column(list_item::RightBody, 2);
        const int top = app.visible_cells(list_item::RightBody).top;
        ASSERT_FALSE(lines.empty());
        for (int i = 0; i < std::ssize(lines); ++i) {
            const int sample = kTrigger + lines[0] + i * step;
            ASSERT_EQ(kTrigger + lines[i], sample);
            ASSERT_EQ(sample % step, 0);
            ASSERT_EQ(cells.at(top + i - 1), fmt::format("{:08X}  {:08X}", 4 * sample, sample));
        }
        ASSERT_TRUE(cursor_line(app));
    }

    /// The values under the names, and the wave of AS* wherever it is wide enough to be probed.
    void check_waves()
    {
        constexpr int kStrobeRow = 4;
        app.press("Home");
        const std::uint32_t sample = cursor_sample(app);
        ASSERT_LT(sample - kFirst, kCount);
        ASSERT_EQ(app.cell(wave_item::Names, 1, 1), fmt::format("Address\n{:08X}", 4 * sample));
        // Only the address, the data and AS* change from sample to sample.
        for (const std::string& cell : app.column(wave_item::Names, 1)) {
            const std::size_t end_of_name = cell.find('\n');
            const std::string name = cell.substr(0, end_of_name);
            if (end_of_name == std::string::npos || name == "Address" || name == "Data" || name == "AS*")
                continue;
            const auto steady = steady_values.emplace(name, cell.substr(end_of_name + 1)).first;
            ASSERT_EQ(cell.substr(end_of_name + 1), steady->second) << name;
        }
        if (app.visible_cells(wave_item::Names).bottom <= kStrobeRow)
            return;
        ASSERT_EQ(app.cell(wave_item::Names, 1, kStrobeRow), fmt::format("AS*\n{:d}", strobe(sample)));
        if (scale < 100)
            return;

        // A click snaps to the nearest start of a sample; the level is read just right of the cursor line.
        const Rect waves = app.rect(wave_item::Waves);
        const int pixels = scale / 20;
        const int x = waves.left + 2 + between(0, (waves.width() - 10) / pixels - 1) * pixels;
        app.click_at({x, waves.top + 1});
        const int row_height = 32;
        const int high = waves.top + 2 + (kStrobeRow - 1) * row_height + row_height / 5;
        ASSERT_EQ(app.pixel({x + 2, high}) == kDarkBlue, strobe(cursor_sample(app)));
    }

    /// Stays on the scales that give a sample a whole number of pixels, and those a little below.
    void zoom(bool in)
    {
        if (scale == (in ? 800 : 25))
            return;
        scale = in ? 2 * scale : scale / 2;
        app.press(in ? "Shift+Z" : "Z");
    }

    int scale = 100;
    std::map<std::string, std::string> steady_values;
    App app;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomBrowsing, StateList)
{
    open_state_list(app, strobed_trace());
    set_patterns();
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const int choice = between(0, 19);
        if (choice == 0)
            app.click_tool("extract");
        else if (choice < 4)
            app.press(one_of({"F3", "F4"}));
        else
            browse(list_item::RightBody, list_item::VerticalBar);
        answer_boxes();
        check_rows();
    }
}

TEST_P(RandomBrowsing, Waveform)
{
    open_waveform(app, strobed_trace());
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const int choice = between(0, 9);
        if (choice == 0)
            app.click_tool(one_of({"marker-y", "marker-z"}));
        else if (choice == 1)
            zoom(between(0, 1) == 0);
        else if (choice == 2)
            app.press(one_of({"F3", "F4"}));
        else
            browse(wave_item::Waves, wave_item::SampleBar);
        answer_boxes();
        check_waves();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomBrowsing, testing::Values(1, 2));

} // namespace
} // namespace tracova
