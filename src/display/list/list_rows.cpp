/*
 * Turns loaded samples into list rows and answers which row shows which sample. GridState's
 * sample_rows holds a sample number and a search mark for each row and must change together with
 * the lists of both panes, which is why rows are added and removed only through insert_rows and
 * delete_rows once listheader_decode has set up the columns. The lists have one spare row and
 * column beyond the data. Samples rise from row to row, and the lookups by binary search depend on
 * that.
 */
#include "display/list/list_rows.h"

#include "display/list/list_text.h"
#include "display/trace_view.h"
#include "grid/panes.h"
#include "grid/visibility.h"
#include "records/search_state.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr int kSpareColumnCharacters = 2;

/// Columns only grow, since rows from earlier loads may be wider than the latest ones.
void widen_column(const Grid& grid, Side side, int column, int characters)
{
    const int width = characters * LST_TextWidth(grid.body(side), "W");
    if (width <= LST_ColumnWidth(grid.header(side), column))
        return;
    LST_SetColumnWidth(grid.header(side), column, width);
    LST_SetColumnWidth(grid.body(side), column, width);
}

RowMark row_mark(const SearchState* search, bool matches)
{
    // The order matters: a miss stays NoMatch even in an extract, while a match in an extract is
    // Extracted, the mark that find_nextmatch then looks for.
    if (search && search->search_on && !matches)
        return RowMark::NoMatch;
    if (search && search->extract_on)
        return RowMark::Extracted;
    return search && search->search_on ? RowMark::Match : RowMark::Plain;
}

std::vector<SampleRow> loaded_rows(const WindowHub& hub, const ListColumn& matches)
{
    const std::uint32_t reference = reference_sample(*hub.trace);
    std::vector<SampleRow> rows;
    for (const std::int32_t line : hub.data->line_numbers) {
        // Lines before the trigger are negative and rely on unsigned wrap-around: reference 1000
        // and line -20 give 980. The size of the rows so far is the index of this sample's match
        // value.
        rows.push_back({.sample = reference + static_cast<std::uint32_t>(line),
                        .mark = row_mark(hub.search.get(), matches.values[rows.size()] != 0)});
    }
    return rows;
}

void delete_rows(const Grid& grid, int first, int last)
{
    if (first > last)
        return;
    for (const Side side : kBothSides)
        LST_DeleteRows(grid.body(side), first, last - first + 1);
    std::vector<SampleRow>& rows = grid.state.sample_rows;
    // Rows count from 1 and `last` is included: rows 3 to 5 are the elements 2 to 4.
    rows.erase(rows.begin() + first - 1, rows.begin() + last);
}

void insert_rows(const Grid& grid, int after, std::span<const SampleRow> rows)
{
    // `after` is the row to insert behind, 0 for the front. The cell texts come from the loaded
    // data, so `rows` must describe that same load.
    grid.state.sample_rows.insert(grid.state.sample_rows.begin() + after, rows.begin(), rows.end());
    for (const Side side : kBothSides) {
        List& body = grid.body(side);
        LST_AddRows(body, after, static_cast<int>(rows.size()));
        int column = 0;
        for (const IndexNode node : indexlist_side(grid.hub.data->list_columns, side)) {
            const ColumnText text = column_decode(grid.hub, node);
            widen_column(grid, side, ++column, text.width);
            for (std::size_t i = 0; i < text.cells.size(); ++i)
                LST_SetText(body, {column, after + static_cast<int>(i) + 1}, text.cells[i]);
        }
    }
}

} // namespace

Msg listheader_decode(const Grid& grid)
{
    Msg result = Msg::None;
    grid.state.sample_rows.clear();
    for (const Side side : kBothSides) {
        const auto nodes = indexlist_side(grid.hub.data->list_columns, side);
        const int spare = static_cast<int>(nodes.size()) + 1;
        for (List* list : {&grid.header(side), &grid.body(side)}) {
            LST_Resize(*list, 0, 0);
            LST_Resize(*list, spare, 1);
            // widen_column never narrows, so widths must start from 1 here or those of the former
            // columns would remain.
            for (int column = 1; column <= spare; ++column)
                LST_SetColumnWidth(*list, column, 1);
        }
        int column = 0;
        for (const IndexNode node : nodes) {
            const Result<std::string> title = list_column_title(*grid.hub.trace->model, node.code);
            const std::string text = title ? *title : "";
            // A column without a title is left blank and the rest are still built; the last error
            // is the one returned.
            result = title ? result : title.error();
            LST_SetText(grid.header(side), {++column, 1}, text);
            widen_column(grid, side, column, static_cast<int>(text.size()) + 1);
        }
        widen_column(grid, side, spare, kSpareColumnCharacters);
    }
    return result;
}

