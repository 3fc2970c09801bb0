/*
 * Edits the exerciser's target window, options and interrupt lines in dialogs and sends the
 * outcome as console commands. An edit function fills a Form from the current settings and returns
 * the new values, or nothing on Cancel. The menu handler then enters the matching command line and
 * stores the values only if that succeeded. Interrupt lines are sent without being stored here,
 * and a reset goes to the link directly instead of through a command line.
 */
#include "exerciser/pci/setting_dialogs.h"

#include "exerciser/commands/command_line.h"
#include "exerciser/commands/command_rules.h"
#include "exerciser/console/feeder.h"
#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "exerciser/pci/console_host.h"
#include "link/commands.h"
#include "shell/dialogs/boxes.h"
#include "shell/messages.h"

namespace tracova {
namespace {

namespace target {
constexpr DialogId kDialog{2077};
constexpr MenuId kSizeMenu{2094};
enum Item { Size = 2, Base = 5, End = 7, Ok };
} // namespace target

namespace options {
constexpr DialogId kDialog{2080};
constexpr MenuId kCachelineMenu{2103};
constexpr MenuId kRetryMenu{2104};
enum Item { Latency = 2, Cacheline = 4, Retry = 7, Parity = 9, Serr, FastBackToBack, Ok };
} // namespace options

namespace interrupts {
constexpr DialogId kDialog{2079};
enum Item { LineA = 1, LineD = 4, Ok };
} // namespace interrupts

void show_target(Form& form, const DriveSlave& window)
{
    using namespace target;
    form.show_choice(Size, window.size_choice);
    form.show_hex(Base, kDigits32, window.base);
    show_hex_digits(form, End, kDigits32, window.end);
    // The addresses can be typed only while the window is on. When it is off, the size choice is
    // what remains to be changed.
    form.enable_field(Base, window.on);
    form.enable_field(End, window.on);
}

/// Reads the dialog, aligns the window to its size and shows it again.
DriveSlave drive_slave_validation(Form& form)
{
    using namespace target;
    // Only the addresses and the size choice are taken from the dialog. Whether the window is on
    // comes back from fit_target_window, not from the settings being edited.
    const DriveSlave window =
        fit_target_window({.base = form.hex32(Base), .end = form.hex32(End)}, form.choice(Size));
    show_target(form, window);
    return window;
}

std::optional<DriveSlave> edit_target(const DriveSlave& current)
{
    using namespace target;
    Form form(kDialog);
    form.add_choice(Size, kSizeMenu);
    show_target(form, current);
    // The fields must have been filled before this, as it reads them back. It makes the dialog
    // open with fitted addresses even if the stored ones were not.
    drive_slave_validation(form);
    // Input is corrected in place and never refused, hence the constant true.
    form.validate = [&](int) {
        drive_slave_validation(form);
        return true;
    };
    // Fits once more on Ok, so the returned window is what the fields hold at that moment.
    return form.accepted(Ok) ? std::optional(drive_slave_validation(form)) : std::nullopt;
}

std::optional<PgxrOptions> edit_options(const PgxrOptions& current)
{
    using namespace options;
    Form form(kDialog);
    form.add_choice(Cacheline, kCachelineMenu);
    form.add_choice(Retry, kRetryMenu);
    form.show_decimal(Latency, current.latency);
    form.show_choice(Cacheline, current.cacheline_choice);
    form.show_choice(Retry, current.retry_choice);
    DLG_SetChecked(form, Parity, current.parity_checking);
    DLG_SetChecked(form, Serr, current.generate_serr);
    DLG_SetChecked(form, FastBackToBack, current.fast_back_to_back);
    DLG_SetFocus(form, Latency);
    form.validate = [&](int) {
        form.show_decimal(Latency, fit_latency(form.decimal(Latency)));
        return true;
    };
    if (!form.accepted(Ok))
        return std::nullopt;
    // The latency is fitted again here, so the result does not depend on the field having been
    // validated before Ok.
    return PgxrOptions{.latency = fit_latency(form.decimal(Latency)),
                       .cacheline_choice = form.choice<std::uint8_t>(Cacheline),
                       .retry_choice = form.choice<std::uint16_t>(Retry),
                       .fast_back_to_back = DLG_IsChecked(form, FastBackToBack),
                       .generate_serr = DLG_IsChecked(form, Serr),
                       .parity_checking = DLG_IsChecked(form, Parity)};
}

// Returns 0 for Cancel as well as for no checked box. The caller treats both alike and sends
// nothing.
PgxrInterrupts choose_interrupts()
{
    using namespace interrupts;
    Form form(kDialog);
    unsigned lines = 0;
    if (form.accepted(Ok)) {
        // Goes from line D down to line A, so that A ends up in bit 0: with A and C checked, the
        // value grows 0, 1, 2, 5.
        for (int box = LineD; box >= LineA; --box)
            lines = lines << 1 | DLG_IsChecked(form, box);
    }
    return static_cast<PgxrInterrupts>(lines);
}

} // namespace

void driveslave_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        const auto window = edit_target(console.settings.target);
        // The settings follow the command: if it could not be entered, they keep describing the
        // window that was set before.
        if (window && enter_command(console, drive_target_command(*window)))
            console.settings.target = *window;
    });
}

void driveoptions_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        const auto chosen = edit_options(console.settings.options);
        if (chosen && enter_command(console, drive_opt_command(*chosen)))
            console.settings.options = *chosen;
    });
}

void driveinterrupts_fnc(const MenuCall& call)
{
    with_console(call, [](const Console& console) {
        if (const PgxrInterrupts lines = choose_interrupts())
            enter_command(console, drive_int_command(lines));
    });
}

void resetexerciser_fnc(const MenuCall&)
{
    const Answer answer = dlog_duobutton(
        "Reset Exerciser",
        "Reset the Exerciser will remove the target window\nand set the option parameters to default. ", "OK",
        "Cancel", BoxIcon::Warning);
    // A failed reset is shown to the user, and the console is then not made to wait for a bus
    // reset.
    if (answer == Answer::First && !show_failure(assert_sysreset()))
        with_console(get_drive_window(), await_bus_reset);
}

} // namespace tracova
