/*
 * Lets the user edit the parameters of a VME command in one of two dialogs. lay_out prepares the
 * fields and menus that the descriptor asks for, and show_params writes the parameters into them.
 * Every validation then reads the dialog back, lets correct_vme_command adjust the parameters and
 * shows them again, so dialog and parameters stay in step. edit_vme_command works on its own copy,
 * which reaches the caller only on Ok.
 */
#include "exerciser/vme/command_dialog.h"

#include "exerciser/form.h"
#include "exerciser/vme/model/command_rules.h"
#include "exerciser/vme/session.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

using enum VmeField;

constexpr DialogId kExerciserDialog{2052};
constexpr DialogId kStimuliDialog{2059};
constexpr int kModifierName = 12;
constexpr int kIncrementUnit = 45;
constexpr int kOk = 46;

constexpr MenuId kRequestLevelMenu{2057};
constexpr MenuId kReleaseModeMenu{2058};
constexpr MenuId kAddressSizeMenu{2059};
constexpr MenuId kDataSizeMenu{2060};
constexpr MenuId kPatternMenu{2061};
constexpr MenuId kGeneratorMenu{2062};
constexpr MenuId kExecutionMenu{2063};
constexpr MenuId kCycleMenu{2069};
constexpr MenuId kAlignmentMenu{2070};

constexpr std::array kPatterns = {static_cast<int>(VmePattern::Value),
                                  static_cast<int>(VmePattern::Generated)};

/// The item of each field, in the order of `VmeField`.
constexpr std::array kFieldItems = {2, 5, 8, 11, 14, 17, 19, 21, 24, 27, 30, 32, 35, 37, 39, 42, 44};

// Uses the enumerator's value as the index, so a new field needs its entry at the same place in
// the table: value 3 gives item 11.
constexpr int item(VmeField field)
{
    return kFieldItems[static_cast<std::size_t>(field)];
}

void lay_out(Form& form, const VmeCommandDescriptor& descriptor)
{
    WND_SetTitle(form, descriptor.title);
    // Visits all 17 fields, not just the descriptor's, so that those it does not use are switched
    // off too.
    for (std::size_t field = 0; field < kFieldItems.size(); ++field)
        form.show_field(kFieldItems[field], descriptor.shows(static_cast<VmeField>(field)));
    // These two texts are not in kFieldItems and have to follow their fields separately.
    DLG_SetVisible(form, kModifierName, descriptor.shows(Modifier));
    DLG_SetVisible(form, kIncrementUnit, descriptor.shows(Increment));

    // Menus given a list from the descriptor offer only the values that this command allows; those
    // without one are not restricted here.
    form.add_choice(item(RequestLevel), kRequestLevelMenu);
    form.add_choice(item(ReleaseMode), kReleaseModeMenu);
    form.add_choice(item(AddressSize), kAddressSizeMenu, descriptor.address_sizes);
    form.add_choice(item(Alignment), kAlignmentMenu);
    form.add_choice(item(Cycle), kCycleMenu, descriptor.cycles);
    form.add_choice(item(DataSize), kDataSizeMenu, descriptor.data_sizes);
    form.add_choice(item(Pattern), kPatternMenu, kPatterns);
    form.add_choice(item(Generator), kGeneratorMenu);
    form.add_choice(item(Execution), kExecutionMenu, descriptor.executions);
}

void show_params(Form& form, const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    // The parameters hold two modifiers, and only the one in force for the current values is
    // shown.
    const std::uint8_t modifier = active_modifier(descriptor, params);
    form.show_choice(item(RequestLevel), params.request_level);
    form.show_choice(item(ReleaseMode), params.release_mode);
    form.show_choice(item(AddressSize), params.address_size);
    form.show_hex(item(Modifier), 2, modifier);
    DLG_SetText(form, kModifierName, modifier_name(modifier));
    form.show_choice(item(Alignment), params.alignment);
    form.show_hex(item(Start), address_digits(params.address_size), params.start);
    form.show_hex(item(End), address_digits(params.address_size), params.end);
    form.show_choice(item(Cycle), params.cycle);
    form.show_choice(item(DataSize), params.data_size);
    form.show_choice(item(Pattern), params.pattern);
    // Two hex digits for each byte of the unit: a data size of 4 bytes shows 8 digits.
    form.show_hex(item(Data), static_cast<int>(2 * unit_bytes(params.data_size)), params.data);
    form.show_choice(item(Generator), params.generator);
    form.show_decimal(item(BlockLength), params.block_length);
    form.show_decimal(item(TenureLength), params.tenure_length);
    form.show_choice(item(Execution), params.execution);
    form.show_decimal(item(RepeatCount), params.repeat_count);
    form.show_decimal(item(Increment), params.increment);
    // Copies the text now shown for the data size, so it must stay after the line that shows that
    // choice.
    DLG_SetText(form, kIncrementUnit, DLG_GetText(form, item(DataSize)));

    // Which fields can be used depends on the values of others, so this is worked out anew each
    // time the parameters are shown.
    for (const VmeField field : descriptor.fields)
        form.enable_field(item(field), vme_field_enabled(descriptor, params, field));
    DLG_SetEnabled(form, kIncrementUnit, vme_field_enabled(descriptor, params, Increment));
}

