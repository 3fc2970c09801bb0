/*
 * Reads the tracer's clock block, lets the user change it in a dialog and sends it back with the
 * chosen operation. The dialog's window data points to the edit, so that the menu procedures can
 * store a weekday, month or operation as soon as it is chosen. Typed numbers are read from their
 * fields only once, after Ok. A failed read or Cancel sends nothing.
 */
#include "tracer/utilities/clock_dialog.h"

#include "link/commands.h"
#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace tracova {
namespace {

constexpr DialogId kClockDialog{2041};
constexpr MenuId kDayMenu{2010};
constexpr MenuId kMonthMenu{2016};
constexpr MenuId kOperationMenu{2039};
enum Item {
    Time = 4,
    Weekday,
    Date = 7,
    Month,
    Year = 10,
    AlarmTime,
    AlarmWeekday,
    AlarmDate = 14,
    Operation,
    Ok = 17
};

/// Places in the clock block.
enum Byte : std::size_t {
    // Bytes 0 and 8 have no name here: the dialog neither shows nor changes them, and they go back
    // as they were read.
    kSeconds = 1,
    kMinutes,
    kHours,
    kWeekday,
    kDate,
    kMonth,
    kYear,
    kAlarmSeconds = 9,
    kAlarmMinutes,
    kAlarmHours,
    kAlarmWeekday,
    kAlarmDate,
};

/// An edit field with the bytes that it shows, two digits each.
struct NumberField {
    Item item;
    std::vector<Byte> bytes;
};

// Indexed by a number's place in its field, and the first has nothing before it: 13, 5 and 0 show
// as "13:05.00". A field can therefore hold at most three numbers.
constexpr std::array<std::string_view, 3> kSeparators{"", ":", "."};

const std::array<NumberField, 5> kNumberFields{{
    {Time, {kHours, kMinutes, kSeconds}},
    {Date, {kDate}},
    {Year, {kYear}},
    {AlarmTime, {kAlarmHours, kAlarmMinutes, kAlarmSeconds}},
    {AlarmDate, {kAlarmDate}},
}};

struct ClockEdit {
    ClockBlock block;
    ClockOperation operation = ClockOperation::SetTime;
};

void show_numbers(Window& dialog, const NumberField& field, const ClockBlock& block)
{
    std::string text;
    for (std::size_t i = 0; i < field.bytes.size(); ++i)
        text += fmt::format("{}{:02}", kSeparators[i], block[field.bytes[i]]);
    DLG_SetText(dialog, field.item, text);
    DLG_SetSelection(dialog, field.item, {});
}

/// An empty field means zeros; a number that is missing from one leaves its byte alone.
void read_numbers(const Window& dialog, const NumberField& field, ClockBlock& block)
{
    std::string text = DLG_GetText(dialog, field.item);
    // Dot and colon now separate alike, so "13:05.00", as shown, and "13:05:00" both give 13, 5
    // and 0.
    std::ranges::replace(text, '.', ':');
    const auto numbers = split(text.empty() ? std::string_view("0:0:0") : text, ':');
    // Typing "14:30" sets hours and minutes and keeps the seconds; numbers beyond the field's
    // bytes are ignored. A number that does not fit a byte, such as 300, keeps the old value. For
    // an empty Date field just the first of the three zeros is used.
    for (std::size_t i = 0; i < std::min(numbers.size(), field.bytes.size()); ++i)
        if (const auto number = leading_number(numbers[i]); number && std::in_range<std::uint8_t>(*number))
            block[field.bytes[i]] = static_cast<std::uint8_t>(*number);
}

// Positions count from 1. A value that lies outside the menu shows as the first entry.
void show_choice(Window& dialog, MenuId menu, Item item, int position)
{
    set_combo_value(dialog, menu, item, position >= 1 && position <= MENU_ItemCount(menu) ? position : 1);
}

void read_weekdays(const Window& dialog, ClockEdit& edit)
{
    // The weekday bytes count from 0 and the menu from 1, so the first entry is stored as 0. The
    // month byte counts from 1, like its menu, and needs no shift.
    edit.block[kWeekday] = static_cast<std::uint8_t>(get_combo_value(dialog, kDayMenu, Weekday) - 1);
    edit.block[kAlarmWeekday] =
        static_cast<std::uint8_t>(get_combo_value(dialog, kDayMenu, AlarmWeekday) - 1);
}

void read_month(const Window& dialog, ClockEdit& edit)
{
    edit.block[kMonth] = static_cast<std::uint8_t>(get_combo_value(dialog, kMonthMenu, Month));
}

void read_operation(const Window& dialog, ClockEdit& edit)
{
    edit.operation = static_cast<ClockOperation>(get_combo_value(dialog, kOperationMenu, Operation) - 1);
}

// Stores a choice made in an open dialog. A call without a window, or for the opening of the menu,
// has nothing to store.
void take_choice(const MenuCall& call, void (*read)(const Window&, ClockEdit&))
{
    if (auto* edit = call.window && !call.opening() ? dialog_state<ClockEdit>(*call.window) : nullptr)
        read(*call.window, *edit);
}

bool edit_clock(ClockEdit& edit)
{
    Dialog dialog(kClockDialog);
    // Has to be set before the dialog runs, since `take_choice()` finds the edit through it. The
    // edit has to live as long as the dialog.
    WND_Data(dialog) = &edit;
    DLG_SetFocus(dialog, Time);
    for (const NumberField& field : kNumberFields)
        show_numbers(dialog, field, edit.block);
    show_choice(dialog, kDayMenu, Weekday, edit.block[kWeekday] + 1);
    show_choice(dialog, kDayMenu, AlarmWeekday, edit.block[kAlarmWeekday] + 1);
    show_choice(dialog, kMonthMenu, Month, edit.block[kMonth]);
    // This one is not read back below: until the user chooses, the operation stays at the default
    // of `ClockEdit`.
    show_choice(dialog, kOperationMenu, Operation, 1);
    // What is sent is what is shown, also where the tracer's own value has no name.
    read_weekdays(dialog, edit);
    read_month(dialog, edit);
    if (dialog.run() != Ok)
        return false;
    for (const NumberField& field : kNumberFields)
        read_numbers(dialog, field, edit.block);
    return true;
}

} // namespace

void timedate_fnc(const MenuCall&)
{
    const auto block = get_clock();
    if (show_failure(block.error(), MessageKind::Box))
        return;
    if (ClockEdit edit{*block}; edit_clock(edit))
        show_failure(set_clock(edit.block, edit.operation), MessageKind::Box);
}

void rtcdaymenu_itemproc(const MenuCall& call)
{
    take_choice(call, read_weekdays);
}

void rtcmonthmenu_itemproc(const MenuCall& call)
{
    take_choice(call, read_month);
}

void rtcwhatmenu_itemproc(const MenuCall& call)
{
    take_choice(call, read_operation);
}

} // namespace tracova
