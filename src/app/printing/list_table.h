#pragma once

// A range of a state list as a table of text, for the printer and for the text dump.

#include "display/trace_view.h"
#include "records/display_data.h"
#include "records/result.h"

#include <functional>
#include <memory>
#include <span>

namespace tracova {

/// A record on the same trace, shown in the same way, to load samples into without disturbing the window.
std::unique_ptr<WindowHub> copy_for_output(const WindowHub& hub);

struct TableColumn {
    IndexNode node;
    std::string title;
    std::size_t cell_width = 0; ///< Enough for every sample of the trace.

    /// With the blank that follows it.
    std::size_t width() const { return std::max(title.size(), cell_width) + 1; }
};

/// The texts of one sample, one for each column.
using TableRow = std::vector<std::string>;

/// The columns of both panes. Loads a sample to learn their widths.
Result<std::vector<TableColumn>> table_columns(WindowHub& hub);

/// Loads a range `block` samples at a time and hands each row to `take`, until that fails. Shows the
/// progress under `activity`, where the user can cancel. A range may run past the end of the trace.
Msg for_each_row(WindowHub& hub, std::span<const TableColumn> columns, SampleRange range, int block,
                 std::string_view activity, const std::function<Msg(TableRow)>& take);

/// The titles, each filling its column.
std::string title_line(std::span<const TableColumn> columns);

/// The cells under their titles, with nothing behind the last.
std::string row_line(std::span<const TableColumn> columns, std::span<const std::string> cells);

} // namespace tracova
