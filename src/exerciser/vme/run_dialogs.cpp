/*
 * Keeps a modal dialog open while the tracer carries out a command. follow_run hangs a Run on the
 * window and loops in dialog.run(), while the filter procedures call watch_run, which polls for
 * reports on idle events, updates the display and ends the loop by returning the abort item. In
 * the other direction, single keys tell the tracer to continue, retry or abort. An error report
 * opens a further dialog from within the filter, and its answer decides whether the run goes on.
 */
#include "exerciser/vme/run_dialogs.h"

#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "exerciser/vme/session.h"
#include "link/replies.h"
#include "link/wire/watchdog.h"
#include "shell/dialogs/boxes.h"
#include "shell/messages.h"

#include <utility>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr DialogId kProgressDialog{2061};
constexpr DialogId kTraceDialog{2062};
constexpr DialogId kStepDialog{2063};
constexpr DialogId kErrorDialog{2064};

// The trace, step and error dialogs show the address and the count in the same items.
enum CycleItem { Address = 2, Count = 4 };
// Item 5 is Abort in the trace dialog but Step in the step dialog, so shared code must compare
// with the abort_button of the Run.
enum RunButton { ProgressAbort = 2, TraceAbort = 5, Step = 5, StepAbort = 6 };
enum ErrorItem { Data = 6, ExpectedLabel = 9, Expected, ErrorText = 12, Continue, Retry, Abort };

/// A running command as its dialog sees it.
struct Run {
    int abort_button;
    bool ended = false; ///< By itself, or with the link.
    bool may_step = true;
    // Taken at the start, so that a later difference reveals an outage during this run.
    unsigned outages = outage_count();
};

void show_below(Window& dialog, const Window* below)
{
    WND_Centre(dialog, below);
    dlog_draw(&dialog);
}

void show_cycle(Window& dialog, const VmeReport& report)
{
    show_hex_digits(dialog, Address, kDigits32, report.address);
    DLG_SetText(dialog, Count, std::to_string(report.count));
}

/// The filter of a running command's dialog: looks for a report whenever the user is idle.
int watch_run(Window& dialog, Event& event, void (*on_progress)(Run&))
{
    Run* run = dialog_state<Run>(dialog);
    if (!run || event.kind != EventKind::Null)
        return DLG_StdFilter(dialog, event);

    const auto packet = check_if_answer(TracerCommand::DriveReport);
    // The count catches a link that dropped and came back between two polls, which the off-line
    // test alone would miss.
    if (packet.error() == Msg::TracerOffLine || outage_count() != run->outages) {
        show_msg(Msg::TracerOffLine);
        run->ended = true;
    }
    // No packet and a truncated one both become a report of kind 0, which matches none of the
    // tests below.
    const VmeReport report =
        (packet ? parse_vme_report((*packet)->data) : std::nullopt).value_or(VmeReport{});
    // The progress dialog passes no callback, so progress reports change nothing in it.
    if (report.kind == VmeReportKind::Progress && on_progress) {
        show_cycle(dialog, report);
        on_progress(*run);
    }
    run->ended = run->ended || report.kind == VmeReportKind::Done;
    // An error that the user chooses to end on leaves `ended` false, unlike Done or a lost link;
    // vgxr_progress_dialog reports that difference.
    const bool aborted = report.kind == VmeReportKind::Error && !show_drive_error(&dialog, report);
    return run->ended || aborted ? run->abort_button : 0;
}

void follow_run(Dialog& dialog, const Window* below, Run& run)
{
    // The filter finds the run through this pointer, so the Run must outlive the loop below.
    WND_Data(dialog) = &run;
    show_below(dialog, below);
    // The abort item ends the loop whether the user pressed it or watch_run returned it. After
    // another item, such as Step, the key goes out only if may_step is set; a second press before
    // the next progress report is therefore dropped instead of queuing an extra cycle.
    while (dialog.run() != run.abort_button) {
        if (std::exchange(run.may_step, false))
            show_failure_on_line(send_drive_key(kContinueKey));
    }
    // Sent on each way out, also after Done. The error dialogs leave the abort key to this line.
    show_failure_on_line(send_drive_key(kAbortKey));
}

