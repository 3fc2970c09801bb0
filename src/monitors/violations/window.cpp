/*
 * Runs the violation monitor's window: opening, refreshing, user input and closing. The window's
 * hub owns a ViolationList, which holds the rules, status and selection that the handlers here
 * work on. Status arrives either by a full read in update_VQZM_window or as a report through
 * vqzm_data, and show_new_status then updates the status line, the selection and the grid. Mask
 * changes go the other way, from the grid through apply_mask to the tracer. The flag was_quiet
 * links successive statuses, so that the selection jumps only when violations first appear.
 */
#include "monitors/violations/window.h"

#include "link/monitor_commands.h"
#include "monitors/violations/commands.h"
#include "monitors/violations/rule_view.h"
#include "monitors/violations/rules.h"
#include "monitors/violations/status_line.h"
#include "platform/toolkit/items.h"
#include "records/tracer_config.h"
#include "shell/dialogs/boxes.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/settings/options.h"

#include <utility>

namespace tracova {
namespace {

constexpr DialogId kMonitorWindow{2049};

constexpr auto kMoveKeys = std::to_array<std::pair<Key, RuleMove>>({
    {Key::Up, RuleMove::Up},
    {Key::Down, RuleMove::Down},
    {Key::Left, RuleMove::Left},
    {Key::Right, RuleMove::Right},
    {Key::PageUp, RuleMove::PageUp},
    {Key::PageDown, RuleMove::PageDown},
    {Key::Home, RuleMove::Home},
    {Key::End, RuleMove::End},
});

/// Whether the last status had no unmasked violation. It outlives the window.
bool was_quiet = false;

void select_and_explain(Window& window, int rule)
{
    select_rule(window, rule);
    update_explain_item(window, rule);
}

void select_first_violation(Window& window)
{
    // There may be no such rule even when has_violations is true, since a latched bit need not
    // belong to a row; the selection then stays.
    if (const std::optional<int> rule = first_violated_rule(*violations_of(&window)))
        select_and_explain(window, *rule);
}

bool is_shown(const ViolationList& list, int rule)
{
    return state_of(list.status, list.rules[rule]) != RuleState::Hidden;
}

void open_help(const ViolationText& rule)
{
    if (!rule.helpTitle.empty())
        help_key_wqnqzm(rule.helpTitle);
}

void explain_in_box(const ViolationText& rule)
{
    dlog_singlebutton(rule.label, explanation_of(rule), "Continue", BoxIcon::None);
}

void toggle_selected_mask(Window& window, ViolationList& list)
{
    // Masks can be edited only while all rules are listed, so black cockpit and automatic clear
    // ignore the request.
    if (view_of(list.status) != MonitorView::AllRules)
        return;
    toggle_mask(list.status, list.rules[list.selectedRow]);
    apply_mask(window);
}

void grid_key(Window& window, ViolationList& list, const RuleGrid& grid, Key key)
{
    for (const auto& [move_key, move] : kMoveKeys) {
        if (key != move_key)
            continue;
        // When the move yields no rule, row 0 is selected without a call to update the
        // explanation.
        if (const std::optional<int> rule = move_selection(list, grid, list.selectedRow, move))
            select_and_explain(window, *rule);
        else
            select_rule(window, 0);
    }
    // In black cockpit the selected row may be hidden, and the keys below must not act on a rule
    // the user cannot see.
    if (!is_shown(list, list.selectedRow))
        return;
    const ViolationText& rule = list.rules[list.selectedRow];
    // Return opens the box only when the window has no explanation of its own on display.
    if (key == Key::Space)
        toggle_selected_mask(window, list);
    else if (key == Key::F1)
        open_help(rule);
    else if (key == Key::Return && !list.status.showExplanation)
        explain_in_box(rule);
}

void key_down(Window& window, ViolationList& list, Key key)
{
    const MenuCall call{.window = &window};
    if (key == Key::F5)
        vqzmviolenable_func(call);
    else if (key == Key::F6)
        vqzmvioldisable_fnc(call);
    else if (key == Key::Delete && list.status.enabled)
        vqzmviolclear_fnc(call);
    else if (key == Key::F2 && list.status.enabled && check_offline())
        vqzmviolsimulate_fnc(call);
    else if (const std::optional<RuleGrid> grid = rule_grid_of(window))
        grid_key(window, list, *grid, key);
}

void grid_click(Window& window, ViolationList& list, const Event& event)
{
    const std::optional<int> rule = rule_at(window, event.where);
    if (!rule || !is_shown(list, *rule))
        return;
    select_and_explain(window, *rule);
    // Ctrl or the right button takes precedence over a double click, so such a click never changes
    // the mask.
    if (event.ctrl || event.button == MouseButton::Right) {
        EVNT_WaitButtonUp();
        // With the explanation already in the window, the click leads on to the help; otherwise it
        // shows the explanation in a box.
        list.status.showExplanation ? open_help(list.rules[*rule]) : explain_in_box(list.rules[*rule]);
    } else if (event.double_click) {
        toggle_selected_mask(window, list);
    }
}

void mouse_down(Window& window, ViolationList& list, Event& event)
{
    if (event.item == RuleListItem) {
        grid_click(window, list, event);
    } else if (event.item == ExplanationItem && event.double_click) {
        EVNT_WaitButtonUp();
        if (const auto key = explained_help_key(list))
            help_key_wqnqzm(*key);
    } else {
        DLG_StdFilter(window, event);
    }
}

} // namespace

Window* get_vqzm_window()
{
    return find_window(WindowKind::ViolationMonitor);
}

ViolationList* violations_of(Window* window)
{
    // The hub keeps ownership, so the pointer must not be used after the hub is gone.
    const WindowHub* hub = hub_of(window);
    return hub ? hub->violations.get() : nullptr;
}

void vqzm_fnc(const MenuCall&)
{
    // There is one monitor window at most; a second call brings it to the front.
    if (Window* open = get_vqzm_window()) {
        raise_document(*open);
        return;
    }
    auto hub = std::make_unique<WindowHub>();
    hub->kind = WindowKind::ViolationMonitor;
    hub->violations = std::make_unique<ViolationList>();
    // This reference stays valid when the hub is moved into the document below, because the list
    // has its own heap allocation and only the owning pointers change hands.
    ViolationStatus& status = hub->violations->status;
    status.showExplanation = GetVqzmExplainIni();
    status.showLeds = GetVqzmLEDsIni();
    // The fields must exist before update_VQZM_window writes to them.
    create_monitor_status_line();
    update_VQZM_window(*hub);
    // Depends on the enabled flag as it stands after the update. An enabled monitor starts with
    // maskSelect off, which lets black cockpit take effect; a disabled one starts with it on.
    status.maskSelect = !status.enabled;

    Window& window = create_document(kMonitorWindow, std::move(hub));
    const Placement placement = get_window_setting(window);
    WND_SetTitle(window, isKRNAll() ? "PQZM - PCI Violation Trigger" : "VQZM - VMEbus Violation Trigger");
    WND_SetIcon(window, "icon-monitor");
    resize_viol_list(window);
    if (view_of(status) == MonitorView::AllRules)
        update_explain_item(window, 0);
    show_document(window, placement);
}

void update_VQZM_window(WindowHub& hub)
{
    ViolationList& list = *hub.violations;
    ViolationStatus& status = list.status;
    // All bits set means no violation, and a clear mask excludes no rule.
    status.status = kAllBitsSet;
    status.mask = kAllBitsClear;
    // Off line the values above stay; on line a failed read must not pass for an all-clear monitor.
    show_failure_on_line(get_vqzm_modes(status));
    show_failure_on_line(get_vqzm_status(status));
    show_failure_on_line(get_vqzm_mask(status));
    // The table is fetched anew on each update, so the explained row goes back to the start with
    // it.
    list.rules = fitted_rules();
    list.explainedRow = 0;

    Window* window = window_of(&hub);
    if (window) {
        resize_viol_list(*window);
        if (view_of(status) == MonitorView::AllRules)
            update_explain_item(*window, list.selectedRow);
    }
    vqzm_show_state(status);
    if (status.enabled && has_violations(status) && was_quiet) {
        if (!window)
            return;
        select_first_violation(*window);
    }
    vqzm_show_modes(status);
}

void vqzm_data(ByteView report)
{
    Window* window = get_vqzm_window();
    // The window is tested first because the report is read straight into its list. A report that
    // cannot be read causes no redraw.
    if (window && ByteReader(report).read(violations_of(window)->status.status))
        show_new_status(*window);
}

void show_new_status(Window& window)
{
    const ViolationStatus& status = violations_of(&window)->status;
    const bool violated = has_violations(status);
    vqzm_show_state(status);
    // The exchange comes first in the condition, so the flag is updated on every call. From quiet,
    // a violation gives true and moves the selection; the next report with a violation gives false
    // and leaves the user's selection alone.
    if (std::exchange(was_quiet, !violated) && violated && status.enabled)
        select_first_violation(window);
    Vqzm_Draw(window);
}

void forget_violations(Window& window)
{
    ViolationStatus& status = violations_of(&window)->status;
    // Resets only the local copy; nothing is sent to the tracer here.
    status.status = kAllBitsSet;
    // With no violation left, black cockpit hides all rules, so an explanation would refer to a
    // row that is no longer visible.
    if (status.blackCockpit)
        blank_explanation(window);
    show_new_status(window);
}

void apply_mask(Window& window)
{
    const ViolationStatus& status = violations_of(&window)->status;
    // A mask change can alter the result of has_violations, so the status line is refreshed along
    // with the grid. Both happen before the mask is sent, and a failed transfer does not undo
    // them.
    vqzm_show_state(status);
    Vqzm_Draw(window);
    show_failure_on_line(set_vqzm_mask(status));
}

void vqzm_eventproc(Window& window, Event& event)
{
    ViolationList* list = violations_of(&window);
    if (!list)
        return;
    if (event.kind == EventKind::Null) {
        help_toolbar_adjust(&window);
    } else if (event.kind == EventKind::KeyDown) {
        key_down(window, *list, event.key);
    } else if (event.kind == EventKind::Item && event.item == RuleScrollBarItem) {
        SCRLBR_Update(window, RuleScrollBarItem, event.action);
        // Follows the bar's update, so that the grid takes up the new position.
        follow_scroll_bar(window);
    } else if (event.kind != EventKind::MouseDown) {
        DLG_StdFilter(window, event);
    } else if (!event.activating) {
        // A click that merely activates the window is swallowed here, so it cannot select or mask
        // a rule.
        mouse_down(window, *list, event);
    }
}

void vqzm_activateproc(Window& window, bool active)
{
    if (active)
        menubar_adjust(&window, hub_of(window));
}

void vqzm_resizeproc(Window& window)
{
    resize_viol_list(window);
}

bool vqzm_closeproc(Window& window)
{
    // The list is read before the document is released. The two display options are saved here and
    // read again by vqzm_fnc at the next opening.
    if (const ViolationList* list = violations_of(&window)) {
        // An enabled monitor goes on watching, so its line stays.
        if (!list->status.enabled)
            remove_status_line(kOptionStatusLine, kWholeLine);
        SetVqzmExplainIni(list->status.showExplanation);
        SetVqzmLEDsIni(list->status.showLeds);
    }
    release_document(window);
    // Closing is never refused.
    return true;
}

} // namespace tracova
