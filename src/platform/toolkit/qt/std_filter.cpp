// What every dialog does with keys and clicks: focus, default and cancel buttons, mnemonics and choices.

#include "platform/system/text.h"
#include "platform/toolkit/qt/toolkit.h"
#include "platform/toolkit/qt/widgets.h"

#include <QPushButton>

namespace tracova {
namespace {

bool is_clickable(const Item& item)
{
    // These kinds must have a QAbstractButton as their widget, since click casts to it unchecked.
    return item.kind == ItemKind::Button || item.kind == ItemKind::Check || item.kind == ItemKind::Radio;
}

bool is_usable(const Item& item)
{
    return item.widget->isEnabled() && DLG_IsVisible(*window_of_widget(item.widget), item.number);
}

void move_focus(Window& window, const Item& item)
{
    // Compared before DLG_SetFocus overwrites the old focus. Returning to the same item posts
    // nothing but still selects its text again.
    if (window.focus != item.number)
        post_item_event(window, item.number, ItemAction::Focused);
    DLG_SetFocus(window, item.number);
}

void click(const Window& window, int number)
{
    const Item* item = find_item(window, number);
    // A number that no item has, or an item that is greyed or hidden, makes this a no-op, so
    // callers need not check.
    if (item && is_clickable(*item) && is_usable(*item))
        static_cast<QAbstractButton*>(item->widget)->click();
}

int return_button(const Window& window)
{
    // A focused button takes Return away from the default one; show_focus marks the same button
    // for the user.
    return DLG_IsButton(window, window.focus) ? window.focus : window.default_item;
}

/// The next item after one, going round, that takes the focus and passes a test.
template <typename Test>
const Item* next_item(const Window& window, int from, bool backwards, Test wanted)
{
    const auto count = std::ssize(window.items);
    auto index = std::ranges::find(window.items, from, &Item::number) - window.items.begin();
    if (index == count)
        index = backwards ? 0 : count - 1;
    // The full round ends on the starting item, which is thus returned when nothing else qualifies
    // but it does.
    for (auto tried = 0; tried < count; ++tried) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        const Item& item = *window.items[static_cast<std::size_t>(index)];
        if (takes_focus(item) && wanted(item))
            return &item;
    }
    return nullptr;
}

bool in_same_set(const Item& a, const Item& b)
{
    return a.kind == ItemKind::Radio && b.kind == ItemKind::Radio && a.radio_set == b.radio_set;
}

/// Tab stops once in each set of radio buttons, at the checked one.
bool is_tab_stop(const Window& window, const Item& item)
{
    // For anything but a radio button the second test finds no member of a set and holds. If the
    // checked button of a set is greyed or hidden, the others become stops, or Tab could not reach
    // the set.
    return DLG_IsChecked(window, item.number) || std::ranges::none_of(window.items, [&](auto& other) {
               return in_same_set(item, *other) && DLG_IsChecked(window, other->number) && is_usable(*other);
           });
}

void tab(Window& window, bool backwards)
{
    if (const Item* next =
            next_item(window, window.focus, backwards, [&](auto& item) { return is_tab_stop(window, item); }))
        move_focus(window, *next);
}

bool has_mnemonic(const Item& item, char letter)
{
    const auto marker = item.text.find(kMnemonicMarker);
    // A marker at the very end is compared with the terminating null, which equals no typed
    // letter.
    return marker != std::string::npos && to_lower(item.text[marker + 1]) == to_lower(letter);
}

bool use_mnemonic(Window& window, char letter)
{
    const auto found = std::ranges::find_if(
        window.items, [&](auto& item) { return has_mnemonic(*item, letter) && is_usable(*item); });
    if (found == window.items.end())
        return false;
    // A clickable item acts itself; any other, such as a label, passes the focus to the next tab
    // stop after it.
    const Item& item = **found;
    if (is_clickable(item)) {
        move_focus(window, item);
        click(window, item.number);
    } else if (const Item* next =
                   next_item(window, item.number, false, [&](auto& it) { return is_tab_stop(window, it); })) {
        move_focus(window, *next);
        // Once the dialog's filter has seen the focus move, so that the rules of the field left run first
        // and may keep the focus there.
        if (next->kind == ItemKind::Choice)
            post_item_event(window, next->number, ItemAction::MenuAsked);
    }
    // The key counts as used even if no item could take the focus.
    return true;
}

/// A field that takes letters as text, even those that its picture refuses: one typed there must not act
/// elsewhere.
bool takes_letters(const Item* focus)
{
    return focus && (focus->kind == ItemKind::Edit || focus->kind == ItemKind::PickList) &&
           takes_focus(*focus);
}

/// The position in its menu of the entry that a choice item shows; 0 for none.
int current_entry(const Item& choice)
{
    for (int position = 1; position <= MENU_ItemCount(choice.menu); ++position) {
        // The shown text has no markers, because choose_entry strips them, so the entry must be
        // stripped as well. Of equal entries the first is reported.
        if (plain_menu_text(MENU_GetItem(choice.menu, position).text) == choice.text)
            return position;
    }
    return 0;
}

void key_on_button(Window& window, const Item& button, const Event& event)
{
    const bool backwards = event.key == Key::Up || event.key == Key::Left;
    if (event.key == Key::Space) {
        click(window, button.number);
    } else if (backwards || event.key == Key::Down || event.key == Key::Right) {
        const bool radio = button.kind == ItemKind::Radio;
        // Arrows stay within the set for a radio button and among items of the same kind for
        // others. The result cannot be null: the button has the focus, so the round at worst ends
        // on it.
        const Item* next = next_item(window, button.number, backwards, [&](const Item& item) {
            return radio ? in_same_set(item, button) : item.kind == button.kind;
        });
        move_focus(window, *next);
        // Arrows check the radio button they reach, while a push button or check box is only
        // focused.
        if (radio)
            click(window, next->number);
    }
}

void key_on_item(Window& window, const Item& item, const Event& event)
{
    if (is_clickable(item))
        key_on_button(window, item, event);
    else if (item.kind != ItemKind::Choice)
        replay_key(item.widget, event);
    else if (event.key == Key::Space || event.key == Key::F4 || event.key == Key::Down ||
             event.key == Key::Up)
        pop_up_choice(window, item.number);
}

void handle_key(Window& window, const Event& event)
{
    const Item* focus = find_item(window, window.focus);
    // Tab, Return and Escape are handled before the focused item is considered, so no field ever
    // receives them from here.
    if (event.key == Key::Tab)
        tab(window, event.shift);
    else if (event.key == Key::Return)
        click(window, return_button(window));
    else if (event.key == Key::Escape)
        click(window, window.cancel_item);
    // A key of the dialog's own whose item is greyed does nothing.
    else if (DLG_IsMnemonicKey(window, event) &&
             (use_mnemonic(window, event.character) || DLG_IsOwnKey(window, event)))
        return;
    else if (focus && takes_focus(*focus))
        key_on_item(window, *focus, event);
}

void handle_press(Window& window, const Event& event)
{
    const Item* item = find_item(window, event.item);
    if (!item || !takes_focus(*item))
        return;
    // The focus is set directly because DLG_SetFocus would select the field's whole text, while a
    // press is to place the caret.
    if (std::exchange(window.focus, item->number) != item->number)
        post_item_event(window, item->number, ItemAction::Focused);
    // Comes before the replay, so that the widget already has the focus when the press reaches it.
    show_focus(window);
    if (item->kind == ItemKind::Choice)
        pop_up_choice(window, item->number);
    else
        replay_press(event);
}

} // namespace

