/*
 * Turns the samples of a state list into rows of text cells and pads them into lines. Output works
 * on a separate record from `copy_for_output`: `table_columns` settles the columns and their
 * widths on it, then `for_each_row` loads the range into it block by block and hands out the rows.
 * `title_line` and `row_line` take their padding from the same columns, which is what makes titles
 * and cells line up.
 */
#include "app/printing/list_table.h"

#include "display/list/list_text.h"
#include "records/search_state.h"
#include "shell/dialogs/progress.h"
#include "tracedata/display_builder.h"
#include "tracedata/loading.h"

#include <algorithm>

namespace tracova {
namespace {

/// A column of value names is only as wide as those among the loaded samples; this is how wide it can get.
std::size_t widest_name(const WindowHub& hub, IndexNode node)
{
    const FieldDef* field = is_field_code(node.code) ? field_at(*hub.trace->model, node.code) : nullptr;
    if (!field || field->values.empty())
        return 0;
    const bool decoded = node.attribute & kAttributeDecoded && hub.options && hub.options->decoding;
    // Names of a hex or binary field count only when both the column and the window's options ask
    // for decoding; those of other fields count regardless. The result 0 leaves the width to the
    // loaded sample.
    if (!decoded && field->flags & (kFieldHex | kFieldBinary))
        return 0;

    // Values without a name still need room for their digits: 10 bits take (10 + 3) / 4 = 3
    // characters in hex, and 10 otherwise.
    std::size_t widest = field->flags & kFieldHex ? (field->bits.size() + 3) / 4 : field->bits.size();
    for (const ValueName& value : field->values)
        widest = std::max(widest, value.name.size());
    return widest;
}

/// Hands over the loaded rows that lie in `rest`, and moves its start behind them.
Msg take_loaded_rows(const WindowHub& hub, std::span<const TableColumn> columns, SampleRange& rest,
                     const std::function<Msg(TableRow)>& take)
{
    std::vector<ColumnText> texts;
    for (const TableColumn& column : columns)
        texts.push_back(column_decode(hub, column.node));

    for (std::size_t i = 0; i < hub.data->line_numbers.size(); ++i) {
        const SampleNo sample =
            reference_sample(*hub.trace) + static_cast<std::uint32_t>(hub.data->line_numbers[i]);
        if (!rest.contains(sample))
            continue;
        TableRow row;
        // A column without cells still adds an empty string, so that a row has one cell for each
        // column. The texts can be moved out because each index is visited once.
        for (ColumnText& text : texts)
            row.push_back(text.cells.empty() ? std::string() : std::move(text.cells[i]));
        if (const Msg result = take(std::move(row)); result != Msg::None)
            return result;
        // Moves on only after `take` has accepted the row, so after a failure `rest` still starts
        // at the refused sample.
        rest.first = sample + 1;
    }
    return Msg::None;
}

} // namespace

std::unique_ptr<WindowHub> copy_for_output(const WindowHub& hub)
{
    std::unique_ptr<WindowHub> copy = windowhub_create();
    copy->kind = hub.kind;
    *copy->trace = *hub.trace;
    display_data_of(*copy).list_columns = hub.data->list_columns;
    copy->data->wave_rows = hub.data->wave_rows;
    if (hub.options)
        copy->options = std::make_unique<DisplayOptions>(*hub.options);
    // Of the search state, just the active extraction of a list goes along; everything else in it
    // keeps its defaults.
    if (hub.search && hub.kind == WindowKind::List && hub.search->extract_on)
        copy->search = std::make_unique<SearchState>(
            SearchState{.extract_pattern = hub.search->extract_pattern, .extract_on = true});
    return copy;
}

Result<std::vector<TableColumn>> table_columns(WindowHub& hub)
{
    if (const Msg result = load_trace_data(hub, 1, 0); result != Msg::None)
        return result;

    std::vector<TableColumn> columns;
    for (const IndexNode node : hub.data->list_columns) {
        const Result<std::string> title =
            node.code < kCodePaneEnd ? list_column_title(*hub.trace->model, node.code) : Msg::BadField;
        if (!title)
            continue;
        // A decoded width of 9 gives 8 here, and `TableColumn::width` adds one again for the
        // blank. The maximum keeps a width of 0 from becoming -1, which would turn into a huge
        // unsigned number.
        const std::size_t loaded_width = std::max(column_decode(hub, node).width - 1, 0);
        columns.push_back({node, *title, std::max(loaded_width, widest_name(hub, node))});
    }
    return columns;
}

Msg for_each_row(WindowHub& hub, std::span<const TableColumn> columns, SampleRange range, int block,
                 std::string_view activity, const std::function<Msg(TableRow)>& take)
{
    const ProgressScope progress;
    const SampleRange source = trace_samples(*hub.trace);
    if (range.first >= source.end || range.end <= source.first)
        return Msg::BeyondTrace;

    range.end = std::min(range.end, source.end);
    for (SampleRange rest = range; rest.size() > 0;) {
        // In a range from 200 to 600, reaching 300 shows (300 - 200) * 100 / 400 = 25 percent. An
        // empty range never gets into the loop, so the divisor is not zero.
        if (percentbar_adjust(activity, static_cast<int>((rest.first - range.first) * 100 / range.size()),
                              true))
            return Msg::UserCancelled;
        const SampleNo first = rest.first;
        Msg result = load_trace_data(hub, block, static_cast<std::uint32_t>(first));
        if (result == Msg::None)
            result = take_loaded_rows(hub, columns, rest, take);
        // An extraction that finds nothing more falls back on a sample that has been taken already.
        if (result != Msg::None || rest.first == first)
            return result;
    }
    return Msg::None;
}

std::string title_line(std::span<const TableColumn> columns)
{
    std::string line;
    // The number of blanks cannot go below 1, as `width()` is always more than the length of the
    // title.
    for (const TableColumn& column : columns)
        line += column.title + std::string(column.width() - column.title.size(), ' ');
    return line;
}

std::string row_line(std::span<const TableColumn> columns, std::span<const std::string> cells)
{
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool last = i + 1 == columns.size();
        line += cells[i];
        const std::size_t width = last ? columns[i].cell_width : columns[i].width();
        // A cell that is too long pushes the following ones to the right but keeps one blank: in a
        // width of 6, 4 characters are followed by 2 blanks and 8 characters by 1. The last cell
        // is filled up to `cell_width` and gets no separating blank.
        line.append(std::max(width, cells[i].size() + (last ? 0 : 1)) - cells[i].size(), ' ');
    }
    return line;
}

} // namespace tracova
