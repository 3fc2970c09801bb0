/*
 * Keeps the program's menus as plain lists of items and builds Qt's menus from them when they are
 * to be shown. A menu is read from the resource file when its number is first asked for; from then
 * on it lives in one table, which the program edits, while Qt's actions are throw-away copies.
 * Before a pop-up or a submenu is filled, its procedure is called so that it can bring the items
 * up to date. A choice comes back as a menu and a position counted from 1, and is looked up again
 * in the table when it runs.
 */
#include "platform/system/text.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <map>

#include <fmt/core.h>

namespace tracova {
namespace {

/// Above every number of the resource file.
constexpr int kFirstDuplicate = 100'000;

struct Menu {
    // Called when the menu opens, and also for a chosen item that names no procedure of its own.
    std::string procedure;
    std::vector<MenuItem> items;
};

using ChoiceHandler = std::function<void(MenuId menu, int position)>;

// Entries are never erased and a std::map does not move them, so a reference to one menu survives
// the loading of another. A pointer to a single item lasts only until its list grows or shrinks.
std::map<MenuId, Menu> menus;
std::optional<MenuId> current_bar;
// A copy of the items last put on Qt's bar; comparing it with the table reveals later edits.
std::vector<MenuItem> shown_bar;
std::optional<MenuId> shown_bar_id;

MenuItem read_item(const YAML::Node& node)
{
    if (!node.IsMap())
        return {.text = node.Scalar() == "separator" ? std::string(kMenuSeparator) : resource_text(node)};
    // Missing data stays distinct from a given 0: without data the procedure receives the item's
    // position instead.
    return {.text = resource_text(node["text"]),
            .procedure = node["proc"].as<std::string>(""),
            .submenu = node["submenu"].as<std::string>(""),
            .data = node["data"] ? std::optional(node["data"].as<int>(0)) : std::nullopt,
            .key = node["key"].as<std::string>(""),
            .enabled = !node["disabled"].as<bool>(false),
            .checked = node["checked"].as<bool>(false)};
}

Menu& menu_of(MenuId id)
{
    // The entry is made before the file is consulted, so a number without a resource is looked up
    // once and then stays an empty menu. Edits are likewise never overwritten by a second reading.
    const auto [entry, is_new] = menus.try_emplace(id);
    if (const YAML::Node resource = is_new ? menu_resource(id) : YAML::Node(); resource.IsMap()) {
        entry->second.procedure = resource["proc"].as<std::string>("");
        for (const YAML::Node& node : resource["items"])
            entry->second.items.push_back(read_item(node));
    }
    return entry->second;
}

MenuItem* item_at(MenuId id, int position)
{
    auto& items = menu_of(id).items;
    // Position 1 is element 0; 0, negative numbers and anything past the end give null, which the
    // setters take as nothing to do.
    return position >= 1 && position <= std::ssize(items) ? &items[static_cast<std::size_t>(position - 1)]
                                                          : nullptr;
}

void fill(QWidget& widget, MenuId id, const ChoiceHandler& choose, Window* owner);

/// A menu of Qt's that fills itself anew each time it opens.
QMenu* make_submenu(QWidget& parent, MenuId id, const ChoiceHandler& choose, Window* owner)
{
    auto* menu = new QMenu(&parent);
    QObject::connect(menu, &QMenu::aboutToShow, [menu, id, choose, owner] {
        open_menu(id, owner ? owner : WND_Front());
        fill(*menu, id, choose, owner);
    });
    return menu;
}

void fill(QWidget& widget, MenuId id, const ChoiceHandler& choose, Window* owner)
{
    for (QAction* old : widget.actions()) {
        widget.removeAction(old);
        // A submenu owns the action that stands for it, so the menu is what has to go. Deletion
        // waits for the event loop, as the old action may still be in the middle of a signal.
        if (QMenu* submenu = old->menu())
            submenu->deleteLater();
        else
            old->deleteLater();
    }
    int position = 0;
    for (const MenuItem& item : menu_of(id).items) {
        const auto submenu = menu_named(item.submenu);
        QAction* action =
            submenu ? make_submenu(widget, *submenu, choose, owner)->menuAction() : new QAction(&widget);
        action->setSeparator(item.text == kMenuSeparator);
        if (!action->isSeparator())
            action->setText(label_to_qt(item.key.empty() ? item.text : item.text + '\t' + item.key));
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        // Separators and submenus count too: in Open, separator, Close, the last has position 3.
        // The number is captured by value, since the counter moves on.
        QObject::connect(action, &QAction::triggered, [choose, id, at = ++position] { choose(id, at); });
        widget.addAction(action);
    }
}

/// A key as menus spell it; empty for one that types and so runs no command.
std::string key_name(const Event& event)
{
    // Keys are compared as strings, so an item's key must list its modifiers in this order:
    // Ctrl+Shift+A matches, Shift+Ctrl+A does not.
    const std::string modifiers = fmt::format("{}{}{}", event.ctrl ? "Ctrl+" : "", event.alt ? "Alt+" : "",
                                              event.shift ? "Shift+" : "");
    // Relies on the function keys being consecutive and last among the keys; F1 + 2 gives F3.
    if (event.key >= Key::F1)
        return fmt::format("{}F{}", modifiers, static_cast<int>(event.key) - static_cast<int>(Key::F1) + 1);
    if (event.key == Key::Insert || event.key == Key::Delete)
        return modifiers + (event.key == Key::Insert ? "Ins" : "Del");
    return (event.ctrl || event.alt) && event.character > ' ' ? modifiers + to_upper(event.character) : "";
}

struct Step {
    MenuId menu;
    int position;
};

/// The way from a menu down to the item that has a key; empty when there is none.
std::vector<Step> path_to_key(MenuId id, const std::string& key)
{
    // Searches depth first, so the first match in menu order wins, and disabled items are found as
    // well.
    for (int position = 1; position <= MENU_ItemCount(id); ++position) {
        const MenuItem& item = *item_at(id, position);
        if (item.key == key)
            return {{id, position}};
        const auto submenu = item.submenu.empty() ? std::nullopt : menu_named(item.submenu);
        if (auto path = submenu ? path_to_key(*submenu, key) : std::vector<Step>(); !path.empty()) {
            // Each level puts its own step in front on the way back: an item 3 in the submenu at
            // position 2 gives {id, 2}, {submenu, 3}.
            path.insert(path.begin(), {id, position});
            return path;
        }
    }
    return {};
}

} // namespace

std::string plain_menu_text(std::string_view text)
{
    std::string plain(text);
    std::erase(plain, kMnemonicMarker);
    return std::string(trimmed(plain));
}

int MENU_ItemCount(MenuId menu)
{
    return static_cast<int>(menu_of(menu).items.size());
}

MenuItem MENU_GetItem(MenuId menu, int position)
{
    const MenuItem* item = item_at(menu, position);
    // Beyond the ends the answer is a disabled item, which run_menu_item ignores.
    return item ? *item : MenuItem{.enabled = false};
}

void MENU_SetItem(MenuId menu, int position, const MenuItem& item)
{
    if (MenuItem* old = item_at(menu, position))
        *old = item;
}

void MENU_SetItemText(MenuId menu, int position, std::string_view text)
{
    if (MenuItem* item = item_at(menu, position))
        item->text = text;
}

void MENU_SetItemEnable(MenuId menu, int position, bool enabled)
{
    if (MenuItem* item = item_at(menu, position))
        item->enabled = enabled;
}

bool MENU_GetItemEnable(MenuId menu, int position)
{
    return MENU_GetItem(menu, position).enabled;
}

void MENU_SetItemCheck(MenuId menu, int position, bool checked)
{
    if (MenuItem* item = item_at(menu, position))
        item->checked = checked;
}

void MENU_AddItem(MenuId menu, int after, const MenuItem& item)
{
    auto& items = menu_of(menu).items;
    // The new item follows position "after": in a menu of three, 0 or less puts it first, 2 makes
    // it the third, and 3 or more puts it last.
    items.insert(items.begin() + std::clamp(after, 0, MENU_ItemCount(menu)), item);
}

void MENU_AppendItem(MenuId menu, const MenuItem& item)
{
    menu_of(menu).items.push_back(item);
}

void MENU_DeleteItem(MenuId menu, int position)
{
    auto& items = menu_of(menu).items;
    if (item_at(menu, position))
        items.erase(items.begin() + position - 1);
}

void MENU_Clear(MenuId menu)
{
    // The entry itself stays, so the menu keeps its procedure and is not filled from the resource
    // file again.
    menu_of(menu).items.clear();
}

MenuId MENU_Duplicate(MenuId menu)
{
    static int next = kFirstDuplicate;
    const MenuId copy{next++};
    // The copy gets its entry here, and so menu_of never looks for its number in the resource
    // file.
    menus[copy] = menu_of(menu);
    return copy;
}

void open_menu(MenuId menu, Window* window)
{
    call_menu_proc(menu_of(menu).procedure, {window, menu, MenuCall::kOpening});
}

void run_menu_item(MenuId menu, int position, Window* window)
{
    // A copy, because the procedure may change the very menu that the item came from.
    const MenuItem item = MENU_GetItem(menu, position);
    if (item.enabled && item.submenu.empty())
        call_menu_proc(item.procedure.empty() ? menu_of(menu).procedure : item.procedure,
                       {window, menu, item.data.value_or(position)});
}

std::optional<int> pick_from_menu(MenuId menu, Window& window, Point top_left, int min_width, int current)
{
    std::optional<Step> chosen;
    QMenu pop_up(window.surface);
    // Must come before fill, which copies the items' states into the actions.
    open_menu(menu, &window);
    fill(
        pop_up, menu,
        [&](MenuId id, int position) {
            chosen = {id, position};
        },
        &window);
    if (pop_up.isEmpty())
        return std::nullopt;
    pop_up.setMinimumWidth(min_width);
    present_windows();
    pop_up.popup(window.surface->mapToGlobal(QPoint(top_left.x, top_left.y)));
    // Without a current entry the keys start from the ticked one, the choice that stands.
    const QList<QAction*> actions = pop_up.actions();
    const auto ticked = std::ranges::find_if(actions, &QAction::isChecked);
    // An entry counted from 1 becomes an index from 0. With neither a current nor a ticked entry,
    // the index -1 yields a null action and nothing is highlighted.
    pop_up.setActiveAction(current > 0 || ticked == actions.end() ? actions.value(current - 1) : *ticked);
    run_while_visible(pop_up);

    // The caller knows only the positions of its own menu.
    if (chosen && chosen->menu != menu)
        run_menu_item(chosen->menu, chosen->position, &window);
    // No result means that nothing is left for the caller to run: the menu was dismissed, or a
    // submenu's item has already been dealt with above.
    return chosen && chosen->menu == menu ? std::optional(chosen->position) : std::nullopt;
}

std::optional<int> MENU_Invoke(MenuId menu, Window& window, Point top_left)
{
    const auto position = pick_from_menu(menu, window, top_left, 0, 0);
    if (position)
        run_menu_item(menu, *position, &window);
    return position;
}

void close_menu_bar()
{
    // Qt's own way, an active entry of none, leaves the bar as if a menu were open, so that a hover opens
    // the next one and the click on it closes it again. The bar's Escape does not.
    const OwnDoing own;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(toolkit().desktop->menuBar(), &escape);
}

void MENU_SetBar(MenuId bar)
{
    // Only notes the wish; Qt's bar changes at the next sync_menu_bar.
    current_bar = bar;
}

void sync_menu_bar()
{
    // Only the bar's own items are compared. Submenus need no check, as they are filled when they
    // open.
    const bool stale =
        current_bar && (current_bar != shown_bar_id || menu_of(*current_bar).items != shown_bar);
    if (!stale)
        return;
    // An open menu of another window's bar would run its commands on the wrong window.
    if (current_bar != shown_bar_id)
        close_menu_bar();
    // Refilling would delete a menu that is still open. What is shown has not been noted yet, so
    // the next call finds the bar stale again and retries.
    if (QApplication::activePopupWidget())
        return;
    shown_bar_id = current_bar;
    shown_bar = menu_of(*current_bar).items;
    const auto choose = [](MenuId menu, int position) {
        // The window may change before the command's turn comes, and it was not meant for another.
        post_command([menu, position, window = WND_Front()] {
            if (window == WND_Front())
                run_menu_item(menu, position, window);
        });
    };
    // Without an owner, each submenu opens for whichever window is in front at that moment.
    fill(*toolkit().desktop->menuBar(), *current_bar, choose, nullptr);
}

std::function<void()> menu_command_for(const Event& event)
{
    const std::string key = key_name(event);
    if (key.empty() || !current_bar || path_to_key(*current_bar, key).empty())
        return {};
    // The bar is captured as it is now, so a later MENU_SetBar does not redirect the command.
    return [key, bar = *current_bar] {
        // Each menu on the way sets its items' states, and may move them, as if it had been opened.
        for (const Step step : path_to_key(bar, key))
            open_menu(step.menu, WND_Front());
        // Searched again because the procedures just called may have moved, removed or disabled
        // items. Every step must be enabled, so a greyed submenu blocks the keys of the items
        // within it.
        const auto path = path_to_key(bar, key);
        const auto enabled = [](Step step) { return MENU_GetItemEnable(step.menu, step.position); };
        if (!path.empty() && std::ranges::all_of(path, enabled))
            run_menu_item(path.back().menu, path.back().position, WND_Front());
    };
}

} // namespace tracova
