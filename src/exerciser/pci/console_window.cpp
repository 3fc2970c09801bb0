/*
 * Opens the console window and turns its events into work on its ConsoleRecord. Keys and presses
 * in the text pass from drive_eventproc through take_input into with_console, which shows the
 * result, and the toolbar is then brought up to date. Timer and null events run the feeder, which
 * moves the exchange with the exerciser along between inputs. The buttons send short replies to
 * the prompt, and the link procedures bring the record into line when the tracer goes or comes
 * back.
 */
#include "exerciser/pci/console_window.h"

#include "exerciser/console/editor.h"
#include "exerciser/console/feeder.h"
#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"
#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "exerciser/pci/console_host.h"
#include "exerciser/pci/console_view.h"
#include "exerciser/pci/edit_menu.h"
#include "exerciser/pci/script_menu.h"
#include "exerciser/pci/status_line.h"
#include "link/commands.h"
#include "link/exerciser_commands.h"
#include "platform/toolkit/desktop.h"
#include "setup/editors/hex_input.h"
#include "shell/documents.h"
#include "shell/frame/toolbar.h"
#include "shell/help.h"

#include <algorithm>

namespace tracova {
namespace {

using namespace console_item;

constexpr DialogId kConsoleDialog{2076};
// The caret changes at each interval, so a full cycle of on and off takes 60 ticks.
constexpr Milliseconds kBlinkInterval = 30 * kTick;

struct Shortcut {
    Key key;
    bool ctrl;
    bool shift;
    MenuProc command;
};

// Both modifiers must match exactly: Ctrl+Shift+C finds no entry here and goes on to console_key
// as an ordinary key.
constexpr Shortcut kShortcuts[] = {
    {Key{'A'}, true, false, driveeditselectall_fnc}, {Key{'X'}, true, false, driveeditcut_fnc},
    {Key{'C'}, true, false, driveeditcopy_fnc},      {Key{'V'}, true, false, driveeditpaste_fnc},
    {Key::Delete, false, true, driveeditcut_fnc},    {Key::F1, true, false, helpcontext_fnc},
    {Key::F2, false, false, drivescriptpause_fnc},   {Key::F4, false, false, drivescriptcomment_fnc},
    {Key::F5, false, false, drivescriptrun_fnc},     {Key::F5, false, true, drivescriptrunloop_fnc},
    {Key::F6, false, false, drivescriptstop_fnc},
};

void focus_next_item(Window& window)
{
    // From the text, the next item would be the address label, which `max` skips. Disabled items
    // are passed over, and behind Quit the round starts again at the text.
    int item = std::max<int>(DLG_GetFocus(window) + 1, Address);
    while (item <= Quit && !DLG_IsEnabled(window, item))
        ++item;
    if (item == Address)
        focus_overtype_item(window, item);
    else
        DLG_SetFocus(window, item <= Quit ? item : Text);
}

// Return and Escape both give the focus back to the text, but just Return sends the address. A box
// without a valid number sends 0. Other keys edit the digits.
void address_key(Window& window, const Console& console, const Event& key)
{
    if (key.key != Key::Return && key.key != Key::Escape) {
        hexinput_itemproc(window, Address, key);
        return;
    }
    DLG_SetFocus(window, Text);
    if (key.key == Key::Return)
        send_address(console, parse_hex(DLG_GetText(window, Address)).value_or(0));
}

// The order of the tests matters. A pending pause takes whatever key comes and uses it up. The
// address box comes before the shortcuts, so Ctrl+C typed there goes to the box and does not copy
// the console's selection. Space presses a focused button unless the exerciser is busy, and is
// otherwise handled like other text.
void handle_key(Window& window, const Console& console, Event& key)
{
    const auto* shortcut = std::ranges::find_if(kShortcuts, [&](const Shortcut& each) {
        return each.key == key.key && each.ctrl == key.ctrl && each.shift == key.shift;
    });
    const int focus = DLG_GetFocus(window);
    // Shows the caret at once after a key, even if the last blink had just put it out.
    console_caret().lit = true;

    if (console.record.pause_pending)
        end_pause(console.record);
    else if (key.key == Key::Tab)
        focus_next_item(window);
    else if (focus == Address)
        address_key(window, console, key);
    else if (key.key == Key::Space && DLG_IsButton(window, focus) && !console.record.busy)
        DLG_StdFilter(window, key);
    else if (key.key == Key::Insert)
        console_caret().insert_mode = !console_caret().insert_mode;
    else if (shortcut != std::end(kShortcuts))
        shortcut->command({.window = &window});
    else
        console_key(console, key, console_caret().insert_mode);
}

/// Follows the pointer with the selection until the button is released.
void TrackSelect(Window& window, ConsoleRecord& record)
{
    while (const auto where = EVNT_TrackPointer(window)) {
        drag_selection(record, console_position_at(record, *where));
        // take_input refreshes after the whole drag has ended, so the loop must show the growing
        // selection itself.
        refresh_console(window);
        EVNT_FlushAll();
    }
}

// Any button moves the focus to the text, but just the left one touches the selection. A double
// click selects a word and does not start a drag.
void press_in_text(Window& window, ConsoleRecord& record, const Event& press)
{
    DLG_SetFocus(window, Text);
    if (press.button != MouseButton::Left)
        return;
    const ConsolePosition place = console_position_at(record, press.where);
    if (press.double_click) {
        select_word(record, place);
    } else {
        place_caret(record, place);
        TrackSelect(window, record);
    }
}

/// Input may change the selection, and the clipboard buttons must not wait for the next blink.
void take_input(Window& window, const std::function<void(const Console&)>& action)
{
    with_console(&window, action);
    if (WND_Front() == &window)
        drive_toolbar_adjust(&window);
}

void idle(Window& window)
{
    ConsoleRecord* record = console_of(&window);
    if (!record)
        return;
    // The window is redrawn just when the feeder reports a change, as this runs on every null
    // event.
    if (drive_idle_feeder(make_console(*record)))
        refresh_console(window);
}

// A console in the background is left alone: drive_activateproc has put its caret out, and
// blinking would light it again. The toolbar is adjusted here too, because the clipboard can
// change without any input to this window.
void blink(Window& window)
{
    if (WND_Front() != &window)
        return;
    console_caret().lit = !console_caret().lit;
    WND_Invalidate(window);
    drive_toolbar_adjust(&window);
    help_toolbar_adjust(&window);
}

void press_button(Window& window, ItemAction action, std::string_view reply)
{
    if (action == ItemAction::Chosen)
        with_console(&window, [&](const Console& console) { send_reply_and_wait(console, reply); });
}

// `direction` picks the coordinate that the bar moves, line or column; the other keeps its present
// value.
void scroll_by_bar(Window& window, int bar, ItemAction action, int ConsolePosition::*direction)
{
    with_console(&window, [&](const Console& console) {
        ConsolePosition first_visible = console.record.scroll;
        first_visible.*direction = SCRLBR_Update(window, bar, action);
        scroll_view_to(console.record, first_visible);
    });
}

} // namespace

// With a console already open, this just restores it from an icon if need be and selects it.
// Otherwise it builds the record and the status line first, then the window, and greets the
// exerciser once the window is on show.
void drive_fnc(const MenuCall&)
{
    if (Window* open = get_drive_window()) {
        if (WND_GetState(*open) == WindowState::Iconic)
            restore_window(*open);
        WND_Select(*open);
        return;
    }

    auto hub = std::make_unique<WindowHub>();
    hub->kind = WindowKind::Console;
    // The record must be in the hub before the hub is handed to create_document, since console_of
    // finds it there and the layout below depends on it.
    hub->console = std::make_unique<ConsoleRecord>();
    create_statusline_drive();
    Window& window = create_document(kConsoleDialog, std::move(hub));
    WND_SetIcon(window, "icon-console");
    const Placement placement = get_window_setting(window);
    // Starts with room for a 32-bit address; show_controls fits the box to the prompt's own
    // address size later.
    DLG_SetWidth(window, Address, kDigits32 + 1);
    show_hex_digits(window, Address, kDigits32, pci_settings().commands[PciSlot::Display].start);
    // Sets the least size and makes the first layout before the window is shown.
    drive_resizeproc(window);
    WND_SetTimer(window, kBlinkInterval);
    // A console whose saved placement is an icon opens at normal size, so that the command has a
    // visible effect.
    show_document(window, placement == Placement::Iconic ? Placement::Normal : placement);
    DLG_SetFocus(window, Text);

    with_console(&window, [](const Console& console) {
        greet_exerciser(console);
        // Off line the status line is filled from the record here, without waiting for the
        // exerciser.
        if (!console.host.on_line())
            update_statusline_drive(console.record);
    });
}

void drive_link_lost()
{
    Window* window = get_drive_window();
    ConsoleRecord* record = console_of(window);
    if (!record)
        return;
    // The record is put right first, because the status line and the window are both drawn from
    // it.
    console_link_lost(*record);
    update_statusline_drive(*record);
    refresh_console(*window);
}

void drive_link_back()
{
    Window* window = get_drive_window();
    if (!console_of(window))
        return;
    with_console(window, console_link_back);
    refresh_console(*window);
}

// Does nothing for a window that is no console. Print needs an exerciser that is not busy and no
// script playing, while Halt is enabled just during a script.
void drive_toolbar_adjust(Window* window)
{
    const ConsoleRecord* record = console_of(window);
    if (!record)
        return;
    const bool playing = record->playing_script.has_value();
    toolbar_enable(ToolCell::Print, !record->busy && !playing);
    toolbar_enable(ToolCell::Run, can_start_script(*record));
    toolbar_enable(ToolCell::RunMultiple, can_start_script(*record));
    toolbar_enable(ToolCell::Halt, playing);
    toolbar_enable(ToolCell::Exerciser, accepts_commands(*record));
    toolbar_enable(ToolCell::Options, accepts_commands(*record));
    toolbar_enable(ToolCell::Cut, can_cut(*record));
    toolbar_enable(ToolCell::Copy, record->selection.has_value());
    toolbar_enable(ToolCell::Paste, can_paste(*record, SC_FromScrap()));
    // The Exerciser button carries the command slot kept in the record, which run_command sets
    // when a command is chosen.
    TOOLBAR_SetItemPar(ToolCell::Exerciser, record->command_slot);
}

// The two requests after release_document use neither the window nor its record.
bool drive_closeproc(Window& window)
{
    remove_statusline_drive();
    release_document(window);
    // Once another request has been answered, the Escape is sure to have left, even at exit.
    // The window closes whatever the exerciser makes of it: a lost Escape is the link's to report.
    ignore(pgxr_put_cmd(kEscapeReply, false));
    ignore(get_eco());
    return true;
}

// An active console starts with its caret lit, an inactive one shows none. The menu bar is rebuilt
// on every activation, since it may have been made for another window.
void drive_activateproc(Window& window, bool active)
{
    console_caret().lit = active;
    WND_Invalidate(window);
    if (active)
        menubar_adjust(&window, hub_of(window));
}

void drive_eventproc(Window& window, Event& event)
{
    // Item 0, a place outside the items, counts as text.
    const bool in_text = event.item == Text || event.item == 0;
    switch (event.kind) {
    // The timer goes on to `idle`, so the feeder also runs when no null events arrive.
    case EventKind::Timer: blink(window); [[fallthrough]];
    case EventKind::Null: idle(window); break;
    case EventKind::KeyDown:
        // Alt combinations are left out, and so are events that carry neither a key nor a
        // character.
        if (!event.alt && (event.key != Key::None || event.character != 0))
            take_input(window, [&](const Console& console) { handle_key(window, console, event); });
        break;
    case EventKind::MouseDown:
        if (in_text) {
            // The click that brings the window to the front does not move the caret or drop the
            // selection.
            if (!event.activating)
                take_input(window,
                           [&](const Console& console) { press_in_text(window, console.record, event); });
            break;
        }
        [[fallthrough]];
    default:
        // The address box is offered the event first; what it does not take goes to the standard
        // dialog handling.
        if (!hexinput_itemproc(window, Address, event))
            DLG_StdFilter(window, event);
    }
}

void drive_vert_scrollbar(Window& window, int item, ItemAction action)
{
    scroll_by_bar(window, item, action, &ConsolePosition::line);
}

void drive_horiz_scrollbar(Window& window, int item, ItemAction action)
{
    scroll_by_bar(window, item, action, &ConsolePosition::column);
}

void drive_newaddr_action(Window& window, int, ItemAction action)
{
    // The text has no caret while the address box has one.
    if (action == ItemAction::Focused)
        WND_Invalidate(window);
}

void drive_prev_action(Window& window, int, ItemAction action)
{
    press_button(window, action, "p");
}

void drive_same_action(Window& window, int, ItemAction action)
{
    press_button(window, action, "s");
}

void drive_next_action(Window& window, int, ItemAction action)
{
    if (action != ItemAction::Chosen)
        return;
    with_console(&window, [](const Console& console) {
        // While a pause is pending, Next ends it and sends nothing. Otherwise the reply depends on
        // the state in the record.
        if (console.record.pause_pending)
            end_pause(console.record);
        else
            send_reply_and_wait(console, next_reply(console.record));
    });
}

void drive_quit_action(Window& window, int, ItemAction action)
{
    // Quit also gives up a memory load under way. It is dropped before the reply goes out, so that
    // none is left in the record when the exerciser answers.
    if (ConsoleRecord* record = console_of(&window); record && action == ItemAction::Chosen)
        record->memory_load.reset();
    press_button(window, action, kQuitReply);
}

} // namespace tracova