/// Reads the fields that the dialog shows. The stimuli generator's dialog does not have the others.
void read_params(const Form& form, const VmeCommandDescriptor& descriptor, VmeCycleParams& params)
{
    // The parameter's own type selects the conversion. A field that is not shown leaves its
    // parameter untouched.
    const auto choice = [&]<typename Choice>(VmeField field, Choice& value) {
        if (descriptor.shows(field))
            value = form.choice<Choice>(item(field));
    };
    // Passes the largest value of the parameter's type along with the item, for example 65535 for
    // an unsigned 16-bit number, since the result is narrowed to that type.
    const auto decimal = [&]<typename Number>(VmeField field, Number& value) {
        if (descriptor.shows(field))
            value = static_cast<Number>(form.decimal(item(field), std::numeric_limits<Number>::max()));
    };

    // Before the cycle type, which decides which of the two modifiers is shown next.
    active_modifier(descriptor, params) = static_cast<std::uint8_t>(form.hex(item(Modifier)));
    choice(RequestLevel, params.request_level);
    choice(ReleaseMode, params.release_mode);
    choice(AddressSize, params.address_size);
    choice(Alignment, params.alignment);
    params.start = form.hex32(item(Start));
    if (descriptor.shows(End))
        params.end = form.hex32(item(End));
    choice(Cycle, params.cycle);
    choice(DataSize, params.data_size);
    choice(Pattern, params.pattern);
    params.data = form.hex(item(Data));
    choice(Generator, params.generator);
    decimal(BlockLength, params.block_length);
    decimal(TenureLength, params.tenure_length);
    choice(Execution, params.execution);
    decimal(RepeatCount, params.repeat_count);
    decimal(Increment, params.increment);
}

bool vgxr_validation(Form& form, const VmeCommandDescriptor& descriptor, VmeCycleParams& params,
                     int changed_item)
{
    // Turns the item back into its field: item 19 is entry 6. An item outside the table gives 17,
    // one past the last field, and so matches neither address below.
    const auto changed =
        static_cast<VmeField>(std::ranges::find(kFieldItems, changed_item) - kFieldItems.begin());
    // The order matters: the correction needs what was just typed, and the user has to see the
    // corrected values before an address is refused.
    read_params(form, descriptor, params);
    correct_vme_command(descriptor, params, changed);
    show_params(form, descriptor, params);
    // Only a change of address is refused for touching the exerciser's own slave window. Other
    // fields can still be edited while the range overlaps it.
    if ((changed != Start && changed != End) || !hits_own_window(descriptor, params, vgxr_slave()))
        return true;
    show_msg(Msg::RangeHitsOwnWindow);
    return false;
}

} // namespace

std::optional<VmeCycleParams> edit_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams params)
{
    const bool stimuli = descriptor.variant == VmeVariant::Stimuli;
    Form form(stimuli ? kStimuliDialog : kExerciserDialog);
    // The stimuli generator's dialog leaves out the fields that it never has.
    form.omits_fields = stimuli;
    lay_out(form, descriptor);
    // Has to precede the first show_params, so that the dialog opens with the prepared values.
    prepare_vme_command(descriptor, params);
    show_params(form, descriptor, params);
    form.validate = [&](int changed_item) {
        // Moving between the two addresses stays possible: it may be the other one that has to change.
        const int focus = DLG_GetFocus(form);
        const bool to_other_address = focus != changed_item && (focus == item(Start) || focus == item(End));
        // The validation stands first so that it runs in any case: the values are corrected and
        // the message appears even when the move is then allowed.
        return vgxr_validation(form, descriptor, params, changed_item) || to_other_address;
    };
    // Naming Start as the changed item makes Ok check the range against the own window, whichever
    // field was edited last.
    form.may_accept = [&] { return vgxr_validation(form, descriptor, params, item(Start)); };
    form.confirm_at = kOk;
    // The data value's letter leads to the generator, which the pattern offers in its place.
    form.key_aliases = {{'T', 'O', item(Data)}};
    // The validations write to params through their reference captures, so it holds the values
    // last read and corrected.
    return form.accepted(kOk) ? std::optional(params) : std::nullopt;
}

} // namespace tracova
