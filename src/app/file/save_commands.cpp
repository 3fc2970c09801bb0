/*
 * Saves setups, traces and console data from menu commands. filesave_fnc writes straight to a
 * known file where it can and otherwise hands over to filesaveas_fnc, which sends lists and
 * waveforms on to filedump_fnc. Saving a trace switches to its target, asks for a file and then
 * for a line range, and writes binary or text. Msg::None stands for success as well as for a
 * cancelled dialog, so neither brings up a message.
 */
#include "app/file/file_menu.h"
#include "app/file/line_range.h"
#include "app/printing/text_dump.h"
#include "exerciser/pci/file_commands.h"
#include "link/targets.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "records/console_record.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/file_request.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "tracedata/display_builder.h"
#include "tracedata/loading.h"
#include "tracer/cut_off.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr DialogId kSaveRangeDialog{2023};
enum SaveRangeItem { All = 1, Range = 2, FirstLine = 4, LastLine = 5, Ok = 6 };
constexpr RangeFields kRangeFields{FirstLine, LastLine};

bool confirm_overwrite()
{
    return dlog_duobutton("Duplicate Name",
                          "There is already a window with the same path and filename on your desktop !\n"
                          "Do you want to overwrite it ?",
                          "Overwrite", "Cancel", BoxIcon::Warning) == Answer::First;
}

/// Closes the other windows on a file that is about to be replaced; false when the user wants to keep them.
bool close_windows_on(const std::string& path, const WindowHub& saving)
{
    // This is a local list, so disposing of windows does not disturb the loop over it.
    std::vector<Window*> duplicates = WND_List();
    std::erase_if(duplicates, [&](Window* window) {
        const WindowHub* hub = hub_of(window);
        return !hub || hub == &saving || !hub->trace || hub->trace->name != path;
    });
    // Without duplicates no question is asked. Otherwise closing stops at the first window for
    // which WND_Dispose returns false, and those closed before it stay closed.
    return duplicates.empty() || (confirm_overwrite() && std::ranges::all_of(duplicates, [](Window* window) {
                                      return WND_Dispose(*window);
                                  }));
}

Msg save_setup_as(Window& window, WindowHub& hub)
{
    FileRequest request{FileMode::SaveAs, "Save Setup as", {{"Setup File (*.stp)", "*.stp"}}, {}, "stp"};
    if (!fileopendlog_create(request))
        return Msg::None;
    TraceInfo& trace = *hub.trace;
    const std::string path = full_path(request.file_name);
    if (trace.name != kCurrentSource && !close_windows_on(path, hub))
        return Msg::None;

    cursor_busy();
    // save_setup_data receives just the hub, so the new path travels in the trace's name. The old
    // name is kept so that it can be put back.
    const std::string old_name = std::exchange(trace.name, path);
    const Msg result = save_setup_data(hub);
    // A current setup's window goes on showing what is on the analyzer.
    if (result != Msg::None || trace.setup->is_current)
        trace.name = old_name;
    else
        dlog_settitle(window, fmt::format("{} Setup {}", trace.model->name,
                                          display_text(get_filename(path).value_or(path))));
    return result;
}

/// The lines to save, cut to what a trace of that length can give; empty after Cancel.
Result<SampleRange> ask_save_range(const TraceInfo& trace)
{
    const SampleRange whole = trace_samples(trace);
    Dialog dialog(kSaveRangeDialog);
    DLG_SetChecked(dialog, All);
    show_line_range(dialog, kRangeFields, trace, whole);
    if (dialog.run() != Ok)
        return SampleRange();
    if (DLG_IsChecked(dialog, All))
        return whole;

    std::optional<SampleRange> range = typed_line_range(dialog, kRangeFields, trace);
    if (!range)
        return Msg::BadValue;
    // first is raised before end is limited, because the limit counts from it. The length is
    // capped at that of the whole trace: with samples 0 to 1000 and 200 to 5000 typed, end becomes
    // 1200.
    range->first = std::max(range->first, whole.first);
    range->end = std::min(range->end, range->first + whole.size());
    // save_binary casts first to 32 bits, so a larger start is refused here, as is a range left
    // empty by the cutting.
    if (range->size() <= 0 || range->first > std::numeric_limits<std::uint32_t>::max())
        return Msg::BadValue;
    return *range;
}

