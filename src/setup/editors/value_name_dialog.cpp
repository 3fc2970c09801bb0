/*
 * Edits a field through the list of its named values, with the bit dialog as the other way in.
 * mnem_edit first finds the field that the event's PCI status shows, edited_event moves between
 * list and bits on a copy, and pick_value runs the list itself. Only an accepted copy replaces the
 * event. Certain changes of size or status are passed to update_event_from_size, together with the
 * status read beforehand.
 */
#include "setup/editors/value_name_dialog.h"

#include "records/trace_info.h"
#include "setup/editors/pattern_dialogs.h"
#include "setup/events/bus64_status.h"
#include "setup/events/field_pattern.h"
#include "setup/events/pattern_syntax.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr DialogId kValueNameDialog{2001};
enum Item { Label = 1, Values = 2, Negate = 4, Bits = 5, Ok = 6, Cancel = 7 };

// The first values of the PCI field "Size" exist only on a 64-bit bus.
constexpr std::size_t kSizesOf64Bits = 2;
constexpr std::size_t kGapBehindNames = 4;

// The rows of the list: the model's last value comes first.
std::vector<ValueName> offered_values(const SetupRecord& setup, const PatternColumn& column)
{
    // In reversed order the model's first two sizes stand at the end, where resize cuts them off;
    // min keeps the subtraction from going below zero for a shorter list.
    std::vector<ValueName> values(column.field->values.rbegin(), column.field->values.rend());
    if (is_pci_state_model(column.model->id) && column.field->name == "Size" &&
        !(setup.options & kOptionBus64))
        values.resize(values.size() - std::min(values.size(), kSizesOf64Bits));
    return values;
}

bool matches(std::string_view value, std::string_view pattern)
{
    // The lengths must agree as well. The value "1x0" matches a held "100" or "110", but not
    // "101".
    return std::ranges::equal(value, pattern,
                              [](char wanted, char held) { return wanted == 'x' || wanted == held; });
}

void list_values(Window& dialog, const std::vector<ValueName>& values, const EventRecord& event,
                 const PatternColumn& column)
{
    const FieldDef& field = *column.field;
    // Measured over all values of the field, offered or not, so the second column keeps its place
    // and the padding below cannot go negative.
    std::size_t width = 0;
    for (const ValueName& value : field.values)
        width = std::max(width, value.name.size() + kGapBehindNames);

    const std::string bits = get_binary(event, field);
    std::vector<std::string> rows;
    std::optional<int> match;
    for (const ValueName& value : values) {
        // When several values match, the last such row wins; when none does, no row is picked
        // here.
        if (matches(get_binarymnem(field, value), without_negation(bits)))
            match = static_cast<int>(rows.size());
        rows.push_back(value.name + std::string(width - value.name.size(), ' ') +
                       (is_hex_column(column) ? get_hexmnem(field, value) : get_binarymnem(field, value)));
    }
    DLG_SetEntries(dialog, Values, rows);
    if (match)
        DLG_SetPicked(dialog, Values, *match);
}

// Gives the button that ended the dialog. OK has written the choice into the event.
int pick_value(const WindowHub& hub, EventRecord& event, const PatternColumn& column)
{
    const FieldDef& field = *column.field;
    const bool negatable = (field.flags & kFieldNegatable) && hub.kind == WindowKind::Setup;
    const std::vector<ValueName> values = offered_values(*hub.trace->setup, column);
    // Read before a value is written, as update_event_from_size is given the status from before
    // the change.
    const Bus64Status status = get_pci64_status(event);

    Dialog dialog(kValueNameDialog);
    WND_SetTitle(dialog, field.name.empty() ? "Mnemonics Select" : field.name);
    DLG_SetText(dialog, Label, field.label.empty() ? "Bits: (??\?)" : field.label);
    set_item_state(dialog, Bits, (field.flags & kFieldExpandable) ? ItemState::Active : ItemState::Hidden);
    set_item_state(dialog, Negate, negatable ? ItemState::Active : ItemState::Hidden);
    DLG_SetChecked(dialog, Negate, negatable && is_negated(get_binary(event, field)));
    list_values(dialog, values, event, column);

    for (;;) {
        if (const int item = dialog.run(); item != Ok)
            return item;
        // With no row picked the bits stay as they are, and OK still applies the negation.
        for (const int row : DLG_GetPicked(dialog, Values))
            set_binarymnem(event, field, values[row]);
        const bool negate = DLG_IsChecked(dialog, Negate);
        // A refused negation reopens the dialog with the picked value already written, which is
        // harmless because the caller passed a copy.
        if (!apply_negate_box(event, column, negate))
            continue;
        if (!negate && field.name == "Size")
            update_event_from_size(*column.model, event, status, get_pci64_status(event), true);
        return Ok;
    }
}

bool starts_with_bits(const EventRecord& event, const FieldDef& field)
{
    // Bits come first for a hexadecimal field that has no names but can be expanded, or that holds
    // a partly don't-care digit.
    return (field.flags & kFieldHex) && ((field.values.empty() && (field.flags & kFieldExpandable)) ||
                                         get_hex(event, field, false).find('$') != std::string::npos);
}

std::optional<EventRecord> edited_event(const WindowHub& hub, const EventRecord& event,
                                        const PatternColumn& column)
{
    const FieldDef& field = *column.field;
    EventRecord copy = event;
    if (starts_with_bits(event, field)) {
        if (binedit_edit(copy, column))
            return copy;
        // Without names there is no list to fall back on, so cancelling the bits cancels the edit.
        if (field.values.empty() && (field.flags & kFieldExpandable))
            return std::nullopt;
    }
    if (field.values.empty()) {
        show_msg(Msg::NoValueNames);
        return std::nullopt;
    }
    // Cancelling the bit dialog returns to the list with a fresh copy, which drops whatever the
    // last round wrote.
    for (;; copy = event) {
        const int item = pick_value(hub, copy, column);
        if (item == Cancel)
            return std::nullopt;
        if (item == Ok || binedit_edit(copy, column))
            return copy;
    }
}

} // namespace

bool mnem_edit(const WindowHub& hub, EventRecord& event, PatternColumn column)
{
    const ModelRecord& model = *column.model;
    const Bus64Status before = get_pci64_status(event);
    if (column.field && is_pci_state_model(model.id))
        column.field = shown_pci_field(model, *column.field, before);
    if (!column.field) {
        show_msg(Msg::BadField, MessageKind::Box);
        return false;
    }

    const auto edited = edited_event(hub, event, column);
    if (!edited)
        return false;
    event = *edited;
    if (column.field->name == "Status" && get_pci64_status(event) == Bus64Status::Any)
        update_event_from_size(model, event, before, Bus64Status::Any, true);
    return true;
}

int mnemdlog_filterproc(Window& dialog, Event& event)
{
    if (event.kind == EventKind::KeyDown && !event.alt) {
        if (event.ctrl)
            return 0;
        // The list is not searched by letter, so that the mnemonics work while it has the focus.
        event.alt = event.character > ' ';
    }
    return DLG_StdFilter(dialog, event);
}

void mnemslct_actionproc(Window& dialog, int, ItemAction)
{
    // An action on the list makes OK the default button again, whichever had become it before.
    DLG_SetDefault(dialog, Ok);
}

} // namespace tracova
