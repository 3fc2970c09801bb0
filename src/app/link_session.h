#pragma once

#include "records/messages.h"

namespace tracova {

/// Fills the model catalogue, opens the link and looks for the tracer.
void start_link();

/// Brings the normal message back into the status line.
void reset_statusbar();

/// Brings the violation monitor's window and the VMEbus exerciser's status line in line with the
/// option boards of a tracer that is coming on line.
Msg show_option_boards();

} // namespace tracova
