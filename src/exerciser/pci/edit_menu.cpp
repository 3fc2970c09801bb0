/*
 * Carries out the Edit commands on the console's record and passes text between its selection and
 * the clipboard. Each command runs inside with_console, which shows the change afterwards.
 */
#include "exerciser/pci/edit_menu.h"

#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"
#include "exerciser/pci/console_host.h"
#include "exerciser/pci/console_view.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/menus.h"

namespace tracova {
namespace {

// Positions in the menu, counted from 1. They must follow the order of the menu's items.
enum EditItem { Cut = 1, Copy, Paste };

void to_clipboard(const std::optional<std::string>& text)
{
    // Without a selection there is no text, and the clipboard keeps what it had.
    if (text)
        SC_ToScrap(*text);
}

} // namespace

void driveeditmenu_itemproc(const MenuCall& call)
{
    const ConsoleRecord* record = console_of(call.window);
    // The items are set just as the menu opens, from the same tests as the toolbar buttons.
    if (!record || !call.opening())
        return;
    MENU_SetItemEnable(call.menu, Cut, can_cut(*record));
    MENU_SetItemEnable(call.menu, Copy, record->selection.has_value());
    MENU_SetItemEnable(call.menu, Paste, can_paste(*record, SC_FromScrap()));
}

void driveeditcut_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { to_clipboard(cut_selection(console.record)); });
}

void driveeditcopy_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { to_clipboard(copy_selection(console.record)); });
}

void driveeditpaste_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        // Pasted text goes in as typed text would, inserted or written over, depending on the
        // caret's mode.
        paste_text(console.record, SC_FromScrap(), console_caret().insert_mode);
    });
}

void driveeditclear_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { clear_console(console.record); });
}

void driveeditselectall_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { select_all(console.record); });
}

} // namespace tracova
