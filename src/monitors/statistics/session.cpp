/*
 * Takes the user into and out of statistics and passes the run, continue and halt commands to the
 * tracer. Menu, buttons and keys take what is possible from one session state, worked out anew at
 * each use. The commands find their setup through the open graphs, so leaving has to deal with the
 * tracer before the last graph closes. A flag shared with the engine side tells whether a halted
 * measurement can still go on; it has to be set before the buttons are adjusted.
 */
#include "monitors/statistics/session.h"

#include "link/commands.h"
#include "link/exerciser_commands.h"
#include "link/monitor_commands.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "monitors/statistics/bars.h"
#include "monitors/statistics/functions.h"
#include "monitors/statistics/options.h"
#include "monitors/statistics/windows.h"
#include "platform/toolkit/menus.h"
#include "setup/window/run_checks.h"
#include "setup/window/tracer_windows.h"
#include "shell/dialogs/boxes.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/frame/status_bar.h"
#include "shell/frame/toolbar.h"
#include "shell/hooks.h"
#include "shell/messages.h"
#include "tracer/target_windows.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

constexpr MenuId kSessionMenu{2017};
enum SessionItem { RunItem = 1, ContinueItem, HaltItem, ImmediateItem = 5, OnTriggerItem, SimulateItem = 8 };

constexpr char kEscape = 27;

/// How long the tracer gets to take the exit command before the program closes the link.
constexpr int kExitTicks = 60;

// Stays set once statistics are entered or noticed on the tracer; exitstat_fnc clears it.
bool statisticsOn = false;

/// Set while all windows are being closed, so that the last one does not ask.
bool InExitStat = false;

/// The commands that can be given now.
struct SessionState {
    bool run = false;
    bool go_on = false;
    bool halt = false;
    bool simulate = false;
};

SessionState session_state()
{
    // The order of the checks decides. Without a tracer only simulation is left, during a
    // statistics run only Halt, and a tracer busy with something else leaves no command at all.
    if (check_offline_or_notargets())
        return {.simulate = true};
    if (check_statrunning())
        return {.halt = true};
    const bool idle = !check_tracerrunning();
    return {.run = idle, .go_on = idle && !stat_cant_cont()};
}

/// The tracer only waits for the trigger of a program that allows it.
bool settle_start_mode(SetupRecord& setup)
{
    // A setup can keep the trigger flag after its program has changed, so the flag is cleared here
    // as soon as the program no longer allows it.
    const bool allowed = RequestStartOnTrigger(setup);
    if (!allowed)
        set_flag(setup.stat, kStatStartOnTrigger, false);
    return allowed;
}

void adjust_start_items(const std::optional<StatParent>& parent)
{
    const bool offered = parent && measures_transfers(parent->setup.stat);
    const bool may_wait = offered && settle_start_mode(parent->setup);
    const bool waits = may_wait && has_flag(parent->setup.stat, kStatStartOnTrigger);
    const bool running = check_statrunning();
    // During a run only the item for the start mode in use stays enabled, so the mode cannot
    // change under it. With a run that waits for the trigger, Immediate is disabled and On Trigger
    // stays enabled and checked.
    MENU_SetItemEnable(kSessionMenu, ImmediateItem, offered && !(running && waits));
    MENU_SetItemEnable(kSessionMenu, OnTriggerItem, may_wait && (waits || !running));
    MENU_SetItemCheck(kSessionMenu, ImmediateItem, offered && !waits);
    MENU_SetItemCheck(kSessionMenu, OnTriggerItem, waits);
}

void sessionmenu_adjuststate()
{
    // With another kind of window in front there is no parent, and the empty state disables every
    // item.
    const auto parent = graph_of(WND_Front()) ? stat_parent() : std::nullopt;
    const SessionState state = parent ? session_state() : SessionState{};
    MENU_SetItemEnable(kSessionMenu, RunItem, state.run);
    MENU_SetItemEnable(kSessionMenu, ContinueItem, state.go_on);
    MENU_SetItemEnable(kSessionMenu, HaltItem, state.halt);
    MENU_SetItemEnable(kSessionMenu, SimulateItem, state.simulate);
    adjust_start_items(parent);
}