bool takes_focus(const Item& item)
{
    const bool is_field = item.kind == ItemKind::Edit || item.kind == ItemKind::Choice ||
                          item.kind == ItemKind::PickList || item.kind == ItemKind::TextView ||
                          item.kind == ItemKind::List;
    return (is_field || is_clickable(item)) && is_usable(item);
}

void show_focus(Window& window)
{
    for (const auto& item : window.items) {
        if (item->kind == ItemKind::Button)
            static_cast<QPushButton*>(item->widget)->setDefault(item->number == return_button(window));
    }
    // Qt would bring a document window to the front for getting the focus.
    if (window.is_document() && &window != toolkit().active)
        return;
    const Item* focus = find_item(window, window.focus);
    // With no item to take it, the focus goes to the window's surface and not to a stale widget.
    QWidget* widget = focus && takes_focus(*focus) ? focus->widget : window.surface;
    if (widget->window()->focusWidget() != widget) {
        const OwnDoing own;
        // This reason neither selects nor deselects a field's text.
        widget->setFocus(Qt::OtherFocusReason);
        // Makes Qt's styles draw the focus frame as after a move by keyboard, which the reason
        // given above would not.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

bool DLG_IsMnemonicKey(const Window& dialog, const Event& event)
{
    if (event.kind != EventKind::KeyDown || event.character <= ' ' || event.ctrl)
        return false;
    // In a text field a bare letter is text and needs Alt to be a mnemonic; elsewhere the letter
    // alone will do. The dialog's own keys act even inside a field.
    return event.alt || !takes_letters(find_item(dialog, dialog.focus)) || DLG_IsOwnKey(dialog, event);
}

bool DLG_IsOwnKey(const Window& dialog, const Event& event)
{
    return event.kind == EventKind::KeyDown && event.character > ' ' && !event.ctrl &&
           dialog.own_keys.find(to_upper(event.character)) != std::string::npos;
}

int DLG_GetFocus(const Window& window)
{
    return window.focus;
}

void DLG_SetFocus(Window& window, int item)
{
    // Noted even for a hidden window, where Qt's focus is left alone.
    window.focus = item;
    if (window.visible)
        show_focus(window);
    if (auto* field = item_widget<QLineEdit>(window, item)) {
        field->selectAll();
        find_item(window, item)->caret_placed = false;
    }
}

void pop_up_choice(Window& window, int item)
{
    const Item* choice = find_item(window, item);
    if (!choice || !window.open)
        return;
    if (choice->menu == MenuId{}) {
        // Without a menu of its own it is a button, and the program pops one up.
        post_item_event(window, item, ItemAction::Chosen);
        return;
    }
    // The menu opens just below the item and at least as wide.
    const Rect rect = DLG_GetRect(window, item);
    if (const auto position = pick_from_menu(choice->menu, window, {rect.left, rect.bottom + 1}, rect.width(),
                                             current_entry(*choice)))
        choose_entry(window, item, *position);
}

void choose_entry(Window& window, int item, int position)
{
    // Fetched first, as the entry's procedure may change the item.
    const MenuId menu = find_item(window, item)->menu;
    // The new text is in place before the procedure runs, and the dialog hears of the choice only
    // afterwards, through the queue.
    DLG_SetText(window, item, plain_menu_text(MENU_GetItem(menu, position).text));
    run_menu_item(menu, position, &window);
    post_item_event(window, item, ItemAction::Chosen);
}

int DLG_StdFilter(Window& dialog, Event& event)
{
    if (event.kind == EventKind::KeyDown)
        handle_key(dialog, event);
    else if (event.kind == EventKind::MouseDown)
        handle_press(dialog, event);
    else if (event.is_item(dialog.focus, ItemAction::MenuAsked))
        pop_up_choice(dialog, event.item);
    // Item numbers are returned as the result, so 0 means that the dialog goes on.
    return event.kind == EventKind::Item && event.action == ItemAction::Chosen ? event.item : 0;
}

int DLG_SimpleModal(Window& dialog)
{
    WND_Select(dialog);
    WX_SetCursor(Cursor::Normal);
    ++dialog.modal_loops;
    // Wrapped in a lambda so that both ways out pass the decrement below.
    const auto chosen = [&] {
        // A dialog that the resource file lacks has no way to be ended.
        while (dialog.open && !dialog.items.empty()) {
            Event event = EVNT_GetNext();
            // Events for other windows are not seen by this dialog's filter. Null events are let
            // through, so a filter can work while nothing happens.
            if (event.kind != EventKind::Null && event.window != &dialog) {
                EVNT_System(event);
                continue;
            }
            call_item_action(event);
            // The item's action has run before the filter sees the event, so a filter finds its
            // effects in place. The first non-zero answer ends the loop.
            if (const int item = (dialog.procs.filter ? dialog.procs.filter : DLG_StdFilter)(dialog, event))
                return item;
        }
        // A dialog closed from elsewhere counts as cancelled.
        return dialog.cancel_item;
    }();
    --dialog.modal_loops;
    return chosen;
}

} // namespace tracova
