#include "exerciser/vme/menus.h"

#include "exerciser/pci/console_window.h"
#include "exerciser/vme/command_dialog.h"
#include "exerciser/vme/memory_window.h"
#include "exerciser/vme/run_dialogs.h"
#include "exerciser/vme/session.h"
#include "exerciser/vme/setting_dialogs.h"
#include "exerciser/vme/status_line.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/boxes.h"
#include "shell/messages.h"

#include <algorithm>
#include <map>

namespace tracova {
namespace {

constexpr int kSystemControllerItem = 6;
constexpr int kStimuliCommandsItem = 1;
constexpr std::size_t kTimingAnalyzer = 4; ///< Its place in the `TracerStatus`.

/// The values that a command's dialog shows when the tracer cannot be asked.
VmeCycleParams& last_params(VmeCommand command)
{
    static std::map<VmeCommand, VmeCycleParams> records;
    return records.try_emplace(command, initial_cycle_params(command)).first->second;
}

/// The stimuli generator is the timing analyzer's board, and cannot do both at once.
bool tracer_busy()
{
    const TracerStatus& status = get_status_info();
    return std::ranges::count(status, SamplingState::Counting) > 0 ||
           status[kTimingAnalyzer] == SamplingState::WaitingForTrigger ||
           status[kTimingAnalyzer] == SamplingState::TriggerFound;
}

/// An endless loop stops for nothing, and tells of its errors only when it has been aborted.
void follow_loop(const Window* below, bool endless)
{
    if (!vgxr_progress_dialog(below, endless) || !endless)
        return;
    if (const auto report = parse_vme_report(await_report());
        report && report->kind == VmeReportKind::Error) {
        show_drive_error(below, *report);
        show_failure_on_line(send_drive_key(kAbortKey));
    }
}

void follow_command(const Window* below, const VmeCycleParams& params)
{
    switch (params.execution) {
    case VmeExecution::Run: vgxr_progress_dialog(below, true); break;
    case VmeExecution::Trace: vgxr_trace_dialog(below); break;
    case VmeExecution::Step: vgxr_step_dialog(below); break;
    case VmeExecution::Loop: follow_loop(below, params.repeat_count == 0); break;
    }
}

bool confirm_initialization(std::string_view title, std::string_view question)
{
    return dlog_duobutton(title, question, "Yes", "No", BoxIcon::Warning) == Answer::First;
}

} // namespace

void vgxrcommon_fnc(const MenuCall& call)
{
    if (is_pci_board()) {
        drive_fnc(call);
        return;
    }
    const VgxrExecution execution;
    const VmeCommandDescriptor& descriptor = vme_descriptor(fitted_variant(), call.item);
    TOOLBAR_SetItemPar(ToolCell::Exerciser, descriptor.slot);

    VmeCycleParams& params = last_params(descriptor.command);
    DriveBlock block = encode_cycle_params(params);
    // Off line the dialog offers the values of the last time; a failed read must not pass for them.
    if (show_failure_on_line(get_drive_pars(block, descriptor.code)))
        return;
    params = decode_cycle_params(block);
    const auto edited = edit_vme_command(descriptor, params);
    if (!edited)
        return;

    params = *edited;
    // With its record lost, the command would run with the values of the last time.
    if (!show_failure(put_drive_pars(encode_cycle_params(params), descriptor.code)))
        show_failure(drive_run(descriptor.code));
    if (shows_memory(descriptor.command))
        vgxr_memory_window(descriptor, params);
    else
        follow_command(call.window, params);
}

void sgxrblockseqmenu_fnc(const MenuCall& call)
{
    vgxrcommon_fnc({call.window, call.menu, call.item + kBlockSequenceSlotBase});
}

void vgxrinit_fnc(const MenuCall&)
{
    const VgxrExecution execution;
    if (confirm_initialization("VGXR - Initialize", "The VGXR will be initialized. Continue? ")) {
        show_failure(drive_init());
        show_failure(update_vgxr_slave());
    }
}

void sgxrinitpars_fnc(const MenuCall&)
{
    if (confirm_initialization("VME Stimuli - Initialize", "All parameters will be initialized. Continue? "))
        show_failure(drive_init());
}

void vgxra_itemproc(const MenuCall& call)
{
    if (!call.opening())
        vgxrcommon_fnc(call);
}

void vgxrb_itemproc(const MenuCall& call)
{
    if (!call.opening())
        return;
    const SysCtrlPars* pars = read_system_controller();
    MENU_SetItemEnable(call.menu, kSystemControllerItem, pars && pars->enabled != 0);
}

void sgxr_itemproc(const MenuCall& call)
{
    if (call.opening())
        MENU_SetItemEnable(call.menu, kStimuliCommandsItem, !tracer_busy());
}

ToolState stimuli_toolbar_adjust()
{
    if (!isPiggy(piggy::kAnyVmeExerciser | piggy::kStimuli))
        return is_pci_board() ? kToolEnabled : kToolHidden;
    return tracer_busy() ? kToolDisabled : kToolEnabled;
}

} // namespace tracova