void adjust_toolbar_of_front()
{
    if (Window* front = WND_Front(); graph_of(front)) {
        session_toolbar_adjust(front);
        option_toolbar_adjust(front);
        function_toolbar_adjust(front);
    }
}

std::optional<StatParent> parent_or_complain()
{
    auto parent = stat_parent();
    if (!parent)
        show_msg(Msg::NoSetup);
    return parent;
}

/// Gives the tracer a command and brings the status line and the buttons up to date.
bool command_tracer(StatCommand command, const StatParent& parent)
{
    const bool failed = show_failure(stat_tracer_command(command, parent.hub));
    // Halt and Exit leave nothing running, so the status line is blanked; after Run and Continue
    // the shell restores its own text, if it has set a hook for that.
    if (!failed && (command == StatCommand::Halt || command == StatCommand::Exit))
        statusbar_adjustmess("");
    else if (!failed && shell_hooks().reset_statusbar)
        shell_hooks().reset_statusbar();
    // Runs after a failure too, since the buttons must match the tracer's state either way.
    adjust_toolbar_of_front();
    return !failed;
}

bool user_agrees_to_halt()
{
    return dlog_duobutton("Exit Statistics",
                          "You cannot exit from statistics when tracer is running. \n \n"
                          "Select OK to halt the tracer and exit statistics. \n"
                          "Select Cancel to continue running statistics. ",
                          "OK", "Cancel", BoxIcon::Warning) == Answer::First;
}

/// Ends statistics on the tracer. False when the user would rather keep them running.
bool ask_quit_statistics(const Window* window)
{
    if (!InExitStat && check_statrunning() && !check_tracova_exit()) {
        // Without a window there is nobody to ask: the run is halted straight away. Cancel returns
        // before anything has been sent to the tracer.
        if (window && !user_agrees_to_halt())
            return false;
        stathalt_fnc({});
    }
    // The exit command goes out even when nothing was running, because the tracer may still be in
    // statistics mode after a halt.
    if (const auto parent = stat_parent())
        command_tracer(StatCommand::Exit, *parent);
    else
        statusbar_adjustmess("");
    if (check_tracova_exit())
        EventDelay(kExitTicks);
    return true;
}

} // namespace

void statistics_fnc(const MenuCall&)
{
    Window* front = WND_Front();
    if (kind_of(front) != WindowKind::Setup) {
        show_msg(hub_of(front) ? Msg::WrongWindowKind : Msg::NoWindow);
        return;
    }
    // The front setup has to become the current one and its target has to be selected before any
    // graph opens. A refusal or a failed switch leaves the graphs that are open as they were.
    const auto chosen = as_stat_parent(hub_of(front));
    if (chosen && !check_offline_or_notargets() && !chosen->setup.is_current &&
        !offer_to_make_current(*front))
        return;
    if (chosen && show_failure(switch_target(chosen->model)))
        return;
    // Looked up again because offline no offer is made: the front setup may then differ from the
    // current one, and it is the current one that is shown.
    const auto parent = as_stat_parent(get_current_wndw());
    if (!parent) {
        show_msg(Msg::NoSetup);
        return;
    }
    // get_parent returns null while no graph is open, so a match means that stat_windows has a
    // first entry.
    if (get_parent() == &parent->hub) {
        raise_document(*stat_windows().front());
        return;
    }

    // All graphs share one engine and one parent, so those of the former parent must go before the
    // settings are reset and new ones open.
    close_stat_windows();
    statisticsOn = true;
    set_stat_cant_cont();
    stat_engine().settings = {};
    settle_function(parent->setup.stat, parent->model);
    open_function_windows(*parent, Tiling::None);
}

void exitstat_fnc(const MenuCall& call)
{
    statisticsOn = false;
    // The tracer is dealt with first, because stat_parent finds the setup through an open graph
    // and could not address the exit command once they are closed.
    if (ask_quit_statistics(graph_of(call.window) ? call.window : nullptr))
        close_stat_windows();
}

void close_stat_windows()
{
    // The former value is put back afterwards, so a nested call does not switch the question on
    // again for the outer one.
    const bool was_in_exit = std::exchange(InExitStat, true);
    for (Window* window : stat_windows())
        WND_Dispose(*window);
    InExitStat = was_in_exit;
}

