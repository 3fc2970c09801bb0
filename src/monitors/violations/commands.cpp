/*
 * Turns menu choices, toolbar buttons and the modes dialog into changes of a monitor window's
 * ViolationStatus, then passes them on to the tracer. Enabling and disabling change the status,
 * lay the window out again and only then send, so a failed send is followed by taking the switch
 * back. The modes dialog and vqzm_toggle_mode both end in apply_modes. The menu procedures and
 * vqzm_toolbar_adjust only read the status, and they share the two may_ predicates so that menus
 * and buttons agree.
 */
#include "monitors/violations/commands.h"

#include "link/monitor_commands.h"
#include "monitors/violations/boards.h"
#include "monitors/violations/rule_view.h"
#include "monitors/violations/status_line.h"
#include "monitors/violations/window.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"

#include <bit>

#include <fmt/format.h>

namespace tracova {
namespace {

// These are the item numbers handed to the MENU_ calls. The explicit 4 and 6 step over 3 and 5, so
// the values have to follow the menu's own numbering.
enum MonitorMenuItem { EnableItem = 1, DisableItem, ClearItem = 4, SimulateItem = 6 };
enum MaskMenuItem { SelectItem = 1, AllItem = 3, NoneItem };

constexpr DialogId kModesDialog{2050};
// Names without a value count on from the one before, which makes ClearOnRun 4, Accumulate 7, Leds
// 11 and Ok 12. Inserting a name shifts those after it up to the next explicit value.
enum ModesItem {
    Manual = 2,
    Automatic,
    ClearOnRun,
    LockOnFirst = 6,
    Accumulate,
    BlackCockpit = 9,
    Explanations,
    Leds,
    Ok
};

// The pointer leads into the window's own ViolationList and is null when there is none, so callers
// test it first.
ViolationStatus* status_of(Window* window)
{
    ViolationList* list = violations_of(window);
    return list ? &list->status : nullptr;
}

// The automatic-clear view lays out no grid of rules, so there are no masks on show to edit.
bool may_edit_masks(const ViolationStatus& status)
{
    return view_of(status) != MonitorView::AutomaticClear;
}

// Switching to all rules has a meaning only while the black cockpit mode is on and the monitor
// runs; the menu item and the EditPattern button both depend on this.
bool may_leave_black_cockpit(const ViolationStatus& status)
{
    return may_edit_masks(status) && status.enabled && status.blackCockpit;
}

/// The buttons on show are those of the front window.
void adjust_toolbar_if_front(Window* window)
{
    if (window == WND_Front())
        vqzm_toolbar_adjust(window);
}

// Replaces the whole mask instead of merging, so masks picked one by one are lost.
void set_all_masks(Window* window, const ViolationBits& mask)
{
    if (ViolationStatus* status = status_of(window)) {
        status->mask = mask;
        apply_mask(*window);
    }
}

/// The tracer clears its latch whenever it is sent modes.
void apply_modes(Window& window, const ViolationStatus& status)
{
    vqzm_show_modes(status);
    if (status.enabled)
        forget_violations(window);
    resize_viol_list(window);
    adjust_toolbar_if_front(&window);
    // A failure is only shown here. The new modes stay in the status, unlike a failed enable or
    // disable.
    show_failure_on_line(set_vqzm_modes(status));
}

// Where this is false, the dialog shows ClearOnRun unticked and disabled whatever the status
// holds, and confirming the dialog stores it as false.
bool can_clear_on_run()
{
    return !isZQF() && !isDQX();
}

void show_modes(Window& dialog, const ViolationStatus& status)
{
    WND_SetTitle(dialog, fmt::format("{} Modes", monitor_name()));
    DLG_SetChecked(dialog, status.manualClear ? Manual : Automatic);
    DLG_SetChecked(dialog, ClearOnRun, status.clearOnRun && can_clear_on_run());
    DLG_SetEnabled(dialog, ClearOnRun, can_clear_on_run());
    DLG_SetChecked(dialog, status.lockOnFirst ? LockOnFirst : Accumulate);
    DLG_SetChecked(dialog, BlackCockpit, status.blackCockpit);
    DLG_SetChecked(dialog, Explanations, status.showExplanation);
    DLG_SetChecked(dialog, Leds, status.showLeds);
}

void read_modes(const Window& dialog, ViolationStatus& status)
{
    // This has to come before blackCockpit is overwritten below, as it compares the old mode with
    // the new one. A change either way drops the switch to all rules, which belonged to the old
    // mode.
    if (status.blackCockpit != DLG_IsChecked(dialog, BlackCockpit))
        status.maskSelect = false;
    // Asking for one item of each pair is enough: Manual unticked means automatic, and LockOnFirst
    // unticked means accumulate.
    status.manualClear = DLG_IsChecked(dialog, Manual);
    status.clearOnRun = DLG_IsChecked(dialog, ClearOnRun);
    status.lockOnFirst = DLG_IsChecked(dialog, LockOnFirst);
    status.blackCockpit = DLG_IsChecked(dialog, BlackCockpit);
    status.showExplanation = DLG_IsChecked(dialog, Explanations);
    status.showLeds = DLG_IsChecked(dialog, Leds);
}

void name_the_monitor_in_help_texts()
{
    const PiggybackFlags boards = get_piggy().flags & piggy::kAnyBoard;
    // The texts name one board, so exactly one board bit must be set. Flags of 0b0110 leave the
    // texts alone, and so does 0.
    if (!std::has_single_bit(boards) || !isPiggy(piggy::kAnyMonitor))
        return;
    const std::string_view name = monitor_name();
    TOOLBAR_SetItemHelpText(ToolCell::Run, fmt::format("Enable {}", name), std::nullopt,
                            fmt::format("{} already enabled", name));
    TOOLBAR_SetItemHelpText(ToolCell::Halt, fmt::format("Disable {}", name), std::nullopt,
                            fmt::format("{} already disabled", name));
    TOOLBAR_SetItemHelpText(ToolCell::Clear, std::nullopt, std::nullopt,
                            fmt::format("Cannot clear when {} is disabled", name));
    TOOLBAR_SetItemHelpText(ToolCell::Options, fmt::format("Set {} mode parameters", name));
}

/// A command that the tracer did not get leaves the monitor as it was. Off line the window
/// is switched all the same, so that violations can be simulated.
void take_back_unless_sent(Window& window, ViolationStatus& status, Msg sent)
{
    if (!show_failure_on_line(sent))
        return;
    // Flipping restores the old state only because both callers have just flipped it themselves:
    // enabling went from false to true, and this goes back to false.
    status.enabled = !status.enabled;
    vqzm_show_state(status);
    resize_viol_list(window);
    adjust_toolbar_if_front(&window);
}

} // namespace

// The window is brought up to date before each command goes out: the tracer's report may arrive
// while the command waits for a buffer, and must not be wiped afterwards.

void vqzmviolenable_func(const MenuCall& call)
{
    ViolationStatus* status = status_of(call.window);
    // A monitor that already runs is left alone, so repeating the command neither wipes its
    // violations nor sends anything.
    if (!status || status->enabled)
        return;
    status->enabled = true;
    status->maskSelect = false;
    forget_violations(*call.window);
    resize_viol_list(*call.window);
    adjust_toolbar_if_front(call.window);
    take_back_unless_sent(*call.window, *status, vqzm_enable());
}

void vqzmvioldisable_fnc(const MenuCall& call)
{
    ViolationStatus* status = status_of(call.window);
    if (!status || !status->enabled)
        return;
    status->enabled = false;
    status->maskSelect = false;
    // Unlike enabling, stopping does not call forget_violations. The layout that follows has the
    // pane explain the selected rule, as the monitor is now off.
    vqzm_show_state(*status);
    resize_viol_list(*call.window);
    adjust_toolbar_if_front(call.window);
    take_back_unless_sent(*call.window, *status, vqzm_disable());
}

void vqzmviolclear_fnc(const MenuCall& call)
{
    // The box is answered first and the status looked up afterwards, so the check holds for the
    // moment of clearing.
    if (dlog_duobutton("Clear", "Clear accumulated violations?", "OK", "Cancel", BoxIcon::Warning) !=
            Answer::First ||
        !status_of(call.window))
        return;
    forget_violations(*call.window);
    show_failure_on_line(vqzm_clear());
}

void vqzmviolsimulate_fnc(const MenuCall& call)
{
    if (ViolationStatus* status = status_of(call.window);
        status && simulate_violations(*status, simulation_dice()))
        show_new_status(*call.window);
}

void vqzmmaskselect_fnc(const MenuCall& call)
{
    ViolationList* list = violations_of(call.window);
    if (!list)
        return;
    // The switch is flipped before view_of is asked, because the view depends on it. Back in the
    // black cockpit the pane goes blank; among all rules it shows the last explained rule again,
    // if there was one.
    list->status.maskSelect = !list->status.maskSelect;
    if (view_of(list->status) == MonitorView::BlackCockpit || !list->explainedRow)
        blank_explanation(*call.window);
    else
        update_explain_item(*call.window, *list->explainedRow);
    Vqzm_Draw(*call.window);
    adjust_toolbar_if_front(call.window);
}

void vqzmmaskselectall_fnc(const MenuCall& call)
{
    // A set bit masks its rule, so clearing all bits makes every rule count and setting them all
    // masks every rule.
    set_all_masks(call.window, kAllBitsClear);
}

void vqzmmaskselectnone_fnc(const MenuCall& call)
{
    set_all_masks(call.window, kAllBitsSet);
}

void vqzmmodes_fnc(const MenuCall& call)
{
    if (!status_of(call.window))
        return;
    Dialog dialog(kModesDialog);
    show_modes(dialog, *status_of(call.window));
    if (dialog.run() != Ok)
        return;
    // The status is looked up again instead of kept from before, since the dialog's run may take
    // long and the window's list need not outlast it.
    if (ViolationStatus* status = status_of(call.window)) {
        read_modes(dialog, *status);
        apply_modes(*call.window, *status);
    }
}

// Keeps ClearOnRun and Automatic from being ticked together: choosing Automatic unticks
// ClearOnRun, and ticking ClearOnRun chooses Manual. Unticking ClearOnRun changes nothing else.
// The chosen item is passed on unchanged.
int vqzmmodes_filterproc(Window& dialog, Event& event)
{
    const int chosen = link_polling_filter(dialog, event);
    if (chosen == Automatic)
        DLG_SetChecked(dialog, ClearOnRun, false);
    else if (chosen == ClearOnRun && DLG_IsChecked(dialog, ClearOnRun))
        DLG_SetChecked(dialog, Manual);
    return chosen;
}

void vqzm_toggle_mode(MonitorMode mode)
{
    Window* window = get_vqzm_window();
    if (ViolationStatus* status = status_of(window)) {
        toggle_mode(*status, mode);
        apply_modes(*window, *status);
    }
}

void vqzmviolenable_itemproc(const MenuCall& call)
{
    const ViolationStatus* status = status_of(call.window);
    if (!call.opening() || !status)
        return;
    MENU_SetItemCheck(call.menu, EnableItem, status->enabled);
    MENU_SetItemCheck(call.menu, DisableItem, !status->enabled);
    MENU_SetItemEnable(call.menu, ClearItem, status->enabled);
    // Simulated violations are offered only off line, where they cannot mix with reports from a
    // tracer.
    MENU_SetItemEnable(call.menu, SimulateItem, status->enabled && check_offline());
}

void vqzmmask_itemproc(const MenuCall& call)
{
    const ViolationStatus* status = status_of(call.window);
    if (!call.opening() || !status)
        return;
    MENU_SetItemEnable(call.menu, SelectItem, may_leave_black_cockpit(*status));
    // The tick needs both conditions: a maskSelect still set while the monitor is off shows as
    // unticked and greyed.
    MENU_SetItemCheck(call.menu, SelectItem, may_leave_black_cockpit(*status) && status->maskSelect);
    MENU_SetItemEnable(call.menu, AllItem, may_edit_masks(*status));
    MENU_SetItemEnable(call.menu, NoneItem, may_edit_masks(*status));
}

void vqzm_toolbar_adjust(Window* window)
{
    const ViolationStatus* status = status_of(window);
    if (!status)
        return;
    const bool may_select = may_leave_black_cockpit(*status);
    toolbar_enable(ToolCell::Run, !status->enabled);
    toolbar_enable(ToolCell::Halt, status->enabled);
    toolbar_enable(ToolCell::Clear, status->enabled);
    toolbar_enable(ToolCell::EditPattern, may_select, may_select && status->maskSelect);
    toolbar_enable(ToolCell::SelectAllMasks, may_edit_masks(*status));
    toolbar_enable(ToolCell::SelectNoMasks, may_edit_masks(*status));
    name_the_monitor_in_help_texts();
    // On other boards the button is hidden altogether, not just disabled.
    if (is_pci_board() && isPiggy(piggy::kOffLineOrExerciser))
        toolbar_enable(ToolCell::Exerciser, true);
    else
        toolbar_hide(ToolCell::Exerciser);
}

} // namespace tracova
