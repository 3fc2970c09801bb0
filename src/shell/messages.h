#pragma once

#include "records/link_fault.h"
#include "records/messages.h"

#include <string>

namespace tracova {

/// Where a message is shown.
enum class MessageKind {
    /// A box that gives the number as the tracer's error.
    TracerError = 0,
    /// The status line; a few that must not be missed become a warning box.
    StatusLine = 1,
    /// The number is a result of the sequencer editor, to be moved into the range of its messages.
    Offset = 3,
    Box = 99,
};

/// Beeps and shows a message.
void show_msg(Msg number, MessageKind kind = MessageKind::StatusLine);

/// Shows the result of an operation unless it is success, and tells whether it was a failure.
bool show_failure(Msg result, MessageKind kind = MessageKind::StatusLine);

/// The same, but quiet about `TracerOffLine`: off line the tracer's commands do nothing by design.
bool show_failure_on_line(Msg result, MessageKind kind = MessageKind::StatusLine);

std::string message_text(Msg number);

/// The text that `show_msg` shows for a number of this kind.
std::string message_text(Msg number, MessageKind kind);

enum class LinkChoice { Reconnect, Disconnect };

/// Asks how to go on after a fault of the link.
LinkChoice comm_message(LinkFault fault);

} // namespace tracova
