/*
 * Prints the window that a menu call names: lists and waveforms go through a dialog for a title
 * and a line range, a console goes to printdrive, and other kinds are refused. The dialog starts
 * from the samples in view, and its answer is checked before dlog_print gets it. Titles typed for
 * data on the analyzer are kept separately for lists and waveforms while the program runs.
 */
#include "app/file/file_menu.h"
#include "app/file/line_range.h"
#include "app/printing/printing.h"
#include "platform/system/text.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr DialogId kPrintDialog{2022};
enum PrintItem { Title = 4, FirstLine = 5, LastLine = 6, Print = 7 };
constexpr RangeFields kRangeFields{FirstLine, LastLine};

// The titles last given to the analyzer's data.
std::string PrintTitleList = "TRACE BUFFER";
std::string PrintTitleWave = "TRACE BUFFER";

SampleRange samples_in_view(const WindowHub& hub)
{
    const GridState& grid = *hub.grid;
    // A range ends one past its last sample, so the end is at least first + 1: with 500 for both
    // markers the result is 500 to 501, one sample.
    if (hub.kind == WindowKind::Waveform)
        return {grid.markers.first_on_screen,
                std::max(grid.markers.screen_end, grid.markers.first_on_screen + 1)};
    if (grid.sample_rows.empty())
        return trace_samples(*hub.trace);
    // The spare row at the end may be in view too.
    const auto sample_of_row = [&](int row) {
        // Rows count from 1 and are clamped before indexing: with 40 rows, the spare row 41
        // becomes 40 and reads index 39. The clamp needs at least one row, which the empty check
        // above guarantees.
        return grid.sample_rows[std::clamp<std::ptrdiff_t>(row, 1, std::ssize(grid.sample_rows)) - 1].sample;
    };
    return {sample_of_row(grid.left.visible.top), sample_of_row(grid.left.visible.bottom) + 1};
}

struct PrintRequest {
    std::string title;
    std::optional<SampleRange> range;
};

std::optional<PrintRequest> ask_print_request(const WindowHub& hub, const std::string& title)
{
    Dialog dialog(kPrintDialog);
    DLG_SetText(dialog, Title, title);
    DLG_SetFocus(dialog, Title);
    show_line_range(dialog, kRangeFields, *hub.trace, samples_in_view(hub));
    if (dialog.run() != Print)
        return std::nullopt;
    return PrintRequest{DLG_GetText(dialog, Title), typed_line_range(dialog, kRangeFields, *hub.trace)};
}

void print_trace(const WindowHub& hub)
{
    const bool on_tracer = hub.trace->name == kTracerSource;
    std::string& remembered = hub.kind == WindowKind::List ? PrintTitleList : PrintTitleWave;
    const std::optional<PrintRequest> request =
        ask_print_request(hub, on_tracer ? remembered : display_text(hub.trace->name));
    if (!request)
        return;

    const bool complete = !request->title.empty() && request->range;
    // The title is kept as soon as both fields could be read, even if the range is then refused as
    // empty or outside the trace.
    if (complete && on_tracer)
        remembered = request->title;
    if (complete && request->range->size() > 0 && trace_samples(*hub.trace).contains(*request->range))
        show_failure(dlog_print(hub, request->title, *request->range));
    else
        show_msg(Msg::BadValue, MessageKind::Box);
}

} // namespace

void fileprint_fnc(const MenuCall& call)
{
    if (shows_trace(kind_of(call.window)))
        print_trace(*hub_of(call.window));
    else if (kind_of(call.window) == WindowKind::Console)
        show_failure(printdrive(*call.window));
    else
        show_msg(Msg::WrongWindowKind, MessageKind::Box);
}

int printdlog_filterproc(Window& dialog, Event& event)
{
    select_entered_field(dialog, event);
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
