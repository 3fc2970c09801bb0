/*
 * Has the tracer count over a range of lines in a state list and shows the figures in a dialog.
 * ShowOnlineMenuItemProc() adds, greys or removes the menu command to suit the window, and
 * FncDlgCount() starts a CountDialog with the range from the cursor to the end of the trace. Each
 * press of Count reads the two fields, fits them to the trace, asks the tracer and displays the
 * decoded reply. The dialog remembers the range its figures belong to, so that edits can mark them
 * as stale.
 */
#include "display/count/count_dialog.h"

#include "display/count/count_report.h"
#include "display/list/list_rows.h"
#include "link/commands.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "records/trace_info.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/hooks.h"
#include "shell/messages.h"
#include "tracer/cut_off.h"

#include <algorithm>

namespace tracova {

namespace {

constexpr int kCountPosition = 5;
// Used both to add the item and to recognise it later, so the two must share this constant. The
// hex escape ends at the n; a letter from a to f there would become part of it.
constexpr std::string_view kCountText = "Cou\x01nt";

/// The bit of the identification of PCI tracers that cannot count.
constexpr std::uint8_t kTracerWithoutCount = 0x02;

constexpr Colour kStaleColour = 0x80555555;

// Ties a dialog item to a member of CountReport, so show_result() can fill either dialog with one
// loop. An omitted unit is empty and adds nothing.
struct ResultItem {
    int item;
    std::string CountReport::*text;
    std::string_view unit;
};

// show_result() compares layouts by address, so a CountDialog must refer to one of the two
// constants and not to a copy.
struct CountLayout {
    DialogId id;
    int first_line;
    int last_line;
    int count;
    int close;
    std::span<const ResultItem> results;
};

constexpr ResultItem kPlainResults[] = {
    {10, &CountReport::bytes}, {11, &CountReport::elapsed}, {12, &CountReport::rate}};
constexpr ResultItem kPciResults[] = {
    {6, &CountReport::bytes},         {8, &CountReport::elapsed},      {10, &CountReport::rate, "MB/s"},
    {12, &CountReport::burst_length}, {14, &CountReport::wait_states}, {16, &CountReport::busy_share},
    {18, &CountReport::data_share},   {20, &CountReport::wait_share},  {22, &CountReport::efficiency},
};

constexpr CountLayout kPlainLayout{DialogId{2066}, 4, 5, 2, 3, kPlainResults};
constexpr CountLayout kPciLayout{DialogId{2074}, 2, 4, 23, 24, kPciResults};

enum class TraceLine { First, Cursor, Last };

std::int32_t utGetLogTrcAddr(Window& window, TraceLine which)
{
    const WindowHub& hub = *hub_of(window);
    const TraceInfo& trace = *hub.trace;
    if (which == TraceLine::Cursor)
        return line_of_sample(trace, find_abssampno(hub, get_marker(hub)));
    // With a first sample of -100 and a count of 300, the last is sample 199. A count of 0 gives
    // the sample before the first.
    return line_of_sample(trace, which == TraceLine::First ? trace.first : trace.first + trace.count - 1);
}

// For Pci the answer depends on the identification of the connected tracer, for the others on the
// model alone.
bool can_count(ModelId model)
{
    if (model == ModelId::Pci)
        return !(get_tracerID() & kTracerWithoutCount);
    return is_vme_state_model(model) || model == ModelId::Pci752;
}

// The order of the tests matters to the menu: the first three obstacles mean that the command does
// not belong to the window, the last two that it belongs there but is greyed.
Msg why_not_count(Window* window)
{
    const WindowHub* hub = hub_of(window);
    if (!hub)
        return Msg::NoWindowData;
    if (hub->kind != WindowKind::List)
        return Msg::WrongWindowKind;
    if (!can_count(hub->trace->model->id))
        return Msg::BadModel;
    if (check_offline())
        return Msg::TracerOffLine;
    return is_file_source(hub->trace->name) ? Msg::NotTracerData : Msg::None;
}

const CountLayout& layout_for(const TraceInfo& trace)
{
    const ModelId model = trace.model->id;
    // A Pci trace needs a nonzero sampling kind to qualify. The two board tests at the end do not
    // look at the trace's model.
    const bool counts_cycles = model == ModelId::Pci752 ||
                               (model == ModelId::Pci && (trace.setup->seq.sampling & kSamplingKindMask)) ||
                               (isKRN() && isECO('A', 4)) || (isKRNM() && isECO('A', 1));
    return counts_cycles ? kPciLayout : kPlainLayout;
}

Result<CountReply> count_on_tracer(ModelId model, LineRange lines)
{
    // The tracer counts in the trace of its current target.
    if (const Msg error = switch_target(model); error != Msg::None)
        return error;
    const BusKind bus = model_info(model).bus_kind;
    // Busy cursor and run flag are set only after the switch has succeeded, and both are taken
    // back before the reply is returned, even if it holds an error.
    set_cursor_busy();
    set_runflag(bus);
    auto reply =
        ExecTrcCountFnc(static_cast<std::int32_t>(lines.first), static_cast<std::int32_t>(lines.last));
    reset_runflag(bus);
    reset_old_cursor();
    return reply;
}

struct CountDialog {
    const TraceInfo& trace;
    const CountLayout& layout;
    // The lines of the whole trace, fixed when the dialog starts; count() fits the wanted range to
    // them.
    LineRange allowed;
    LineRange lines;
    // Empty until the first result arrives, so before that a comparison with lines finds them
    // different.
    std::optional<LineRange> counted;
    // Must stay below layout, because members are initialised in the order of their declaration
    // and this one reads layout.id.
    Dialog dialog{layout.id};

