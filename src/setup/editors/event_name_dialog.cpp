/*
 * Lets the user enter or change the name of an event and checks it against the names in the list
 * and the rules for legal names. A refused name leads to a question, whose answer either returns
 * to the same dialog or gives up.
 */
#include "setup/editors/event_name_dialog.h"

#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr DialogId kEventNameDialog{2027};
enum Item { NameField = 1, Ok = 3 };

NameCheck offer_another_name(std::string_view title, std::string_view text, std::string_view button)
{
    const Answer answer = dlog_duobutton(title, text, button, "Cancel", BoxIcon::Warning);
    // Any answer but the first button counts as giving up.
    return answer == Answer::First ? NameCheck::AskAgain : NameCheck::Cancelled;
}

} // namespace

NameCheck check_dupl_eventname(std::span<const EventRecord> list, std::string_view name)
{
    // Duplicates are tested first, so a name that is both taken and illegal is reported as a
    // duplicate.
    if (eventlist_checkname(list, name)) {
        return offer_another_name("Duplicated Event Name",
                                  fmt::format("The Event Name '{}' already exists in this Setup !\n"
                                              "Do you want to insert it with another name ?",
                                              name),
                                  "New Name");
    }
    if (eventname_is_legal(name))
        return NameCheck::Accepted;
    return offer_another_name("Illegal Event Name",
                              fmt::format("The Event Name '{}' does not start with a characters,\n"
                                          "or is a reserved word in the Sequencer!\n"
                                          "Do you want to replace it with another name ?",
                                          name),
                              "Replace");
}

bool evname_edit(std::span<const EventRecord> list, EventRecord& event, std::string_view title)
{
    Dialog dialog(kEventNameDialog);
    WND_SetTitle(dialog, title);
    DLG_SetPicture(dialog, NameField, fmt::format("^{}N", kMaxEventName));
    DLG_SetText(dialog, NameField, event.name);
    // The field is filled once, before the loop, so another round does not put the old name back
    // over what was typed.
    for (;;) {
        DLG_SetFocus(dialog, NameField);
        if (dialog.run() != Ok)
            return false;
        const std::string name = DLG_GetText(dialog, NameField);
        // An unchanged name ends the edit as if cancelled. Checked against a list that holds this
        // event, it would be reported as its own duplicate.
        if (name.empty() || name == event.name)
            return false;
        const NameCheck check = check_dupl_eventname(list, name);
        // The event is written on acceptance alone, so a false result leaves it as it was.
        if (check == NameCheck::Accepted)
            event.name = name;
        if (check != NameCheck::AskAgain)
            return check == NameCheck::Accepted;
    }
}

std::optional<EventRecord> get_eventlist(const EventList& list)
{
    EventRecord event;
    return evname_edit(list, event, "Insert Event") ? std::optional(event) : std::nullopt;
}

int eventnamedlog_filterproc(Window& dialog, Event& event)
{
    // Without the cast, codes above 127 would be negative where `char` is signed and would slip
    // through. The key is replaced before the standard filter sees it, so code 228 arrives there
    // as '*'.
    if (event.kind == EventKind::KeyDown && static_cast<unsigned char>(event.character) > 127)
        event = character_event('*');
    return DLG_StdFilter(dialog, event);
}

} // namespace tracova