bool check_tracer_in_statistics()
{
    statisticsOn = statisticsOn || std::ranges::any_of(get_status_info(), [](SamplingState state) {
                       return state == SamplingState::StatisticsMode || state == SamplingState::Counting;
                   });
    return statisticsOn;
}

void sessionmenu_itemproc(const MenuCall& call)
{
    if (call.opening())
        sessionmenu_adjuststate();
}

void statrun_fnc(const MenuCall&)
{
    const auto parent = parent_or_complain();
    if (!parent || !check_pci_clock(parent->setup, parent->model))
        return;
    // Settled before the command goes out, so that the run cannot be told to wait for a trigger
    // its program does not allow. The tracer windows close only once the command has been
    // accepted.
    settle_start_mode(parent->setup);
    if (command_tracer(StatCommand::Run, *parent))
        tracerwindows_close(false);
}

void statcont_fnc(const MenuCall&)
{
    if (const auto parent = parent_or_complain())
        command_tracer(StatCommand::Continue, *parent);
}

void stathalt_fnc(const MenuCall&)
{
    // A run that went on through an outage has no graphs, and runs the current setup of its target.
    WindowHub* const owner = get_parent();
    const auto parent = as_stat_parent(owner ? owner : get_current_wndw());
    if (!parent) {
        show_msg(Msg::NoSetup);
        return;
    }
    // Transfer measurements get the escape key ahead of the halt command. If sending it fails, the
    // status line tells and the halt still follows.
    if (measures_transfers(parent->setup.stat))
        show_failure_on_line(send_drive_key(kEscape));
    // Comes before the command, because command_tracer adjusts the Continue button from this flag.
    set_stat_cant_cont(false);
    command_tracer(StatCommand::Halt, *parent);
}

void statimmediate_fnc(const MenuCall&)
{
    if (const auto parent = stat_parent())
        set_flag(parent->setup.stat, kStatStartOnTrigger, false);
}

void statstarttrigger_fnc(const MenuCall&)
{
    if (const auto parent = stat_parent())
        set_flag(parent->setup.stat, kStatStartOnTrigger, true);
}

void statsimul_fnc(const MenuCall&)
{
    // The first simulated interval after a settings change renews the bar names and starts the
    // values over when events are counted. Clearing the flag lets later intervals skip this.
    if (stat_cant_cont()) {
        update_stat_event_names();
        set_stat_cant_cont(false);
    }
    simul_stat_data();
}

void session_toolbar_adjust(Window* window)
{
    if (!hub_of(window))
        return;
    const SessionState state = session_state();
    toolbar_enable(ToolCell::Run, state.run);
    toolbar_enable(ToolCell::RunMultiple, state.go_on);
    toolbar_enable(ToolCell::Halt, state.halt);
}

void stat_settings_changed()
{
    // Set before the buttons are adjusted, or Continue would still be offered.
    set_stat_cant_cont();
    adjust_toolbar_of_front();
}

void statdlog_filterproc(Window& window, Event& event)
{
    const MenuCall call{.window = &window};
    if (event.is_key_down(Key::F2)) {
        if (session_state().simulate)
            statsimul_fnc(call);
    } else if (event.is_key_up(Key::F6)) {
        if (session_state().halt)
            stathalt_fnc(call);
    } else if (event.is_key_up(Key::F5) || (event.is_key_up(Key{'R'}) && event.ctrl)) {
        // Without an answer the commands follow the state last reported.
        ignore(ask_tracer_state());
        // Shift+F5 continues, while F5 and Ctrl+R start afresh. When Continue is not possible
        // Shift+F5 does nothing, so it cannot start a new run and lose the halted one.
        const bool go_on = event.key == Key::F5 && event.shift;
        if (go_on && session_state().go_on)
            statcont_fnc(call);
        else if (!go_on && session_state().run)
            statrun_fnc(call);
    }
}

bool statdlog_closeproc(Window& window)
{
    // The closing window still counts here, so a size of 1 means it is the last. The question has
    // to come before the release, while the parent can still be found through this graph; False
    // keeps the window open.
    if (stat_windows().size() == 1 && !ask_quit_statistics(&window))
        return false;
    release_document(window);
    return true;
}

} // namespace tracova