    void show_lines(LineRange shown)
    {
        DLG_SetText(dialog, layout.first_line, std::to_string(shown.first));
        DLG_SetText(dialog, layout.last_line, std::to_string(shown.last));
    }

    // A field that yields no number keeps its earlier value: if first is 40 and its field is
    // emptied, the count still starts at 40.
    void read_lines()
    {
        lines.first = leading_number(DLG_GetText(dialog, layout.first_line)).value_or(lines.first);
        lines.last = leading_number(DLG_GetText(dialog, layout.last_line)).value_or(lines.last);
    }

    void colour_results(Colour colour)
    {
        for (const ResultItem& result : layout.results)
            DLG_SetTextColour(dialog, result.item, colour);
    }

    void line_edited()
    {
        // Dark red belonged to the last result, so it goes as soon as a field is edited.
        DLG_SetTextColour(dialog, layout.last_line, kBlack);
        read_lines();
        if (lines != counted)
            colour_results(kStaleColour);
    }

    void show_result(const CountResult& result)
    {
        const CountReport report = make_count_report(result, *trace.setup);
        for (const auto& [item, text, unit] : layout.results)
            DLG_SetText(dialog, item, report.*text + std::string(unit));
        colour_results(kBlack);
        // Only the larger layout takes the first line from the reply; the plain one keeps the line
        // that was asked for.
        counted = {&layout == &kPciLayout ? result.first_line : lines.first, result.last_line};
        show_lines(*counted);
        // Dark red shows that the count ended on another line than requested: asked for 10 to 500
        // with a reply ending at 320, the field shows 320 in dark red.
        DLG_SetTextColour(dialog, layout.last_line, result.last_line == lines.last ? kBlack : kDarkRed);
    }

    /// A failure ends the dialog.
    Msg count()
    {
        read_lines();
        lines = count_range(lines, allowed);
        // Written back before the tests, so the user sees the fitted range even when it is
        // refused.
        show_lines(lines);
        // A range whose last line lies before its first would leave the analyzer to guess.
        if (allowed.empty())
            return Msg::NothingToLoad;
        // An empty range is a matter of input: the user is told and the dialog stays open. An
        // empty trace, tested before, cannot be mended by typing and ends it.
        if (lines.empty()) {
            if (lines != counted)
                colour_results(kStaleColour);
            show_msg(Msg::OutsideTrace, MessageKind::Box);
            return Msg::None;
        }
        const Result<CountReply> reply = count_on_tracer(trace.model->id, lines);
        if (reply)
            show_result(decode_count_reply(*reply));
        return reply.error();
    }

    void run()
    {
        show_lines(lines);
        // Goes round as long as Count was pressed and count() gave no failure; Close or a failure
        // leaves the loop. Edits in between reach line_edited() through the callback.
        do {
            if (shell_hooks().reset_statusbar)
                shell_hooks().reset_statusbar();
        } while (dialog.run([this](int) { line_edited(); }) == layout.count &&
                 !show_failure(cut_off_message(TracerWork::Count, count(), true), MessageKind::Box));
    }
};

/// Return and Escape act when they are released, so that a held key counts only once.
int count_filter(Window& dialog, Event& event, const CountLayout& layout)
{
    if (event.kind == EventKind::Item && event.action == ItemAction::Changed)
        return event.item;
    if (event.is_key_down(Key::Return) || event.is_key_down(Key::Escape))
        return 0;
    // Return counts wherever the focus is, except on the Close button, which it presses.
    if (event.is_key_up(Key::Return))
        return DLG_GetFocus(dialog) == layout.close ? layout.close : layout.count;
    return event.is_key_up(Key::Escape) ? layout.close : DLG_StdFilter(dialog, event);
}

} // namespace

Msg ShowOnlineMenuItemProc(Window* window, MenuId bar)
{
    const Msg obstacle = why_not_count(window);
    const bool belongs =
        obstacle == Msg::None || obstacle == Msg::TracerOffLine || obstacle == Msg::NotTracerData;
    // Another item may stand at this position, so it is the text that tells whether Count is
    // there.
    const bool present = MENU_GetItem(bar, kCountPosition).text == kCountText;
    // The insertion point is the position before, 4, so that Count ends up at 5, where the calls
    // below address it.
    if (belongs && !present)
        MENU_AddItem(bar, kCountPosition - 1, {.text = std::string(kCountText), .procedure = "FncDlgCount"});
    if (belongs)
        MENU_SetItemEnable(bar, kCountPosition, obstacle == Msg::None);
    else if (present)
        MENU_DeleteItem(bar, kCountPosition);
    return obstacle;
}

void FncDlgCount(const MenuCall&)
{
    Window* window = WND_Front();
    if (kind_of(window) != WindowKind::List)
        return show_msg(Msg::WrongWindowKind, MessageKind::Box);
    const TraceInfo& trace = *hub_of(window)->trace;
    const auto line = [&](TraceLine which) { return utGetLogTrcAddr(*window, which); };
    // trace and layout are held by reference, so the list window's record must last until run()
    // returns.
    CountDialog{.trace = trace,
                .layout = layout_for(trace),
                .allowed = {line(TraceLine::First), line(TraceLine::Last)},
                .lines = {line(TraceLine::Cursor), line(TraceLine::Last)}}
        .run();
}

// The two dialogs number their buttons differently, Count being 2 here and 23 in the larger one,
// so each has a filter that supplies its layout.
int FltProcDlgCount(Window& dialog, Event& event)
{
    return count_filter(dialog, event, kPlainLayout);
}

int FltProcDlg2Count(Window& dialog, Event& event)
{
    return count_filter(dialog, event, kPciLayout);
}

} // namespace tracova
