/*
 * Turns message numbers and link faults into text and shows them in a box or in the status line.
 * show_failure and show_failure_on_line filter the results of operations and hand what is left to
 * show_msg, which may change both the number and the kind before it picks the display.
 * comm_message stands apart: it asks the user how to go on and returns the choice.
 */
#include "shell/messages.h"

#include "platform/toolkit/desktop.h"
#include "shell/dialogs/boxes.h"
#include "shell/frame/status_bar.h"

#include <fmt/printf.h>

namespace tracova {
namespace {

Msg from_offset(Msg offset)
{
    return static_cast<Msg>(offset_message_number(static_cast<std::int32_t>(offset)));
}

// Relies on the order of the Msg values: whatever is numbered between these two, both included,
// gets a warning box.
bool is_cut_off(Msg number)
{
    return number >= Msg::SearchCutOffLine && number <= Msg::ExtractTraceGone;
}

bool is_warning(Msg number)
{
    return number == Msg::NothingExtracted || number == Msg::NotFound || number == Msg::EdgeNotFound ||
           is_cut_off(number);
}

std::string tracer_error_text(Msg number)
{
    if (number == Msg::MissingReply)
        return "Expected response from tracer missing!\nPlease reset tracer and clear the non-volatile "
               "memory.";
    return fmt::sprintf("error on tracer: %ld", static_cast<int>(number));
}

std::string link_fault_text(LinkFault fault)
{
    const std::string advice =
        "\n\nPress reconnect to recover communiction,\ndisconnect to break communication link.";
    switch (fault) {
    case LinkFault::RingBufferOverflow:
        return "A ringbuffer overflow occured in the\ncommunication, data can be lost!" + advice;
    case LinkFault::PacketBufferOverflow:
        return "A packet buffer overflow occured in the\ncommunication, data can be lost!" + advice;
    case LinkFault::TooManyNaks:
        return "Too many NACK's occured in the\ncommunication protocol, data can be lost!" + advice;
    }
    return fmt::sprintf("Communication Error %d", static_cast<int>(fault));
}

} // namespace

std::string message_text(Msg number)
{
    return ALRT_GetErrorMsg(static_cast<int>(number));
}

std::string message_text(Msg number, MessageKind kind)
{
    if (kind == MessageKind::Offset)
        return message_text(from_offset(number));
    return kind == MessageKind::TracerError ? tracer_error_text(number) : message_text(number);
}

void show_msg(Msg number, MessageKind kind)
{
    // Has to come first, because the tests below compare final message numbers, not offsets.
    if (kind == MessageKind::Offset) {
        number = from_offset(number);
        kind = MessageKind::StatusLine;
    }
    // Overrides even TracerError, so an internal error shows its own text in a box instead of the
    // tracer's wording.
    if (number >= Msg::InternalErrorFirst && number <= Msg::InternalErrorLast)
        kind = MessageKind::Box;
    if (number != Msg::StatisticsRunning)
        WX_Beep();
    if (number == Msg::TracerRefused) {
        number = Msg::TracerBusy;
        kind = MessageKind::StatusLine;
    }

    // A tracer's box polls the link, so a run of errors would pile boxes up without end.
    static bool tracer_box_is_up = false;
    if (kind == MessageKind::TracerError && tracer_box_is_up) {
        statusbar_adjustmess(tracer_error_text(number));
    } else if (kind == MessageKind::TracerError) {
        // Set before the box opens and cleared only once it has closed, since show_msg can be
        // entered again in between.
        tracer_box_is_up = true;
        dlog_singlebutton("Tracova", tracer_error_text(number), "OK", BoxIcon::Warning);
        tracer_box_is_up = false;
    } else if (kind != MessageKind::StatusLine)
        dlog_singlebutton("Tracova", message_text(number), "OK", BoxIcon::Warning);
    else if (is_warning(number))
        dlog_singlebutton("Warning", message_text(number), "OK", BoxIcon::Warning);
    else
        statusbar_adjustmess(message_text(number));
}

bool show_failure(Msg result, MessageKind kind)
{
    if (result != Msg::None)
        show_msg(result, kind);
    return result != Msg::None;
}

// TracerOffLine gives false just as success does, so false does not prove that the tracer carried
// out the command.
bool show_failure_on_line(Msg result, MessageKind kind)
{
    return result != Msg::TracerOffLine && show_failure(result, kind);
}

// An answer other than the first button counts as Disconnect.
LinkChoice comm_message(LinkFault fault)
{
    const Answer answer = dlog_duobutton("Communication Message", link_fault_text(fault), "Reconnect",
                                         "Disconnect", BoxIcon::Warning);
    return answer == Answer::First ? LinkChoice::Reconnect : LinkChoice::Disconnect;
}

} // namespace tracova