/// Writes the analyzer's trace with the setup that it was taken with, and the look of its window.
Msg save_binary(const WindowHub& shown, const std::string& path, SampleRange range)
{
    const std::unique_ptr<WindowHub> hub = windowhub_create(true);
    hub->trace->name = path;
    hub->trace->model = shown.trace->model;
    if (shown.options)
        *hub->options = *shown.options;
    // Comes after the options are copied, since it replaces their scale with the one in the
    // waveform's grid.
    if (shown.kind == WindowKind::Waveform)
        hub->options->scale = shown.grid->wave_scale;
    display_data_of(*hub).list_columns = shown.data->list_columns;
    hub->data->wave_rows = shown.data->wave_rows;
    // The length goes first and the start second: 200 to 1200 is passed as 1000 and 200.
    return dump_trace_data(*hub, static_cast<std::uint32_t>(range.size()),
                           static_cast<std::uint32_t>(range.first));
}

Msg save_trace_as(const WindowHub& hub)
{
    const bool on_tracer = hub.trace->name == kTracerSource;
    FileRequest request{FileMode::SaveAs, "Save Trace as", {}, {}, "trc"};
    // Binary has to be added first, as the test of chosen_filter below takes filter 1 for it.
    if (on_tracer)
        request.filters.push_back({"Binary (*.trc)", "*.trc"});
    if (hub.kind == WindowKind::List)
        request.filters.push_back({"Ascii (*.tra)", "*.tra"});
    // A waveform that is not on the tracer ends here, as neither format applies to it.
    if (request.filters.empty())
        return Msg::WrongWindowKind;

    if (const Msg error = switch_target(hub.trace->model->id); error != Msg::None)
        return error;
    if (!fileopendlog_create(request))
        return Msg::None;
    const std::string path = full_path(request.file_name);
    // Filter 1 is Ascii for a list that came from a file, so the number alone does not tell the
    // format.
    const bool binary = on_tracer && request.chosen_filter == 1;
    if (binary && !close_windows_on(path, hub))
        return Msg::None;

    // Cancel in the range dialog gives an empty range with no message, so the save ends quietly.
    const Result<SampleRange> range = ask_save_range(*hub.trace);
    if (!range || range->size() == 0)
        return range.error();
    cursor_busy();
    return binary ? save_binary(hub, path, *range) : ascii_dump(hub, path, *range);
}

Result<WindowHub*> savable_hub(Window* window)
{
    return hub_of_kind(window,
                       {WindowKind::Setup, WindowKind::List, WindowKind::Waveform, WindowKind::Console});
}

} // namespace

void filesave_fnc(const MenuCall& call)
{
    const Result<WindowHub*> found = savable_hub(call.window);
    if (show_failure(found.error(), MessageKind::Box))
        return;
    WindowHub& hub = **found;
    if (hub.kind == WindowKind::Console && !hub.console->parameter_file.empty()) {
        drivefilesave_fnc(call);
    } else if (hub.kind == WindowKind::Setup && is_file_source(hub.trace->name)) {
        cursor_busy();
        show_failure(save_setup_data(hub), MessageKind::Box);
    } else if (hub.kind == WindowKind::Waveform && hub.trace->name != kTracerSource) {
        show_msg(Msg::WrongWindowKind, MessageKind::Box);
    } else {
        // Reached by setups without a file, consoles without a parameter file, lists, and
        // waveforms still on the tracer.
        filesaveas_fnc(call);
    }
}

void filesaveas_fnc(const MenuCall& call)
{
    const Result<WindowHub*> hub = savable_hub(call.window);
    if (show_failure(hub.error(), MessageKind::Box))
        return;
    if ((*hub)->kind == WindowKind::Console)
        drivefilesaveas_fnc(call);
    else if ((*hub)->kind == WindowKind::Setup)
        show_failure(save_setup_as(*call.window, **hub), MessageKind::Box);
    else
        filedump_fnc(call);
}

void filedump_fnc(const MenuCall& call)
{
    if (!shows_trace(kind_of(call.window)))
        return;
    const WindowHub& hub = *hub_of(call.window);
    show_failure(cut_off_message(TracerWork::Save, save_trace_as(hub), hub.trace->name == kTracerSource));
}

int dumpdlog_filterproc(Window& dialog, Event& event)
{
    select_entered_field(dialog, event);
    const int chosen = DLG_StdFilter(dialog, event);
    // Read after the standard filter, so that a focus change made while handling this event can
    // count.
    const int focus = DLG_GetFocus(dialog);
    // Entering a line field selects Range, because ask_save_range ignores both fields while All is
    // checked. When an item was chosen, such as Ok with 6, the check marks stay as they are.
    if (chosen == 0 && (focus == FirstLine || focus == LastLine))
        DLG_SetChecked(dialog, Range);
    return chosen;
}

} // namespace tracova
