#pragma once

// How the link shows to the user: the status bar, its lamp and the message boxes. `app/` puts these in
// the slots of `link_events()`.

#include "records/link_fault.h"
#include "records/messages.h"

#include <cstdint>

namespace tracova {

void show_link_message(Msg number);
void show_link_box(Msg number);
/// Shows a tracer's error as a box, or on the status line while such a box is up.
void show_tracer_error(Msg number);
void show_not_connected();
void show_off_line();
void show_on_line(bool tuning_lost);
/// Asks whether to connect again after a fault of the line.
bool ask_link_reconnect(LinkFault fault);
/// Asks the user to free the port that another program holds.
void ask_to_free_port();
void show_load_progress(int percent);
/// Gives each bus kind that the tracer reports on a field of the status line.
void make_target_fields();
void keep_board_revision(char pcb_revision, std::uint8_t eco_level);
void show_filter_progress(int percent);

} // namespace tracova
