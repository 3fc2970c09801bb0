#pragma once

namespace tracova {

struct WindowHub;

/// What setup windows need of the floors above them. Start-up fills the table.
struct SetupHooks {
    /// The setup window that the open statistics windows belong to, or null.
    WindowHub* (*statistics_owner)() = [] { return static_cast<WindowHub*>(nullptr); };
    /// Has the statistics windows follow a change of their owner's events.
    void (*update_stat_event_names)() = [] {};
};

/// The one table of hooks.
SetupHooks& setup_hooks();

/// Tells the statistics that a setup's events have changed: a halted run cannot go on, and bars are renamed.
void notify_events_changed();

} // namespace tracova
