#pragma once

// Entering and leaving statistics, and the Session menu that runs them.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Shows the statistics of the front setup window.
void statistics_fnc(const MenuCall& call);

/// Halts the statistics and closes their windows. Called for one of those it asks before it halts; called for
/// a setup that is going away it must not.
void exitstat_fnc(const MenuCall& call);

/// Closes every statistics window without a question.
void close_stat_windows();

/// Whether statistics have been entered, or the tracer is found to be running some.
bool check_tracer_in_statistics();

/// Sets the states of the Session menu.
void sessionmenu_itemproc(const MenuCall& call);

/// Starts the measurement afresh.
void statrun_fnc(const MenuCall& call);

/// Goes on with a halted measurement.
void statcont_fnc(const MenuCall& call);

/// Stops the measurement.
void stathalt_fnc(const MenuCall& call);

/// Has a run start at once.
void statimmediate_fnc(const MenuCall& call);

/// Has a run wait for the trigger of the setup's sequencer program.
void statstarttrigger_fnc(const MenuCall& call);

/// Shows one made-up interval.
void statsimul_fnc(const MenuCall& call);

/// Sets the Run, Continue and Halt buttons.
void session_toolbar_adjust(Window* window);

/// Notes a change after which a halted measurement cannot go on.
void stat_settings_changed();

/// The keys of a statistics window.
void statdlog_filterproc(Window& window, Event& event);

/// Closing the last statistics window leaves statistics.
bool statdlog_closeproc(Window& window);

} // namespace tracova
