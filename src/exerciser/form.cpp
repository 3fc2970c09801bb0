#include "exerciser/form.h"

#include "exerciser/hex_text.h"
#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "setup/editors/hex_input.h"
#include "shell/dialogs/controls.h"
#include "shell/hooks.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace tracova {
namespace {

/// A copy of the menu as the resource file has it, made before it is first cut down.
MenuId full_menu(MenuId menu)
{
    static std::map<MenuId, MenuId> copies;
    if (!copies.contains(menu))
        copies[menu] = MENU_Duplicate(menu);
    return copies[menu];
}

void show_text(Window& window, int item, const std::string& text)
{
    if (DLG_GetText(window, item) != text)
        DLG_SetText(window, item, text);
}

} // namespace

Form::Form(DialogId id) : Dialog(id)
{
    WND_Data(window()) = this;
}

bool Form::has_field(int item) const
{
    return !omits_fields || DLG_HasItem(window(), item);
}

void Form::add_choice(int item, MenuId menu, std::span<const int> offered)
{
    if (!has_field(item))
        return;
    menus_[item] = menu;
    if (const MenuId full = full_menu(menu); !offered.empty())
        init_combo_menu(menu, full, offered);
}

int Form::choice_number(int item) const
{
    if (!has_field(item))
        return 0;
    return get_combo_value(window(), full_menu(menus_.at(item)), item);
}

void Form::show_choice_number(int item, int value)
{
    if (!has_field(item))
        return;
    const MenuId menu = full_menu(menus_.at(item));
    set_combo_value(window(), menu, item, std::max(std::min(value, MENU_ItemCount(menu)), 1));
}

std::uint64_t Form::hex(int item) const
{
    if (!has_field(item))
        return 0;
    return parse_hex(DLG_GetText(window(), item)).value_or(0);
}

void Form::show_hex(int item, int digits, std::uint64_t value)
{
    if (!has_field(item))
        return;
    hex_items_.insert(item);
    DLG_SetWidth(window(), item, digits + 1);
    show_hex_digits(window(), item, digits, value);
}

std::uint32_t Form::decimal(int item, std::uint32_t largest) const
{
    if (!has_field(item))
        return 0;
    const long long typed = leading_number(DLG_GetText(window(), item)).value_or(0);
    return static_cast<std::uint32_t>(std::clamp<long long>(typed, 0, largest));
}

void Form::show_decimal(int item, std::int64_t value)
{
    if (!has_field(item))
        return;
    show_text(window(), item, std::to_string(value));
}

void Form::enable_field(int item, bool enabled)
{
    if (!has_field(item))
        return;
    DLG_SetEnabled(window(), item - 1, enabled);
    DLG_SetEnabled(window(), item, enabled);
}

void Form::show_field(int item, bool shown)
{
    if (!has_field(item))
        return;
    DLG_SetVisible(window(), item - 1, shown);
    DLG_SetVisible(window(), item, shown);
}

bool Form::accepted(int ok)
{
    while (run() == ok) {
        if (may_accept())
            return true;
    }
    return false;
}

void Form::follow_focus()
{
    const int now = DLG_GetFocus(window());
    const int left = std::exchange(focus_, now);
    if (left == now || left == 0 || menus_.contains(left) || DLG_IsButton(window(), left))
        return;
    // A button may always be reached: Cancel must work, and OK has a check of its own.
    if (!validate(left) && !DLG_IsButton(window(), now))
        DLG_SetFocus(window(), focus_ = left);
}

int Form::handle(Event& event)
{
    Window& dialog = window();
    if ((event.kind == EventKind::KeyDown || event.kind == EventKind::MouseDown) &&
        shell_hooks().reset_statusbar)
        shell_hooks().reset_statusbar();

    // Before the focus moves on, since the rules may enable the field that it moves to.
    if (event.is_key_down(Key::Tab) && !menus_.contains(focus_) && !DLG_IsButton(dialog, focus_) &&
        !validate(focus_))
        return 0;
    if (event.is_key_down(Key::Return) && !DLG_IsButton(dialog, focus_)) {
        if (!menus_.contains(focus_) && !validate(focus_))
            return 0;
        if (confirm_at != 0) {
            DLG_SetFocus(dialog, confirm_at);
            return 0;
        }
    }
    if (DLG_IsOwnKey(dialog, event)) {
        const auto alias = std::ranges::find_if(key_aliases, [&](const KeyAlias& it) {
            return it.letter == to_upper(event.character) &&
                   (it.while_greyed == 0 || !DLG_IsEnabled(dialog, it.while_greyed));
        });
        if (alias != key_aliases.end())
            event.character = alias->as;
        // So that no field takes it, a hexadecimal one neither; none uses the letters A to F.
        event.alt = true;
    }
    if (std::ranges::any_of(hex_items_, [&](int item) { return hexinput_itemproc(dialog, item, event); }))
        return 0;
    return link_polling_filter(dialog, event);
}

int Form::filter(Window& dialog, Event& event)
{
    Form* form = dialog_state<Form>(dialog);
    if (!form)
        return DLG_StdFilter(dialog, event);
    form->follow_focus();
    const int chosen = form->handle(event);
    form->follow_focus();
    return chosen;
}

void Form::choice_made(const MenuCall& call)
{
    Form* form = call.window && !call.opening() ? dialog_state<Form>(*call.window) : nullptr;
    if (!form)
        return;
    for (const auto& [item, menu] : form->menus_) {
        if (menu == call.menu)
            form->validate(item);
    }
}

void show_hex_digits(Window& window, int item, int digits, std::uint64_t value)
{
    show_text(window, item, fmt::format("{:0{}X}", low_digits(value, digits), digits));
}

} // namespace tracova
