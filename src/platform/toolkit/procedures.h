#pragma once

// The resource file names procedures; start-up binds each name to its code. Once it has bound them all, a
// name that nothing bound is a fault of the program's (`program_fault`), and is not called.

#include "platform/toolkit/events.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tracova {

/// Dialogs and menus are numbered separately.
enum class DialogId : int {};
enum class MenuId : int {};

/// Why a menu procedure is called.
struct MenuCall {
    static constexpr int kOpening = -1;

    /// The front document window; for a pop-up menu, the window it belongs to. May be null.
    Window* window = nullptr;
    MenuId menu{};
    /// The chosen item's data if it has any, else its position from 1; a toolbar button's parameter.
    int item = 0;

    /// The menu is about to open, and its procedure should set the states of its items.
    bool opening() const { return item == kOpening; }
};

using MenuProc = void (*)(const MenuCall& call);

/// Sees each event of a modal dialog first and may rewrite it. Gives the item chosen, or 0 to go on;
/// most end with `return DLG_StdFilter(dialog, event)`.
using FilterProc = int (*)(Window& dialog, Event& event);

/// Gets the events of a modeless window; `DLG_StdFilter` lets the window's items act on one.
using EventProc = void (*)(Window& window, Event& event);

/// Tells whether the window may close.
using CloseProc = bool (*)(Window& window);

/// Draws a window, or lays it out after a change of size.
using WindowProc = void (*)(Window& window);

using ActivateProc = void (*)(Window& window, bool active);

/// Called when the user has operated an item, before the window's filter or event procedure sees that.
using ActionProc = void (*)(Window& window, int item, ItemAction action);

using Procedure =
    std::variant<MenuProc, FilterProc, EventProc, CloseProc, WindowProc, ActivateProc, ActionProc>;

void RSRC_Add(std::string_view name, Procedure procedure);

/// Binds a procedure under its own name.
#define TRACOVA_BIND(procedure) RSRC_Add(#procedure, procedure)

/// The procedure bound to a name; null when there is none.
const Procedure* RSRC_Find(std::string_view name);

/// Start-up has bound every floor's procedures. Until then, as in a test of one floor, a name may be unbound.
void RSRC_BindingsComplete();
bool RSRC_AllBound();

/// The procedure of one family that is bound to a name; null when there is none.
template <typename Family>
Family bound_procedure(std::string_view name)
{
    const Family* found = std::get_if<Family>(RSRC_Find(name));
    return found ? *found : nullptr;
}

/// Runs a menu command as the resource file would. This is how a lower floor reaches a command above it.
void call_menu_proc(std::string_view name, const MenuCall& call);

/// The same for the front document window.
void call_menu_proc(std::string_view name, int item = 0);

} // namespace tracova
