#include "shell/dialogs/controls.h"

#include "platform/system/text.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/menus.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::size_t kDigitsPerWord = 8;

/// A number too large for a word gives the largest word, which no range check lets through.
std::uint32_t leading_word(std::string_view text, Radix radix)
{
    text = trimmed(text);
    const bool negative = radix == Radix::Decimal && text.starts_with('-');
    std::uint32_t value = 0;
    const auto error =
        std::from_chars(text.data() + negative, text.data() + text.size(), value, static_cast<int>(radix)).ec;
    if (error == std::errc::result_out_of_range)
        return UINT32_MAX;
    return negative ? -value : value;
}

} // namespace

std::string skip_shortcut(std::string_view text)
{
    return plain_menu_text(text);
}

int get_combo_value(const Window& dialog, MenuId menu, int item)
{
    const std::string shown = DLG_GetText(dialog, item);
    for (int position = 1; position <= MENU_ItemCount(menu); ++position) {
        if (skip_shortcut(MENU_GetItem(menu, position).text) == shown)
            return position;
    }
    return 1;
}

void set_combo_value(Window& dialog, MenuId menu, int item, int position)
{
    DLG_SetText(dialog, item, skip_shortcut(MENU_GetItem(menu, position).text));
}

void init_combo_menu(MenuId menu, MenuId master, std::span<const int> positions)
{
    MENU_Clear(menu);
    for (const int position : positions) {
        if (position >= 1 && position <= MENU_ItemCount(master))
            MENU_AppendItem(menu,
                            {.text = MENU_GetItem(master, position).text, .data = MENU_ItemCount(menu) + 1});
    }
}

void invoke_combomenu(Window& dialog, int anchor, MenuId menu, int marked)
{
    DLG_SetFocus(dialog, marked);
    const Rect rect = DLG_GetRect(dialog, anchor);
    MENU_Invoke(menu, dialog, {rect.left, rect.bottom + 1});
}

std::uint32_t get_editbox_value(const Window& dialog, int item, Radix radix)
{
    return leading_word(DLG_GetText(dialog, item), radix);
}

void set_editbox_value(Window& dialog, int item, int digits, std::uint32_t value)
{
    if (digits <= 0) {
        DLG_SetText(dialog, item, std::to_string(static_cast<std::int32_t>(value)));
        return;
    }
    const std::size_t dropped = kDigitsPerWord - std::min(static_cast<std::size_t>(digits), kDigitsPerWord);
    DLG_SetText(dialog, item, fmt::format("{:08X}", value).substr(dropped));
}

std::uint64_t get_editbox_value64(const Window& dialog, int item)
{
    const std::string text = DLG_GetText(dialog, item);
    const std::uint64_t first = leading_word(text.substr(0, kDigitsPerWord), Radix::Hex);
    return text.size() <= kDigitsPerWord
               ? first
               : first << 32 | leading_word(text.substr(kDigitsPerWord), Radix::Hex);
}

void set_editbox_value64(Window& dialog, int item, std::uint64_t value)
{
    DLG_SetText(dialog, item, fmt::format("{:016X}", value));
}

Value128 get_editbox_value128(const Window& dialog, int item)
{
    const std::string text = DLG_GetText(dialog, item);
    Value128 value{};
    if (text.size() < 2 || text.size() > value.size() * kDigitsPerWord || !std::has_single_bit(text.size()))
        return value;
    const std::size_t words = std::max<std::size_t>(text.size() / kDigitsPerWord, 1);
    for (std::size_t word = 0; word < words; ++word)
        value[words - 1 - word] =
            leading_word(text.substr(word * kDigitsPerWord, kDigitsPerWord), Radix::Hex);
    return value;
}

void set_editbox_value128(Window& dialog, int item, const Value128& value)
{
    DLG_SetText(dialog, item,
                fmt::format("{:08X}{:08X}{:08X}{:08X}", value[3], value[2], value[1], value[0]));
}

void set_item_state(Window& dialog, int item, ItemState state)
{
    if (state != ItemState::Normal)
        DLG_SetEnabled(dialog, item, state == ItemState::Active);
    DLG_SetVisible(dialog, item, state != ItemState::Hidden);
}

void init_listbox(Window& dialog, int item, const std::vector<std::string>& entries, int preselect,
                  bool multiple)
{
    DLG_SetMultiple(dialog, item, multiple);
    DLG_SetEntries(dialog, item, entries);
    DLG_SetPicked(dialog, item, preselect >= 0 && preselect < std::ssize(entries) ? preselect : 0);
}

std::vector<int> get_selected_list(const Window& dialog, int item)
{
    return DLG_GetPicked(dialog, item);
}

} // namespace tracova
