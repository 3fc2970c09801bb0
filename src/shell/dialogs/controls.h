#pragma once

// Between the items of a dialog and the program's values.

#include "platform/toolkit/procedures.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tracova {

/// A menu text without its mnemonic marker and the blanks around it.
std::string skip_shortcut(std::string_view text);

/// The position of the menu entry that an item shows; 1 when it shows none of them.
int get_combo_value(const Window& dialog, MenuId menu, int item);
void set_combo_value(Window& dialog, MenuId menu, int item, int position);

/// Refills a menu with the entries of `master` at these ascending positions. Each carries its new position.
void init_combo_menu(MenuId menu, MenuId master, std::span<const int> positions);

/// Pops a menu up below an item. A choice item does this by itself.
void invoke_combomenu(Window& dialog, int anchor, MenuId menu, int marked);

enum class Radix { Decimal = 10, Hex = 16 };

/// The number that an item's text starts with; 0 when there is none.
std::uint32_t get_editbox_value(const Window& dialog, int item, Radix radix);

/// The lowest 1 to 8 hexadecimal digits of a value; with 0 digits the value as a signed decimal number.
void set_editbox_value(Window& dialog, int item, int digits, std::uint32_t value);

/// Of more than 8 hexadecimal digits, the first 8 are the high word.
std::uint64_t get_editbox_value64(const Window& dialog, int item);
void set_editbox_value64(Window& dialog, int item, std::uint64_t value);

/// The lowest word first.
using Value128 = std::array<std::uint32_t, 4>;

/// 0 unless the text has 2, 4, 8, 16 or 32 digits.
Value128 get_editbox_value128(const Window& dialog, int item);
void set_editbox_value128(Window& dialog, int item, const Value128& value);

enum class ItemState {
    Active = 1,
    Normal = 2, ///< Shown; whether it takes input stays as it is.
    Greyed = 3,
    Hidden = 4,
};

void set_item_state(Window& dialog, int item, ItemState state);

/// Fills a pick list and selects the entry `preselect` (from 0), else the first.
void init_listbox(Window& dialog, int item, const std::vector<std::string>& entries, int preselect = 0,
                  bool multiple = false);

/// The selected entries of a pick list, counted from 0.
std::vector<int> get_selected_list(const Window& dialog, int item);

} // namespace tracova
