/*
 * Moves the cursor to the first, last or trigger sample, to a marker or to a typed line. Each
 * command gets the record through trace_hub, which reports a window that shows no trace, works out
 * a sample number and passes it to jump_to, which picks the jump for a waveform or a list. The
 * trigger and typed lines are checked against the range of the trace before the jump.
 */
#include "display/menus/jump_menu.h"

#include "display/list/list_paging.h"
#include "display/trace_view.h"
#include "display/wave/wave_layout.h"
#include "display/wave/wave_paging.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <charconv>

namespace tracova {
namespace {

constexpr MenuId kJumpMenu{2013};
enum JumpItem { MarkerYItem = 5, MarkerZItem };

constexpr DialogId kLineDialog{2011};
enum LineItem { Ok = 2, LineField = 4 };

/// Says why not, when the command's window shows no trace.
const WindowHub* trace_hub(const MenuCall& call)
{
    const auto hub = hub_of_kind(call.window, {WindowKind::Waveform, WindowKind::List});
    return show_failure(hub.error()) ? nullptr : *hub;
}

void jump_to(Window& window, SampleNo sample)
{
    show_load_failure(window, kind_of(&window) == WindowKind::Waveform ? wave_jump(window, sample)
                                                                       : list_jump(window, sample));
}

void jump_to_marker(const MenuCall& call, char letter)
{
    const WindowHub* hub = trace_hub(call);
    // A marker without a sample ends the command quietly, with no message.
    if (const auto sample = hub ? marker_sample(hub->grid->markers, letter) : std::nullopt)
        jump_to(*call.window, *sample);
}

std::optional<std::string> ask_line_number()
{
    Dialog dialog(kLineDialog);
    if (dialog.run() != Ok)
        return std::nullopt;
    // The text is returned unread, so the caller can tell a bad number from a cancelled dialog.
    return DLG_GetText(dialog, LineField);
}

} // namespace

void jumpmenu_itemproc(const MenuCall& call)
{
    // trace_hub shows a message for a wrong window, so it is asked only when the menu opens.
    const WindowHub* hub = call.opening() ? trace_hub(call) : nullptr;
    if (!hub)
        return;
    MENU_SetItemEnable(kJumpMenu, MarkerYItem, hub->grid->markers.y.has_value());
    MENU_SetItemEnable(kJumpMenu, MarkerZItem, hub->grid->markers.z.has_value());
}

void jumpfirstline_fnc(const MenuCall& call)
{
    if (const WindowHub* hub = trace_hub(call))
        jump_to(*call.window, hub->trace->first);
}

void jumplastline_fnc(const MenuCall& call)
{
    if (const WindowHub* hub = trace_hub(call))
        jump_to(*call.window, trace_samples(*hub->trace).last());
}

void jumptriggerline_fnc(const MenuCall& call)
{
    const WindowHub* hub = trace_hub(call);
    if (!hub)
        return;
    const SampleNo trigger = reference_sample(*hub->trace);
    // The trigger need not lie among the samples of the trace, so it is checked before the jump.
    if (trace_samples(*hub->trace).contains(trigger))
        jump_to(*call.window, trigger);
    else
        show_msg(Msg::TriggerOutsideTrace);
}

void jumpmakery_fnc(const MenuCall& call)
{
    jump_to_marker(call, 'Y');
}

void jumpmarkerz_fnc(const MenuCall& call)
{
    jump_to_marker(call, 'Z');
}

void jumplinenumber_fnc(const MenuCall& call)
{
    const WindowHub* hub = trace_hub(call);
    const std::optional<std::string> text = hub ? ask_line_number() : std::nullopt;
    if (!text)
        return;
    SampleNo line = 0;
    // Reading stops at the first character that does not belong to the number, so "12x" gives 12.
    // An empty text, a leading blank or plus sign, and a number too large for SampleNo are
    // refused.
    if (std::from_chars(text->data(), text->data() + text->size(), line).ec != std::errc{})
        return show_msg(Msg::BadValue);
    const SampleNo sample = reference_sample(*hub->trace) + line;
    if (!trace_samples(*hub->trace).contains(sample))
        return show_msg(Msg::OutsideTrace, MessageKind::Box);
    jump_to(*call.window, sample);
}

int linenmbrdlog_filterproc(Window& dialog, Event& event)
{
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
