/*
 * Drives grids with keys and clicks and compares the selected cells with a drawing of them. For
 * each case a window is opened, take passes the steps to do_scroll, and highlights reads the
 * selection flags back from the lists. The cursor carries over from step to step, so the order
 * within a case matters, while cases do not affect each other. Further tests cover switching
 * windows, scrolling and the trace bar.
 */
#include "grid/grid.h"

#include "grid/panes.h"
#include "platform/toolkit/items.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "support/running_toolkit.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

using enum GridAction;

/// A key, or a click on a cell of a pane.
struct Step {
    // Not explicit, so that a bare key such as Down can stand in a list of steps. Without a cell,
    // take sends it to the pane that holds the cursor.
    Step(GridAction key) : action(key) {}
    Step(GridAction click, int clicked_pane, int column, int row = 1)
        : action(click), pane(clicked_pane), cell(Cell{column, row})
    {
    }

    GridAction action;
    int pane = 0;
    std::optional<Cell> cell;
};

struct Case {
    std::vector<Step> steps;
    /// The header and then each row; '#' is a selected cell and '|' the border between the sides.
    std::string expected;
};

/// A window whose sides have three columns each and `rows` rows, the spare ones included.
class Navigation : public ::testing::Test {
protected:
    // The lists must exist and have their size before init_scroll sets up the cursor and
    // selection. The tests read the returned grid's state after later steps, so it has to follow
    // the window.
    Grid open(WindowKind kind, int rows)
    {
        auto hub = windowhub_create();
        hub->kind = kind;
        const Grid grid = *grid_of(create_document(DialogId{2002}, std::move(hub)));
        for (const Side side : kBothSides) {
            for (const int pane : {grid.panes.header(side), grid.panes.body(side)}) {
                // Pane 0 means that this kind of window has no such pane.
                if (pane == 0)
                    continue;
                DLG_AddItem(grid.window, pane, {.kind = ItemKind::List}, Rect::sized(0, 0, 300, 200));
                LST_Resize(grid.list(pane), kind == WindowKind::Waveform ? 1 : 3,
                           grid.panes.is_body(pane) ? rows : 1);
            }
        }
        init_scroll(grid.window, true, false);
        return grid;
    }

    static void take(const Grid& grid, const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            do_scroll(grid.window, step.cell ? step.pane : grid.state.cursor.pane, step.cell, step.action);
    }

    static std::string highlights(const Grid& grid)
    {
        std::string text;
        // Row 0 stands for the header and is left out where there is none; body rows count from 1.
        for (int row = grid.panes.left_header ? 0 : 1; row < grid.state.row_bound; ++row) {
            text += text.empty() ? "" : " ";
            for (const Side side : kBothSides) {
                const List& list = row == 0 ? grid.header(side) : grid.body(side);
                text += side == Side::Right && LST_Columns(list) > 0 ? "|" : "";
                for (int column = 1; column <= LST_Columns(list); ++column)
                    text += LST_GetFlags(list, {column, std::max(row, 1)}) & kCellSelected ? '#' : '.';
            }
        }
        return text;
    }

    void check(WindowKind kind, int rows, std::initializer_list<Case> cases)
    {
        int number = 0;
        for (const auto& [steps, expected] : cases) {
            const Grid grid = open(kind, rows);
            take(grid, steps);
            EXPECT_EQ(highlights(grid), expected) << "case " << ++number;
        }
    }

    RunningToolkit toolkit;
};

TEST_F(Navigation, SetupTable)
{
    // Column 1 on the left selects whole rows and the header whole columns, so the first header
    // cell selects everything. Row 3 and column 3 are spare, and End and LastCell stop before
    // them.
    const auto [left_header, right_header, left_body, right_body] = kSetupPanes;
    // The cursor starts in column 2 of row 1. Right, Right, Down takes it over column 3 to column
    // 1 of the right side and then to row 2, the third group of the drawing.
    check(WindowKind::Setup, 3,
          {
              {{}, "...|... .#.|... ...|... ...|..."},
              {{Right, Right, Down}, "...|... ...|... ...|#.. ...|..."},
              {{End, ExtendUp}, "...|.#. ...|.#. ...|.#. ...|.#."},
              {{LastCell}, "...|... ...|... ...|.#. ...|..."},
              {{Left, ExtendDown}, "...|... ###|### ###|### ...|..."},
              {{Up, ExtendRight, ExtendRight}, ".##|#.. .##|#.. .##|#.. .##|#.."},
              {{{Click, right_header, 2}, ExtendHome}, ".##|##. .##|##. .##|##. .##|##."},
              {{{Click, left_header, 1}, ExtendHome}, "###|### ###|### ###|### ###|###"},
              {{{Click, left_header, 1}, ExtendRight}, ".#.|... .#.|... .#.|... .#.|..."},
              {{Up, {ToggleClick, left_header, 2}}, ".#.|... .#.|... .#.|... .#.|..."},
              {{Up, {ToggleClick, right_header, 1}, {ToggleClick, left_header, 2}},
               "...|#.. ...|#.. ...|#.. ...|#.."},
              {{Left, {ToggleClick, left_body, 1, 3}}, "...|... ###|### ...|... ###|###"},
              {{Left, {ToggleClick, right_body, 1, 2}}, "...|... ...|... ...|#.. ...|..."},
          });
}

