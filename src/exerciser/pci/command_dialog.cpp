#include "exerciser/pci/command_dialog.h"

#include "exerciser/commands/command_rules.h"
#include "exerciser/form.h"
#include "platform/system/text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

using enum PciField;

constexpr DialogId kCommandDialog{2078};
constexpr int kExecute = 33;
constexpr int kCountHint = 32;

constexpr MenuId kAddressSizeMenu{2096};
constexpr MenuId kCommandMenu{2097};
constexpr MenuId kWriteCommandMenu{2098};
constexpr MenuId kCycleMenu{2099};
constexpr MenuId kDataSizeMenu{2100};
constexpr MenuId kOutputMenu{2101};
constexpr MenuId kSpaceMenu{2102};

constexpr std::array kWriteCommands = {static_cast<int>(PciBusCommand::Write),
                                       static_cast<int>(PciBusCommand::WriteInvalidate)};

/// The item of each field, in the order of `PciField`.
constexpr std::array kFieldItems = {2, 5, 7, 10, 12, 15, 17, 20, 23, 26, 29, 31};

constexpr int item(PciField field)
{
    return kFieldItems[static_cast<std::size_t>(field)];
}

std::string dialog_title(const PciCommandDescriptor& descriptor, std::string_view path)
{
    std::string title = fmt::format("PCI Exerciser - {}", descriptor.title);
    const bool loads = descriptor.slot == PciSlot::Load || descriptor.slot == PciSlot::LocalLoad;
    if (!path.empty())
        title += fmt::format(" {} {}", loads ? "from" : "to",
                             display_text(path.substr(path.find_last_of("/\\:") + 1)));
    return title;
}

void lay_out(Form& form, const PciCommandDescriptor& descriptor)
{
    for (std::size_t field = 0; field < kFieldItems.size(); ++field)
        form.show_field(kFieldItems[field], descriptor.shows(static_cast<PciField>(field)));
    DLG_SetVisible(form, kCountHint, descriptor.shows(Count));

    const PciSlot slot = descriptor.slot;
    if (slot == PciSlot::Modify || slot == PciSlot::Compare || descriptor.shows(WriteCommand))
        DLG_SetText(form, item(Command) - 1, "Read co\x01mmand :");
    if (slot == PciSlot::Compare)
        DLG_SetText(form, item(Output) - 1, "Data T\x01ype    :");

    form.add_choice(item(AddressSize), kAddressSizeMenu);
    form.add_choice(item(Space), kSpaceMenu, descriptor.spaces);
    form.add_choice(item(Command), kCommandMenu, descriptor.commands);
    form.add_choice(item(WriteCommand), kWriteCommandMenu, kWriteCommands);
    form.add_choice(item(Cycle), kCycleMenu);
    form.add_choice(item(DataSize), kDataSizeMenu);
    form.add_choice(item(Output), kOutputMenu, descriptor.outputs);
}

void show_params(Form& form, PciSlot slot, const PciCommandParams& params)
{
    form.show_choice(item(AddressSize), params.address_size);
    form.show_choice(item(Space), params.space);
    form.show_choice(item(Command), params.command);
    form.show_choice(item(WriteCommand), params.write_command);
    form.show_choice(item(Cycle), params.cycle);
    form.show_choice(item(DataSize), params.data_size);
    form.show_choice(item(Output), params.output);
    form.show_hex(item(Start), pci_address_digits(slot, params), params.start);
    form.show_hex(item(End), pci_address_digits(slot, params), params.end);
    form.show_hex(item(LocalAddress), kLocalAddressDigits, params.local_address);
    form.show_hex(item(Data), pci_data_digits(params), params.data);
    form.show_decimal(item(Count), params.count);
    for (const PciField field : pci_descriptor(slot).fields)
        form.enable_field(item(field), pci_field_enabled(slot, params, field));
}

PciCommandParams read_params(const Form& form)
{
    return {.address_size = form.choice<PciAddressSize>(item(AddressSize)),
            .space = form.choice<PciSpace>(item(Space)),
            .command = form.choice<PciBusCommand>(item(Command)),
            .write_command = form.choice<PciBusCommand>(item(WriteCommand)),
            .start = form.hex(item(Start)),
            .end = form.hex(item(End)),
            .local_address = form.hex32(item(LocalAddress)),
            .cycle = form.choice<PciCycle>(item(Cycle)),
            .data_size = form.choice<PciDataSize>(item(DataSize)),
            .output = form.choice<PciOutput>(item(Output)),
            .data = form.hex(item(Data)),
            .count = form.decimal(item(Count), INT32_MAX)};
}

bool drive_validation(Form& form, PciSlot slot, int changed_item)
{
    PciCommandParams params = read_params(form);
    correct_pci_command(
        slot, params,
        static_cast<PciField>(std::ranges::find(kFieldItems, changed_item) - kFieldItems.begin()));
    show_params(form, slot, params);
    return true;
}

} // namespace

std::optional<PciCommandParams> edit_pci_command(PciSlot slot, PciCommandParams params, std::string_view path)
{
    Form form(kCommandDialog);
    WND_SetTitle(form, dialog_title(pci_descriptor(slot), path));
    lay_out(form, pci_descriptor(slot));
    constrain_pci_command(slot, params);
    show_params(form, slot, params);
    form.validate = [&](int changed_item) { return drive_validation(form, slot, changed_item); };
    form.confirm_at = kExecute;
    // The data's letter leads to the output, which is what greys it.
    form.key_aliases = {{'V', 'Y', item(Data)}};
    if (!form.accepted(kExecute))
        return std::nullopt;

    params = read_params(form);
    params.data = static_cast<std::uint32_t>(params.data);
    return params;
}

} // namespace tracova
