#pragma once

// Menus and menu bars are lasting objects, read from the resource file on first use and then edited by
// position, counted from 1. A menu bar is a menu. Operations on what does not exist do nothing.

#include "platform/toolkit/procedures.h"

#include <optional>
#include <string>
#include <string_view>

namespace tracova {

constexpr std::string_view kMenuSeparator = "\x03";

struct MenuItem {
    /// May hold the mnemonic marker; "\t" starts the right column.
    std::string text;
    /// The bound name of the item's own procedure. Without one, the menu's procedure gets the choice.
    std::string procedure;
    /// The name of a menu: its file's, without the ending.
    std::string submenu;
    /// Handed to the procedure in place of the position.
    std::optional<int> data;
    /// A key that runs the item, such as "Ctrl+O", and that the front window then never sees.
    std::string key;
    bool enabled = true;
    bool checked = false;

    bool operator==(const MenuItem&) const = default;
};

/// A menu text without its mnemonic marker and the blanks around it.
std::string plain_menu_text(std::string_view text);

int MENU_ItemCount(MenuId menu);

/// A copy; one without text when there is no such item.
MenuItem MENU_GetItem(MenuId menu, int position);
void MENU_SetItem(MenuId menu, int position, const MenuItem& item);

void MENU_SetItemText(MenuId menu, int position, std::string_view text);
void MENU_SetItemEnable(MenuId menu, int position, bool enabled);
bool MENU_GetItemEnable(MenuId menu, int position);
void MENU_SetItemCheck(MenuId menu, int position, bool checked);

/// Inserts an item behind a position; 0 is the front.
void MENU_AddItem(MenuId menu, int after, const MenuItem& item);
void MENU_AppendItem(MenuId menu, const MenuItem& item);
void MENU_DeleteItem(MenuId menu, int position);
void MENU_Clear(MenuId menu);

/// A new menu with the same items and procedure.
MenuId MENU_Duplicate(MenuId menu);

/// Pops a menu up at a point of a window and waits for the choice. The menu's procedure is called before it
/// opens and for the choice. Gives the position chosen.
std::optional<int> MENU_Invoke(MenuId menu, Window& window, Point top_left);

/// Puts a menu up as the desktop's bar. Later changes to it show by themselves.
void MENU_SetBar(MenuId bar);

} // namespace tracova
