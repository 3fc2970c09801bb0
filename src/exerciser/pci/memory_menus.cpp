/*
 * Turns the memory menus into command lines for the exerciser. Commands with parameters go through
 * run_command, which asks for them, keeps them as settings and enters the line. Loads and saves
 * wrap this in a file dialog and start the transfer just after the command has been entered, using
 * the range that run_command gives back.
 */
#include "exerciser/pci/memory_menus.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/commands/command_rules.h"
#include "exerciser/console/transfers.h"
#include "exerciser/hex_text.h"
#include "exerciser/pci/command_dialog.h"
#include "exerciser/pci/console_host.h"
#include "platform/system/files.h"
#include "platform/toolkit/menus.h"

namespace tracova {
namespace {

constexpr int kAbortDmaItem = 18;

/// Gives the range of the command that was entered; nothing when none was.
std::optional<MemoryRange> run_command(const Console& console, PciSlot slot, const PciCommandParams& proposal,
                                       std::string_view path = {})
{
    // Remembered before the dialog runs, so even a cancelled command becomes the one that the
    // toolbar button offers.
    console.record.command_slot = static_cast<int>(slot);
    const auto params = edit_pci_command(slot, proposal, path);
    if (!params)
        return std::nullopt;
    // Kept even if the exerciser is not ready for the command, so the entries need not be typed
    // again.
    console.settings.commands[slot] = *params;
    if (!enter_command(console, drive_build_command(slot, *params)))
        return std::nullopt;
    // The range as edited in the dialog, which may differ from the one proposed.
    return MemoryRange{params->start, params->end, params->address_size};
}

void load_memory(const Console& console, MemoryKind kind)
{
    const auto path =
        console.host.choose_memory_file(memory_dialog_title(kind, FileUse::Open), FileUse::Open);
    const auto contents = path ? read_file(*path) : std::nullopt;
    if (!contents)
        return;
    // Parsed before the command dialog, because the file supplies the proposed range and an
    // unknown format must stop here.
    auto file = parse_memory_file(*contents);
    if (!file) {
        report_unknown_format(console.host);
        return;
    }

    const PciSlot slot = kind == MemoryKind::Pci ? PciSlot::Load : PciSlot::LocalLoad;
    const MemoryRange proposed = load_range(*file, kind);
    // Proposes the file's own range and address size; the other parameters start at their
    // defaults, not at the last settings.
    const auto range = run_command(
        console, slot, {.address_size = proposed.address_size, .start = proposed.start, .end = proposed.end},
        *path);
    // A busy exerciser has the command and waits for data. Off line no transfer starts, but the
    // path is still recorded below. The file is moved away here and must not be used afterwards.
    if (range && console.record.busy)
        begin_memory_load(console.record, std::move(*file), *range);
    if (range)
        record_line(console, *path);
}

void save_memory(const Console& console, MemoryKind kind)
{
    const PciSlot slot = kind == MemoryKind::Pci ? PciSlot::Save : PciSlot::LocalSave;
    const auto path =
        console.host.choose_memory_file(memory_dialog_title(kind, FileUse::Create), FileUse::Create);
    // Unlike a load, a save has no range to go by yet, so it proposes the slot's last settings.
    const auto range =
        path ? run_command(console, slot, console.settings.commands[slot], *path) : std::nullopt;
    if (!range)
        return;
    // Off line no data would come, and an old file is worth more than a header. If the file cannot be
    // created, the exerciser's prompt asks for another.
    const int digits = kind == MemoryKind::Local ? kLocalAddressDigits : kDigits32;
    if (!console.record.busy ||
        begin_memory_save(console.record, *path, memory_file_header(kind, *range, digits), *range))
        record_line(console, *path);
}

} // namespace

void drivemastermenu_itemproc(const MenuCall& call)
{
    // The Dma item's position equals its slot number. Of the two items, one is enabled at a time:
    // start while no DMA runs, abort while one does.
    with_console(call, [&](const Console& console) {
        MENU_SetItemEnable(call.menu, static_cast<int>(PciSlot::Dma), !console.record.dma_running);
        MENU_SetItemEnable(call.menu, kAbortDmaItem, console.record.dma_running);
    });
}

void drivecommon_fnc(const MenuCall& call)
{
    const PciSlot slot = pci_slot_of(call.item);
    with_console(
        call, [&](const Console& console) { run_command(console, slot, console.settings.commands[slot]); });
}

void drivelocalcommon_fnc(const MenuCall& call)
{
    // The local menu counts its items from its own start, so item 3 becomes kLocalSlotBase + 3
    // before the common procedure looks up the slot.
    drivecommon_fnc({call.window, call.menu, call.item + kLocalSlotBase});
}

void drivemasterload_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { load_memory(console, MemoryKind::Pci); });
}

void drivemastersave_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { save_memory(console, MemoryKind::Pci); });
}

void drivelocalload_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { load_memory(console, MemoryKind::Local); });
}

void drivelocalsave_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { save_memory(console, MemoryKind::Local); });
}

void driveconfigscan_fnc(const MenuCall& call)
{
    // Needs no parameters, so it skips run_command and leaves the remembered slot and the settings
    // alone.
    with_console(call, [](const Console& console) { enter_command(console, "scan"); });
}

void drivedmaabort_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) { enter_command(console, "dma_abort"); });
}

} // namespace tracova
