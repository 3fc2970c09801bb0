/*
 * Runs the choice, range and bit dialogs as a small state machine over one working copy of an
 * event. pattern_edit picks the first dialog from the pattern already held, next_step turns each
 * answer into the following step, and event and column go back to the caller only when the last
 * step is Changed. The filters share the item numbers with the dialogs, and the range dialog's
 * action procedure reaches the working copy through the window data.
 */
#include "setup/editors/pattern_dialogs.h"

#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "records/trace_info.h"
#include "setup/editors/hex_input.h"
#include "setup/events/pattern_syntax.h"
#include "shell/dialogs/boxes.h"
#include "shell/dialogs/dialog.h"
#include "shell/messages.h"

namespace tracova {
namespace {

constexpr DialogId kChoiceDialog{2025};
constexpr DialogId kRangeDialog{2026};
constexpr DialogId kBitDialog{2046};

namespace choice_item {
enum : int { Label = 1, Range, Negate, Bits, Wide, Ok, Cancel };
}
namespace range_item {
enum : int { Low = 3, High, Negate, Wide, Ok };
}
namespace bit_item {
enum : int { Pattern = 1, Ok = 3 };
}

// Where the user goes from one of the dialogs.
enum class Step { Choice, Range, Bits, Changed, Cancelled };

// The copy that the dialogs work on.
struct PatternEdit {
    const WindowHub& hub;
    EventRecord event;
    // Its code follows the 64-bit box, so it must go back to the caller together with the event.
    PatternColumn column;
};

bool is_address(IndexCode code)
{
    return code == kCodeAddress || code == kCodeAddress64;
}

bool is_data(IndexCode code)
{
    return code == kCodeData || code == kCodeData64;
}

bool is_wide(IndexCode code)
{
    return code == kCodeAddress64 || code == kCodeData64;
}

PatternColumn with_width(PatternColumn column, bool wide)
{
    if (is_address(column.code))
        column.code = wide ? kCodeAddress64 : kCodeAddress;
    else if (is_data(column.code))
        column.code = wide ? kCodeData64 : kCodeData;
    return column;
}

// The 64-bit codes use the map of the combined column. The model must have a map for the code, as
// the pointer is dereferenced at once.
const ByteMap& map_of(const PatternColumn& column)
{
    return *byte_map_of(*column.model, is_wide(column.code) ? kCodeAdda : column.code);
}

std::string_view text_or(std::string_view text, std::string_view fallback)
{
    return trimmed(text).empty() ? fallback : text;
}

void offer_box(Window& dialog, int item, bool shown, bool ticked)
{
    DLG_SetVisible(dialog, item, shown);
    DLG_SetEnabled(dialog, item, shown);
    // A hidden box is also unticked, so a later DLG_IsChecked reads false for a box that was not
    // offered.
    DLG_SetChecked(dialog, item, shown && ticked);
}

void offer_negation(Window& dialog, int item, const PatternEdit& edit)
{
    const PatternColumn& column = edit.column;
    const bool offered = (column.model->modelflag & kModelNegatableAdda) &&
                         edit.hub.kind == WindowKind::Setup && column.code != kCodeData64;
    offer_box(dialog, item, offered, is_negated(get_hex_pattern(edit.event, column, false)));
}

bool choice_offers_width(const PatternEdit& edit)
{
    const ModelRecord& model = *edit.column.model;
    const IndexCode code = edit.column.code;
    if (!(model.modelflag & kModel64Bit) || !(is_address(code) || is_data(code)))
        return false;
    const bool range = is_range_pattern(edit.event, edit.column);
    // On PCI state models a range rules the box out, and a data column needs the 64-bit bus
    // option; elsewhere only a VME data range goes without it.
    if (is_pci_state_model(model.id))
        return !range && (is_address(code) || (edit.hub.trace->setup->options & kOptionBus64));
    return !range || model.id != ModelId::Vme || code != kCodeData;
}

bool may_be_range(const WindowHub& hub, const PatternColumn& column)
{
    return hub.kind == WindowKind::Setup && column.code != kCodeData64 &&
           (column.code != kCodeAddress64 || !is_pci_state_model(column.model->id));
}

Step bned_edit(PatternEdit& edit)
{
    using namespace choice_item;
    const FieldDef* field = edit.column.field;
    Dialog dialog(kChoiceDialog);
    WND_SetTitle(dialog, text_or(field ? field->name : map_of(edit.column).name, "Edit"));
    DLG_SetText(dialog, Label, text_or(field ? field->label : map_of(edit.column).label, "Bits: ( ??? )"));
    const bool offers_width = choice_offers_width(edit);
    offer_box(dialog, Wide, offers_width, is_wide(edit.column.code));
    offer_negation(dialog, Negate, edit);

    // While the box is not offered the column keeps its own form; reading the unticked box would
    // turn kCodeAddress64 into kCodeAddress.
    const auto chosen = [&] {
        return offers_width ? with_width(edit.column, DLG_IsChecked(dialog, Wide)) : edit.column;
    };
    const auto follow_width = [&](int) { DLG_SetEnabled(dialog, Range, may_be_range(edit.hub, chosen())); };
    follow_width(Wide);
    int item = 0;
    // OK with a negation that the pattern does not allow reports the error and keeps the dialog
    // open; the other buttons leave without touching the event.
    do {
        item = dialog.run(follow_width);
    } while (item == Ok && !apply_negate_box(edit.event, chosen(), DLG_IsChecked(dialog, Negate)));

    // Kept for every button, so that the range and bit dialogs open in the width chosen here.
    edit.column = chosen();
    switch (item) {
    case Ok: return Step::Changed;
    case Range: return Step::Range;
    case Bits: return Step::Bits;
    default: return Step::Cancelled;
    }
}

PatternColumn range_column(const Window& dialog, const PatternEdit& edit)
{
    if (!DLG_IsEnabled(dialog, range_item::Wide))
        return edit.column;
    return with_width(edit.column, DLG_IsChecked(dialog, range_item::Wide));
}

void show_bounds(Window& dialog, const PatternEdit& edit)
{
    // The negation has its own box, so it is taken off before the text is split into bounds.
    std::string text(without_negation(get_hex_pattern(edit.event, range_column(dialog, edit), false)));
    // Two parts are needed below, so a pattern that is no range is first made into one.
    if (text.find('-') == std::string::npos)
        text = open_range_from(text);
    const auto bounds = split(text, '-');
    DLG_SetText(dialog, range_item::Low, bounds[0]);
    DLG_SetText(dialog, range_item::High, bounds[1]);
    focus_overtype_item(dialog, range_item::Low);
}

// No bound takes these letters, so they work wherever the focus is. The boxes leave it there.
bool use_range_hot_key(Window& dialog, char character)
{
    const char letter = to_upper(character);
    const int box = letter == 'N' ? range_item::Negate : range_item::Wide;
    if (letter == 'L' || letter == 'H') {
        focus_overtype_item(dialog, letter == 'L' ? range_item::Low : range_item::High);
    } else if (letter != 'N' && letter != 'I') {
        return false;
    } else if (!DLG_IsEnabled(dialog, box)) {
        WX_Beep();
    } else {
        DLG_SetChecked(dialog, box, !DLG_IsChecked(dialog, box));
        if (box == range_item::Wide)
            range64_actionproc(dialog, box, ItemAction::Chosen);
    }
    return true;
}

bool range_edit(PatternEdit& edit)
{
    using namespace range_item;
    const ModelRecord& model = *edit.column.model;
    Dialog dialog(kRangeDialog);
    // Set before the dialog runs, because range64_actionproc finds the edit through it and does
    // nothing when there is none.
    WND_Data(dialog) = &edit;
    offer_box(dialog, Wide,
              (model.modelflag & kModel64Bit) && !is_pci_state_model(model.id) &&
                  is_address(edit.column.code),
              is_wide(edit.column.code));
    offer_negation(dialog, Negate, edit);
    show_bounds(dialog, edit);
    while (dialog.run() == Ok) {
        const std::string low = DLG_GetText(dialog, Low);
        const std::string high = DLG_GetText(dialog, High);
        // Comparing text orders the bounds as numbers while both have the same number of digits
        // and the same letter case: "00FF" is below "0100". Equal bounds are refused as well.
        if (low < high) {
            edit.column = range_column(dialog, edit);
            std::string range = low + '-';
            range += high;
            set_hex_pattern(edit.event, edit.column, with_negation(range, DLG_IsChecked(dialog, Negate)));
            return true;
        }
        editor_message("Low Range must be smaller than High Range");
    }
    return false;
}

Step first_step(const PatternEdit& edit)
{
    if (!(edit.column.model->modelflag & kModelRanges) || edit.hub.kind != WindowKind::Setup)
        return Step::Bits;
    if (is_range_pattern(edit.event, edit.column))
        return Step::Range;
    // With the digits unexpanded, '$' marks one that is only partly don't care, which takes the
    // bit dialog to edit.
    const bool partial = get_hex_pattern(edit.event, edit.column, false).find('$') != std::string::npos;
    return partial ? Step::Bits : Step::Choice;
}

Step next_step(PatternEdit& edit, Step step)
{
    if (step == Step::Choice)
        return bned_edit(edit);
    // Leaving the range or bit dialog without a change leads back to the choice on a model with
    // ranges, and the edit is abandoned from there; on other models it ends at once.
    if (step == Step::Range ? range_edit(edit) : binedit_edit(edit.event, edit.column))
        return Step::Changed;
    return (edit.column.model->modelflag & kModelRanges) ? Step::Choice : Step::Cancelled;
}

} // namespace

bool pattern_edit(const WindowHub& hub, EventRecord& event, PatternColumn& column)
{
    PatternEdit edit{hub, event, column};
    Step step = first_step(edit);
    while (step != Step::Changed && step != Step::Cancelled)
        step = next_step(edit, step);
    if (step == Step::Cancelled)
        return false;
    event = edit.event;
    column = edit.column;
    return true;
}

bool binedit_edit(EventRecord& event, const PatternColumn& column)
{
    using namespace bit_item;
    const std::string before = get_hex_pattern(event, column, true);
    const std::string_view pattern = without_negation(before);
    Dialog dialog(kBitDialog);
    WND_SetTitle(dialog, text_or(column.field ? "" : map_of(column).name, "Binary Edit"));
    // Of a range only the low bound is offered; without a '-', find gives npos and substr keeps
    // the whole text.
    DLG_SetText(dialog, Pattern, pattern.substr(0, pattern.find('-')));
    focus_overtype_item(dialog, Pattern);
    if (dialog.run() != Ok)
        return false;

    // The text was offered without its negation, so a negation held before is put back afterwards
    // if the new pattern still allows it. If not, the new pattern stays and the user is told.
    set_hex_pattern(event, column, DLG_GetText(dialog, Pattern));
    if (is_negated(before)) {
        const bool negatable = check_if_negatable(event, column);
        set_negation(event, column, negatable);
        if (!negatable)
            show_msg(Msg::BadCombination);
    }
    return true;
}

bool apply_negate_box(EventRecord& event, const PatternColumn& column, bool negate)
{
    if (negate && !check_if_negatable(event, column)) {
        editor_message("  Illegal don't care pattern for negating!  ");
        return false;
    }
    set_negation(event, column, negate);
    return true;
}

void editor_message(std::string_view text)
{
    WX_Beep();
    dlog_singlebutton("Error", text, "OK", BoxIcon::Warning);
}

int bneddlog_filterproc(Window& dialog, Event& event)
{
    const int item = DLG_StdFilter(dialog, event);
    // A printable key for which the standard filter returns no item gets a beep; Space and Alt
    // combinations do not.
    if (item == 0 && event.kind == EventKind::KeyDown && event.character > ' ' && !event.alt)
        WX_Beep();
    return item;
}

int rangedlog_filterproc(Window& dialog, Event& event)
{
    // The hot keys come first, as the hexadecimal fields would refuse their letters with a
    // message.
    if (event.kind == EventKind::KeyDown && !event.ctrl && use_range_hot_key(dialog, event.character))
        return 0;
    if (hexinput_itemproc(dialog, range_item::Low, event) ||
        hexinput_itemproc(dialog, range_item::High, event))
        return 0;
    return DLG_StdFilter(dialog, event);
}

int binedit_filterproc(Window& dialog, Event& event)
{
    return bitinput_itemproc(dialog, bit_item::Pattern, event) ? 0 : DLG_StdFilter(dialog, event);
}

void range64_actionproc(Window& dialog, int, ItemAction action)
{
    // The bounds are read from the event again, so digits typed but not yet confirmed are
    // replaced.
    if (const auto* edit = dialog_state<PatternEdit>(dialog); edit && action == ItemAction::Chosen)
        show_bounds(dialog, *edit);
}

} // namespace tracova
