/*
 * Works out which trace commands a window allows and shows the answer in the Trace menu and on the
 * toolbar. One function derives it from the window's model, the sampling state and the tracer's
 * running flags; menu and toolbar both draw on it, so they agree for the same window. The menu
 * follows the front window, the toolbar the window that it is given.
 */
#include "tracer/trace_menu_state.h"

#include "link/commands.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/menus.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "tracer/target_windows.h"

#include <algorithm>
#include <fmt/core.h>

namespace tracova {
namespace {

/// What the commands of the Trace menu can do for a window.
struct TraceCommands {
    std::string_view target; ///< Empty unless the window is a setup of one of the targets.
    bool several_targets = false;
    bool run = false; ///< And show.
    bool halt = false;
    bool halt_all = false;
};

TraceCommands trace_commands_for(Window* window)
{
    const auto model = model_of(hub_of(window));
    // Any of these leaves the target empty and each flag false, so the menu then reads plain "Run"
    // and "Halt", greyed. The test of `model` has to stand before its dereference.
    if (check_offline() || kind_of(window) != WindowKind::Setup || !model || !is_selected_target(*model))
        return {};
    const SamplingState state = check_targetstate(*model);
    const bool several = std::ranges::count_if(get_selmodelidx(), is_selected_target) > 1;
    // Run needs a tracer at rest; Halt needs a target that waits for its trigger or has just found
    // it. With a single target selected `halt_all` stays false even while the tracer runs.
    return {
        .target = model_info(*model).display_name,
        .several_targets = several,
        .run = !check_tracerrunning(),
        .halt = state == SamplingState::WaitingForTrigger || state == SamplingState::TriggerFound,
        .halt_all = several && check_tracerrunning() && !check_statrunning(),
    };
}

void set_target_item(int item, std::string_view verb, std::string_view target, std::string_view key,
                     bool enabled)
{
    // Verb "Run", target "PCI" and key "F5" give the marker, "Run PCI", a tab and "F5". Without a
    // target the space before it goes too.
    MENU_SetItemText(
        trace_menu::kId, item,
        fmt::format("{}{}{}{}\t{}", kMnemonicMarker, verb, target.empty() ? "" : " ", target, key));
    MENU_SetItemEnable(trace_menu::kId, item, enabled);
}

} // namespace

void tracemenu_adjuststate()
{
    using namespace trace_menu;
    const TraceCommands can = trace_commands_for(WND_Front());
    set_target_item(kRun, "Run", can.target, "F5", can.run);
    set_target_item(kHalt, "Halt", can.target, "F6", can.halt);
    set_target_item(kShow, "Show", can.target, "F2", can.run);
    MENU_SetItemEnable(kId, kRunMultiple, can.run && can.several_targets);
    MENU_SetItemEnable(kId, kHaltAll, can.halt_all);
    MENU_SetItemEnable(kId, kSamplingStatus, !check_offline());
}

void trace_toolbar_adjust(Window* window)
{
    const TraceCommands can = trace_commands_for(check_offline_or_notargets() ? nullptr : window);
    toolbar_enable(ToolCell::Run, can.run);
    toolbar_enable(ToolCell::Halt, can.halt);
    toolbar_enable(ToolCell::ShowTrace, can.run);
    // Without several targets the two buttons are taken away, where the menu greys its items.
    if (can.several_targets) {
        toolbar_enable(ToolCell::RunMultiple, can.run);
        toolbar_enable(ToolCell::HaltAll, can.halt_all);
    } else {
        toolbar_hide(ToolCell::RunMultiple);
        toolbar_hide(ToolCell::HaltAll);
    }
}

void utilities_toolbar_adjust(Window*)
{
    if (is_pci_board() || is_narrow_screen())
        toolbar_hide(ToolCell::Terminal);
    else
        toolbar_enable(ToolCell::Terminal, true);
}

void tracemenu_itemproc(const MenuCall& call)
{
    if (!call.opening())
        return;
    // Without an answer the items follow the state last reported; an outage is the pump's to report.
    if (!check_statrunning())
        ignore(ask_tracer_state());
    tracemenu_adjuststate();
}

} // namespace tracova