TEST_F(Navigation, SearchPatternHasTwoRows)
{
    // Two Downs and a PageUp end on row 2, a click on row 3 leaves the starting cell selected, and
    // a column selected from the header stops at row 2.
    check(WindowKind::SearchPattern, 3,
          {
              {{Down, Down, PageUp}, "...|... ...|... .#.|... ...|..."},
              {{{Click, kSearchPanes.right_body, 1, 3}}, "...|... .#.|... ...|... ...|..."},
              {{Up}, ".#.|... .#.|... .#.|... ...|..."},
          });
}

TEST_F(Navigation, StateListSelectsColumnsInItsHeaderAndOneRow)
{
    // Columns are marked only in the header and a row across both sides. In the fourth case the
    // clicks on row 3 and on header column 1 both leave the starting selection, column 2 and row
    // 1.
    const auto [left_header, right_header, left_body, right_body] = kListPanes;
    check(WindowKind::List, 3,
          {
              {{Down, ExtendLeft}, ".#.|... ...|... ###|### ...|..."},
              {{ExtendEnd}, ".##|### ###|### ...|... ...|..."},
              {{{Click, right_body, 2, 2}}, "...|.#. ...|... ###|### ...|..."},
              {{{Click, right_body, 2, 3}, {Click, left_header, 1}}, ".#.|... ###|### ...|... ...|..."},
              {{{ToggleClick, right_header, 1}}, ".#.|#.. ###|### ...|... ...|..."},
          });
}

TEST_F(Navigation, WaveformNames)
{
    // With one column and no header, each character is a row. End stops at row 5, and Down still
    // reaches the spare row 6. Extending counts from the first click, so 2, 3 and 5 select rows 2
    // to 5.
    const int names = kWavePanes.left_body;
    check(WindowKind::Waveform, 6,
          {
              {{End}, ". . . . # ."},
              {{End, Down, Down}, ". . . . . #"},
              {{{Click, names, 1, 2}, {ExtendClick, names, 1, 3}, {ExtendClick, names, 1, 5}}, ". # # # # ."},
              {{{ToggleClick, names, 1, 3}}, "# . # . . ."},
              {{{ToggleClick, names, 1, 1}}, "# . . . . ."},
          });
}

TEST_F(Navigation, EachWindowGetsItsOwnSelectionBackInFront)
{
    const Grid list = open(WindowKind::List, 3);
    take(list, {Down, ExtendRight});
    // Only the highlights go. The selection, row 2 with columns 2 and 3, must return below
    // although another window was used in between.
    activate_grid(list.window, false);
    EXPECT_EQ(highlights(list), "...|... ...|... ...|... ...|...");

    take(open(WindowKind::List, 2), {End});
    activate_grid(list.window, true);
    EXPECT_EQ(highlights(list), ".##|... ...|... ###|### ...|...");
}

TEST_F(Navigation, TheCursorIsKeptInView)
{
    const Grid grid = open(WindowKind::Setup, 30);
    LST_Resize(grid.header(Side::Right), 12, 1);
    LST_Resize(grid.body(Side::Right), 12, 30);
    const int page = rows_that_fit(grid.window, grid.panes.left_body) - 1;

    // The first PageDown moves the cursor within the rows in view; only the second one scrolls.
    take(grid, {PageDown});
    EXPECT_EQ(grid.state.left.visible.top, 1);
    take(grid, {PageDown});
    EXPECT_GE(grid.state.left.visible.top, page);
    EXPECT_EQ(grid.state.cursor.row, grid.state.left.visible.bottom - 1);
    take(grid, {LastCell});
    // The right and bottom bounds are exclusive, so 12 and 30 mean that column 11 and row 29 are
    // the last in view and the spare ones stay out of it.
    EXPECT_EQ(grid.state.right.visible.right, 12);
    // The header must scroll sideways together with the body, or its titles would stand over the
    // wrong columns.
    EXPECT_EQ(LST_VisibleCells(grid.header(Side::Right)).left, grid.state.right.visible.left);
    EXPECT_EQ(grid.state.right.visible.bottom, 30);
}

TEST(TraceBar, ShiftsSampleNumbersIntoFifteenBits)
{
    // 32,767 is the largest number of fifteen bits. 100,000 halved is 50,000, still too large, and
    // halved again is 25,000, hence a shift of 2.
    for (const auto& [total, shift] : {std::pair{32'767U, 0}, {32'768U, 1}, {100'000U, 2}})
        EXPECT_EQ(trace_bar_shift({.total = total}), shift);
}

} // namespace
} // namespace tracova
