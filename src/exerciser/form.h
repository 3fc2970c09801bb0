#pragma once

#include "shell/dialogs/dialog.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace tracova {

/// A dialog in the style that the exercisers share: hexadecimal fields are overtyped, and the rules of a
/// field run when the user leaves it or makes a choice in it.
class Form : public Dialog {
public:
    explicit Form(DialogId id);

    /// Corrects the fields after an item was left or chosen. With false the focus stays on the item.
    std::function<bool(int item)> validate = [](int) { return true; };
    /// With false the dialog does not end at OK.
    std::function<bool()> may_accept = [] { return true; };
    /// The first Return only leads to this button, so that a command is not started by accident.
    int confirm_at = 0;
    /// The dialog leaves out some of the fields that the code fills: those read as 0 and take nothing.
    /// Otherwise a missing field is a fault of the program's.
    bool omits_fields = false;

    /// A key of the dialog's own that acts as another: always, or while the item `while_greyed` is greyed.
    struct KeyAlias {
        char letter;
        char as;
        int while_greyed = 0;
    };
    std::vector<KeyAlias> key_aliases;

    /// Tells which menu a choice item has. With `offered`, the menu holds only those of its entries;
    /// values still count in the full menu.
    void add_choice(int item, MenuId menu, std::span<const int> offered = {});

    template <typename Choice = int>
    Choice choice(int item) const
    {
        return static_cast<Choice>(choice_number(item));
    }

    template <typename Choice>
    void show_choice(int item, Choice value)
    {
        show_choice_number(item, static_cast<int>(value));
    }

    std::uint64_t hex(int item) const;
    std::uint32_t hex32(int item) const { return static_cast<std::uint32_t>(hex(item)); }
    void show_hex(int item, int digits, std::uint64_t value);

    /// At most `largest`.
    std::uint32_t decimal(int item, std::uint32_t largest = UINT32_MAX) const;
    void show_decimal(int item, std::int64_t value);

    /// These two work on a field and on its label, which is the item before it.
    void enable_field(int item, bool enabled);
    void show_field(int item, bool shown);

    /// Runs the dialog, and tells whether it ended with the button `ok`.
    bool accepted(int ok);

    /// What the dialog's filter and its menus' procedure hand on.
    static int filter(Window& dialog, Event& event);
    static void choice_made(const MenuCall& call);

private:
    bool has_field(int item) const;
    int choice_number(int item) const;
    void show_choice_number(int item, int value);
    int handle(Event& event);
    void follow_focus();

    std::map<int, MenuId> menus_;
    std::set<int> hex_items_;
    int focus_ = 0;
};

/// Shows the lowest `digits` digits of a value, and leaves the caret alone when they are already there.
void show_hex_digits(Window& window, int item, int digits, std::uint64_t value);

} // namespace tracova
