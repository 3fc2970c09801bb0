// The two kinds of window that print as lines of text.

#include "app/printing/list_table.h"
#include "app/printing/page.h"
#include "app/printing/print_pages.h"

#include <utility>

namespace tracova {
namespace {

constexpr int kListPoints = 8;
constexpr int kConsolePoints = 10;
/// Below the column titles and a blank line.
constexpr int kFirstRowLine = kFirstBodyLine + 2;

/// The columns that share a sheet.
struct PageGroup {
    // Index into the columns of the whole table, and equally into the cells of a row.
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A column that is wider than the paper gets a sheet of its own, and is cut at the edge.
std::vector<PageGroup> group_columns(std::span<const TableColumn> columns, std::size_t room)
{
    std::vector<PageGroup> groups;
    std::size_t used = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // With room for 10, widths of 6, 3 and 4 make two groups, 6 + 3 and 4. The widths include
        // the blank behind each column. Testing for no groups opens one for the first column,
        // which `back()` below depends on.
        if (groups.empty() || used + columns[i].width() > room) {
            groups.push_back({i});
            used = 0;
        }
        ++groups.back().count;
        used += columns[i].width();
    }
    return groups;
}

// Repeats the same rows on one sheet for each group, under the titles of that group's columns. The
// caller must pass at most `lines_per_page` rows, as no page is broken here.
void print_list_page(const PrintJob& job, std::int64_t number, std::span<const TableColumn> columns,
                     std::span<const TableRow> rows)
{
    const std::vector<PageGroup> groups = group_columns(columns, job.columns());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        print_page_frame(job, number, g, groups.size());
        const auto [first, count] = groups[g];
        job.printer.text({job.body.left, job.line_top(kFirstBodyLine)},
                         title_line(columns.subspan(first, count)));
        int line = kFirstRowLine;
        for (const TableRow& row : rows)
            job.printer.text({job.body.left, job.line_top(line++)},
                             row_line(columns.subspan(first, count), std::span(row).subspan(first, count)));
    }
}

} // namespace

Msg print_list_window(Printer& printer, const WindowHub& hub, std::string_view title, SampleRange range)
{
    const Result<PrintJob> job = print_page_setup(printer, title, kListPoints);
    if (!job)
        return job.error();
    const std::unique_ptr<WindowHub> copy = copy_for_output(hub);
    const Result<std::vector<TableColumn>> columns = table_columns(*copy);
    if (!columns)
        return columns.error();

    std::vector<TableRow> rows;
    std::int64_t pages = 0;
    // The exchange empties `rows` for the next page, while the old rows live on until this one is
    // printed.
    const auto print_page = [&] { print_list_page(*job, ++pages, *columns, std::exchange(rows, {})); };
    // Loads about two pages of samples at a time. Page breaks depend on the number of rows
    // collected, not on where a block ends.
    const Msg result =
        for_each_row(*copy, *columns, range, 2 * job->lines_per_page, kPrintingActivity, [&](TableRow row) {
            rows.push_back(std::move(row));
            if (std::ssize(rows) == job->lines_per_page)
                print_page();
            return Msg::None;
        });
    // Prints the rows that did not fill a page, also when the loop stopped early. If no page has
    // come out yet, one is printed even without rows, with just the frame and the titles.
    if (!rows.empty() || pages == 0)
        print_page();
    return result;
}

Msg lowprintdrive(Printer& printer, const ConsoleRecord& console, std::string_view title, ConsoleRange range)
{
    const Result<PrintJob> job = print_page_setup(printer, title, kConsolePoints);
    if (!job)
        return job.error();

    for (int line = range.from.line; line <= range.to.line; ++line) {
        const int page = (line - range.from.line) / job->lines_per_page;
        const int place = (line - range.from.line) % job->lines_per_page;
        if (place == 0)
            print_page_frame(*job, page + 1);
        // `to.column` itself is not printed, and lines between the first and the last are taken
        // from column 0 to `kConsoleColumns`. A first line that starts further right keeps its
        // position on paper. If the end lies before the start on a single line, the length becomes
        // 0.
        const int first = line == range.from.line ? range.from.column : 0;
        const int end = line == range.to.line ? range.to.column : kConsoleColumns;
        printer.text({job->body.left + first * job->font.char_width, job->line_top(kFirstBodyLine + place)},
                     console_line(console, line).substr(first, std::max(end - first, 0)));
    }
    return Msg::None;
}

} // namespace tracova
