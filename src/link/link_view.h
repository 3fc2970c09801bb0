#pragma once

#include "link/link_events.h"
#include "shell/messages.h"

namespace tracova {

/// Everything that the link shows to the user or asks of them, so that the link itself knows no
/// window. `install_link_view` fills it; tests fill what they watch.
struct LinkView {
    LinkHook<void(Msg)> status_message;
    LinkHook<void(Msg)> message_box;
    LinkHook<void(Msg)> tracer_error;

    LinkHook<void()> not_connected;
    LinkHook<void()> went_off_line;
    LinkHook<void(bool tuning_lost)> came_on_line;
    LinkHook<bool(LinkFault)> ask_reconnect;
    LinkHook<void()> port_in_use; ///< Asks the user to free the port.
    LinkHook<void()> choose_port;

    LinkHook<void(int percent)> status_load_progress; ///< From 0, and always up to 100.
    LinkHook<void()> models_known;
    LinkHook<void(int percent)> filter_progress;
    LinkHook<void()> close_all_windows;

    LinkHook<void()> user_events; ///< One pass of the user interface.
};

/// The one table.
LinkView& link_view();

/// Connects the table to the status bar and the message boxes.
void install_link_view();

} // namespace tracova
