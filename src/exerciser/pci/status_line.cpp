/*
 * Builds, fills and removes the console's status line and acts on double clicks in it.
 * create_statusline_drive sets up the fields with double_click as their handler, and
 * update_statusline_drive shows the PCI settings and whether a DMA runs. A double click goes to
 * the menu handler that changes the field's value, or to toggle for the option switches and
 * interrupt lines, which enters a command line without a dialog.
 */
#include "exerciser/pci/status_line.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/pci/console_host.h"
#include "exerciser/pci/console_view.h"
#include "exerciser/pci/console_window.h"
#include "exerciser/pci/memory_menus.h"
#include "exerciser/pci/setting_dialogs.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"

#include <fmt/core.h>

namespace tracova {
namespace {

// The order carries meaning: the switches follow each other from Parity, and everything from LineA
// up counts as an interrupt line.
enum Field { Target = 1, Dma, Latency, Cacheline, Parity, Serr, FastBackToBack, LineA, LineD = LineA + 3 };

constexpr int kWideScreen = 1100;
constexpr int kScreenWithSwitches = 1024;

struct Switch {
    Field field;
    std::string_view text;
    bool PgxrOptions::*value;
};

// Must keep the order of Field, because toggle indexes it by the distance from Parity:
// FastBackToBack is 7 - 5, entry 2.
constexpr Switch kSwitches[] = {{Parity, "Parity Checking", &PgxrOptions::parity_checking},
                                {Serr, "Generate SERR#", &PgxrOptions::generate_serr},
                                {FastBackToBack, "FastBackToBack", &PgxrOptions::fast_back_to_back}};

// Maps LineA to LineD, fields 8 to 11, to bits 0 to 3: field 10 gives 1 << 2, which is 4. A field
// below LineA would make the shift count negative.
PgxrInterrupts line_bit(int field)
{
    return static_cast<PgxrInterrupts>(1 << (field - LineA));
}

void drive_statusline_open(const StatusField&)
{
    drive_fnc();
}

void toggle(const Console& console, int field)
{
    if (field >= LineA) {
        // A line that is already active is left alone, so a double click can raise an interrupt
        // but not withdraw it. The command names the clicked line only.
        if ((console.settings.interrupts & line_bit(field)) == 0)
            enter_command(console, drive_int_command(line_bit(field)));
        return;
    }
    bool& value = console.settings.options.*kSwitches[field - Parity].value;
    // The reference leads into the console's settings, so the command built next carries the
    // flipped switch together with all the other options.
    value = !value;
    enter_command(console, drive_opt_command(console.settings.options));
}

void double_click(const StatusField& clicked)
{
    const int field = clicked.field_id;
    // The item matters to drivecommon_fnc, which finds its dialog by the slot given there.
    const MenuCall call{.window = get_drive_window(), .item = static_cast<int>(PciSlot::Dma)};
    const ConsoleRecord* record = console_of(call.window);
    if (!record || !accepts_commands(*record))
        return;
    if (field == Target)
        driveslave_fnc(call);
    else if (field == Dma)
        (record->dma_running ? drivedmaabort_fnc : drivecommon_fnc)(call);
    else if (field == Latency || field == Cacheline)
        driveoptions_fnc(call);
    else
        with_console(call, [&](const Console& console) { toggle(console, field); });
}

void show_lamp(int field, std::string_view text, bool on)
{
    show_status(kConsoleStatusLine, field, text, on, on ? LedColour::Yellow : LedColour::None, LedMode::Lit);
}

} // namespace

void create_statusline_drive()
{
    const int screen = get_device_caps(DeviceCap::ScreenWidth);
    // Takes the field's width for wide and for narrow screens. Only the target field gets an
    // opening procedure as well.
    const auto add = [&](int field, int wide, int narrow, LedSide led = LedSide::None) {
        init_status_line(kConsoleStatusLine, field, screen >= kWideScreen ? wide : narrow, led,
                         field == Target ? drive_statusline_open : nullptr, double_click);
    };
    add(Target, 31, 28);
    add(Dma, 4, 3, LedSide::Right);
    add(Latency, 18, 16);
    add(Cacheline, 13, 11);
    // Narrower screens go without the switches, leaving the room to the other fields and the
    // interrupt lamps.
    if (screen >= kScreenWithSwitches) {
        add(Parity, 14, 12);
        add(Serr, 16, 14);
        add(FastBackToBack, 16, 14);
    }
    for (int field = LineA; field <= LineD; ++field)
        add(field, 1, 1, LedSide::Right);
}

void update_statusline_drive(const ConsoleRecord& record)
{
    const PciSettings& settings = pci_settings();
    const DriveSlave& target = settings.target;
    show_status(kConsoleStatusLine, Target,
                "PCI Target: " +
                    (target.on ? fmt::format("{:08X} - {:08X}", target.base, target.end) : "(None)"));
    show_lamp(Dma, "DMA", record.dma_running);
    show_status(kConsoleStatusLine, Latency, fmt::format("Latency Timer : {}", settings.options.latency));
    show_status(kConsoleStatusLine, Cacheline,
                fmt::format("Cacheline : {}", settings.options.cacheline_text()));
    for (const Switch& each : kSwitches)
        show_status(kConsoleStatusLine, each.field, each.text, settings.options.*each.value);
    for (int field = LineA; field <= LineD; ++field)
        show_lamp(field, std::string{static_cast<char>('A' + field - LineA)},
                  settings.interrupts & line_bit(field));
}

void remove_statusline_drive()
{
    remove_status_line(kConsoleStatusLine, kWholeLine);
}

} // namespace tracova