Msg listcolumn_decode(const Grid& grid, RowUpdate update)
{
    // The match values are needed even when no search is on, as loaded_rows reads them for each
    // row.
    const ListColumn* matches = find_column(*grid.hub.data, "search");
    if (!matches)
        return Msg::NoSearchField;
    const std::vector<SampleRow> rows = loaded_rows(grid.hub, *matches);
    const Rect visible = grid.state.left.visible;
    const int last = last_sample_row(grid.state);

    int top = 1;
    if (update == RowUpdate::Replace) {
        delete_rows(grid, 1, last);
        insert_rows(grid, 0, rows);
        grid.state.cursor_offset = 0;
    } else if (update == RowUpdate::Append) {
        // What was the top row of the view becomes row 1, so `top` can stay 1.
        delete_rows(grid, 1, visible.top - 1);
        insert_rows(grid, last_sample_row(grid.state), rows);
    } else {
        // From `known` on, the loaded samples overlap the rows shown. If row 1 holds sample 30 and
        // 0 to 99 are loaded, 30 rows are new and up to 70 old ones are replaced, and the view's
        // top moves down by 30.
        const auto known =
            std::ranges::lower_bound(rows, find_abssampno(grid.hub, 1), {}, &SampleRow::sample);
        // The rows below the view go first, while their numbers still hold.
        delete_rows(grid, visible.bottom + 1, last);
        delete_rows(grid, 1, std::min(static_cast<int>(rows.end() - known), last_sample_row(grid.state)));
        insert_rows(grid, 0, rows);
        top = visible.top + static_cast<int>(known - rows.begin());
    }
    scroll_rows(grid, top);
    return Msg::None;
}

int last_sample_row(const GridState& state)
{
    return static_cast<int>(state.sample_rows.size());
}

SampleNo find_abssampno(const WindowHub& hub, int row)
{
    if (row < 1 || row > last_sample_row(*hub.grid))
        return trace_samples(*hub.trace).end;
    return hub.grid->sample_rows[static_cast<std::size_t>(row) - 1].sample;
}

void forget_search_marks(const Grid& grid)
{
    // Search mode must already be off: then this gives Extracted during an extract and Plain
    // otherwise.
    const RowMark unsearched = row_mark(grid.hub.search.get(), false);
    for (SampleRow& row : grid.state.sample_rows) {
        if (row.mark == RowMark::Match || row.mark == RowMark::NoMatch)
            row.mark = unsearched;
    }
    for (const Side side : kBothSides)
        LST_Invalidate(grid.body(side));
}

std::optional<int> find_position(const WindowHub& hub, SampleNo sample)
{
    const std::vector<SampleRow>& rows = hub.grid->sample_rows;
    // With samples 10, 14 and 20, sample 12 gives row 2, while 9 and 21 give nothing. An empty
    // list stops at the first test, before front() is used.
    const auto found = std::ranges::lower_bound(rows, sample, {}, &SampleRow::sample);
    if (found == rows.end() || sample < rows.front().sample)
        return std::nullopt;
    return static_cast<int>(found - rows.begin()) + 1;
}

std::optional<int> find_nextmatch(const WindowHub& hub, int row)
{
    if (!hub.search)
        return std::nullopt;
    const RowMark wanted = hub.search->extract_on ? RowMark::Extracted : RowMark::Match;
    const int step = hub.search->direction == SearchDirection::Forward ? 1 : -1;
    for (; row >= 1 && row <= last_sample_row(*hub.grid); row += step) {
        if (hub.grid->sample_rows[static_cast<std::size_t>(row) - 1].mark == wanted)
            return row;
    }
    return std::nullopt;
}

bool check_scrolloverflow(const WindowHub& hub, bool centred, int row)
{
    const Rect visible = hub.grid->left.visible;
    const SampleRange trace = trace_samples(*hub.trace);
    const int last = last_sample_row(*hub.grid);
    // The distance the view would move. With its bottom at 60 and a height of 20, centring row 95
    // gives 45; the bottom would be 105, too far for 100 rows unless the last is the trace's end.
    const int scroll = row + (centred ? visible.height() / 2 : visible.height()) - visible.bottom;
    if (scroll > 0)
        return visible.bottom + scroll > last && find_abssampno(hub, last) != trace.last();
    return visible.top + scroll < 1 && find_abssampno(hub, 1) != trace.first;
}

int get_marker(const WindowHub& hub)
{
    return cursor_row_of(*hub.grid);
}

void set_marker(Window& window, int row)
{
    const auto grid = grid_of(window);
    if (!grid)
        return;
    read_visible_cells(*grid);
    const int last = last_sample_row(grid->state);
    // Taking the maximum last gives row 1 for an empty list, where std::clamp would have crossed
    // bounds.
    const int target = std::max(std::min(row, last), 1);
    // The row below those that fit is the one that is cut off.
    const int in_view = rows_that_fit(window, grid->panes.left_body) + 1;
    // With 21 rows in view and 100 in all, row 50 gives rows 40 to 60, and row 95 gives 81 to 101,
    // where 101 is the spare row.
    const int bottom = std::min(target + in_view / 2, last + 1);
    scroll_rows_under_cursor(*grid, std::max(bottom - in_view + 1, 1));
    do_scroll(window, grid->panes.left_body, Cell{1, target}, GridAction::Click);
}

} // namespace tracova
