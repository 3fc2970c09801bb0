/*
 * Handles mouse and keyboard events for edit fields in which a typed character replaces the
 * selected one. The text and caret are rebuilt from the item at each event, changed in an
 * Overtype, and written back as a text and a selection of one character, so the toolkit item holds
 * the only lasting state. A TypeProc decides which characters a kind of field accepts.
 */
#include "setup/editors/hex_input.h"

#include "platform/toolkit/items.h"
#include "setup/events/overtype.h"
#include "setup/events/pattern_syntax.h"
#include "shell/messages.h"

#include <optional>

namespace tracova {
namespace {

// Applies a typed character, or tells that it is not allowed.
using TypeProc = bool (*)(Overtype& edit, char character);

bool type_hex_digit(Overtype& edit, char character)
{
    if (!hex_digit_value(character))
        return false;
    overwrite(edit, character);
    return true;
}

bool type_pattern_digit(Overtype& edit, char character)
{
    // An opening parenthesis outside a group expands the digit; inside one it is tested like the
    // other characters.
    if (character == '(' && !caret_in_group(edit))
        expand_digit(edit);
    else if (fits_hex_pattern(edit, character))
        overwrite(edit, character);
    else
        return false;
    return true;
}

std::optional<CaretMove> caret_move(Key key)
{
    switch (key) {
    case Key::Left: return CaretMove::Left;
    case Key::Right: return CaretMove::Right;
    case Key::Home: return CaretMove::Home;
    case Key::End: return CaretMove::End;
    default: return std::nullopt;
    }
}

Overtype read_item(const Window& dialog, int item, int position)
{
    Overtype edit{DLG_GetText(dialog, item)};
    place_caret(edit, static_cast<std::size_t>(position));
    return edit;
}

void show_caret(Window& dialog, int item, const Overtype& edit)
{
    const int caret = static_cast<int>(edit.caret);
    // The selection is set only when it differs, as this also runs for events that the field does
    // not take.
    if (const TextRange range{caret, caret + 1}; range != DLG_GetSelection(dialog, item))
        DLG_SetSelection(dialog, item, range);
}

bool is_dialog_key(const Event& event)
{
    // A modifier pressed alone has neither key nor character and must not be reported as a bad
    // character.
    const bool modifier_only = event.key == Key::None && event.character == 0;
    return modifier_only || event.alt || event.key == Key::Tab || event.key == Key::Return ||
           event.key == Key::Escape;
}

bool overtype_item(Window& dialog, int item, const Event& event, TypeProc type)
{
    const bool mouse = event.kind == EventKind::MouseDown || event.kind == EventKind::MouseUp ||
                       event.kind == EventKind::MouseDrag;
    if (mouse && event.item == item && DLG_IsEnabled(dialog, item)) {
        // Drags and releases are taken without effect while the field has the focus, so the
        // selection stays at one character.
        if (event.kind != EventKind::MouseDown)
            return DLG_GetFocus(dialog) == item;
        DLG_SetFocus(dialog, item);
        show_caret(dialog, item, read_item(dialog, item, DLG_OffsetAt(dialog, item, event.where)));
        return true;
    }
    if (DLG_GetFocus(dialog) != item)
        return false;

    // A field that has just got the focus or a new text has no caret of one character yet.
    const TextRange selection = DLG_GetSelection(dialog, item);
    // A selection from 3 to 4 puts the caret at 3; one from 0 to 8, or an empty one, puts it at 0.
    Overtype edit = read_item(dialog, item, selection.end == selection.start + 1 ? selection.start : 0);
    const bool taken = event.kind == EventKind::KeyDown && !is_dialog_key(event);
    if (taken) {
        // Movement is tried first, so the arrows work with Ctrl too; a character typed with Ctrl
        // is refused with a message.
        if (const auto move = caret_move(event.key))
            move_caret(edit, *move);
        else if (!event.ctrl && type(edit, event.character))
            DLG_SetText(dialog, item, edit.text);
        else
            show_msg(Msg::BadCharacter);
    }
    show_caret(dialog, item, edit);
    return taken;
}

} // namespace

bool hexinput_itemproc(Window& dialog, int item, const Event& event)
{
    return overtype_item(dialog, item, event, type_hex_digit);
}

bool bitinput_itemproc(Window& dialog, int item, const Event& event)
{
    return overtype_item(dialog, item, event, type_pattern_digit);
}

void focus_overtype_item(Window& dialog, int item)
{
    DLG_SetFocus(dialog, item);
    show_caret(dialog, item, read_item(dialog, item, 0));
}

} // namespace tracova