bool show_error_details(const Window* below, const VmeReport& report)
{
    Dialog dialog(kErrorDialog);
    show_cycle(dialog, report);
    show_hex_digits(dialog, Data, kDigits32, report.data);
    show_hex_digits(dialog, Expected, kDigits32, report.expected);
    // An expected value has a meaning only when a comparison failed, so other errors hide it
    // together with its label.
    for (const int item : {ExpectedLabel, Expected})
        DLG_SetVisible(dialog, item, report.error == VmeError::WrongData);
    DLG_SetText(dialog, ErrorText, vme_error_text(report.error));
    show_below(dialog, below);

    const int button = dialog.run();
    if (button != Abort)
        show_failure_on_line(send_drive_key(button == Retry ? kRetryKey : kContinueKey));
    return button != Abort;
}

} // namespace

bool vgxr_progress_dialog(const Window* below, bool abort_allowed)
{
    Dialog dialog(kProgressDialog);
    DLG_SetEnabled(dialog, ProgressAbort, abort_allowed);
    DLG_SetVisible(dialog, ProgressAbort, abort_allowed);
    if (!abort_allowed) {
        // The hidden button must not stay the default or cancel item either. The dialog still
        // closes, because watch_run returns this same item when the run is over.
        DLG_SetDefault(dialog, 0);
        DLG_SetCancel(dialog, 0);
    }
    Run run{ProgressAbort};
    follow_run(dialog, below, run);
    return !run.ended;
}

void vgxr_trace_dialog(const Window* below)
{
    Dialog dialog(kTraceDialog);
    Run run{TraceAbort};
    follow_run(dialog, below, run);
}

void vgxr_step_dialog(const Window* below)
{
    Dialog dialog(kStepDialog);
    Run run{StepAbort};
    follow_run(dialog, below, run);
}

bool show_drive_error(const Window* below, const VmeReport& report)
{
    const int code = static_cast<int>(report.error);
    const std::string_view text = vme_error_text(report.error);
    const bool stimuli = fitted_variant() == VmeVariant::Stimuli;
    // Codes 6, 12 and so on mean that nothing was found after the end; they pass in silence and no
    // key is sent. Code 0 does so only with the stimuli board.
    if (code % kVmeErrorCount == 0 && (code != 0 || stimuli))
        return true;

    // The command has already ended here, so there is nothing to continue: code 9 is shown as "Bus
    // Timeout" and the answer is false.
    if (code >= kVmeErrorCount) {
        dlog_singlebutton_below("VGXR - Error",
                                fmt::format("Error detected during  \nexecution : {}  ", text), "OK",
                                BoxIcon::Warning, below);
        return false;
    }
    if (report.error == VmeError::TemplateTooLong) {
        dlog_singlebutton_below("SWQN - Error", fmt::format("{}  ", text), "OK", BoxIcon::Warning, below);
        return false;
    }
    // Codes below 5 are those for which parse_vme_report has read the address, count and data, so
    // the details dialog has values to show.
    if (!stimuli)
        return show_error_details(below, report);

    const Answer answer =
        dlog_duobutton_below("SWQN - Error", fmt::format("{}  \nContinue with next cycle ?  ", text), "Yes",
                             "No", BoxIcon::Warning, below);
    if (answer == Answer::First)
        show_failure_on_line(send_drive_key(kContinueKey));
    return answer == Answer::First;
}

int driveabort_filterproc(Window& dialog, Event& event)
{
    return watch_run(dialog, event, nullptr);
}

int vgxrtrace_filterproc(Window& dialog, Event& event)
{
    // watch_run calls this after drawing the cycle, so the tracer is told to go on only once the
    // last one is on display.
    return watch_run(dialog, event, [](Run&) { show_failure_on_line(send_drive_key(kContinueKey)); });
}

int vgxrstep_filterproc(Window& dialog, Event& event)
{
    // This only arms Step again; follow_run sends the key at the next press.
    return watch_run(dialog, event, [](Run& run) { run.may_step = true; });
}

int vgxrerror_filterproc(Window& dialog, Event& event)
{
    return link_polling_filter(dialog, event);
}

} // namespace tracova
