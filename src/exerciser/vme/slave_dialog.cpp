/*
 * Edits the address windows that the exerciser answers as a slave. The dialog works on a copy of
 * the shared settings, and each validation reads the form into that copy, fits it to the rules and
 * shows it again, so form and record stay in step. Only after Ok does the copy replace the shared
 * record and go to the tracer and the status line.
 */
#include "exerciser/vme/slave_dialog.h"

#include "exerciser/form.h"
#include "exerciser/hex_text.h"
#include "exerciser/vme/model/setting_rules.h"
#include "exerciser/vme/session.h"
#include "exerciser/vme/status_line.h"
#include "shell/messages.h"

namespace tracova {
namespace {

constexpr DialogId kSlaveDialog{2054};
constexpr MenuId kDtackSizeMenu{2064};
constexpr MenuId kMemorySizeMenu{2065};
constexpr MenuId kSpaceMenu{2066};
constexpr MenuId kAccessMenu{2076};

enum Item {
    DtackSize = 3,
    DtackBase = 6,
    DtackEnd = 8,
    Delay = 10,
    MemoryGroup = 12,
    MemorySize = 14,
    MemoryBase = 17,
    MemoryEnd = 19,
    Access = 21,
    Space = 24,
    Ok = 26,
};

// Variant A gets no memory fields: the group is hidden, and validation leaves the memory settings
// as they came.
bool has_memory_window()
{
    return fitted_variant() != VmeVariant::A;
}

// A window that is off may carry another size choice in its record, so `on` decides what the menu
// shows.
int size_shown(const SlaveWindow& window)
{
    return window.on ? window.size_choice : SlaveWindow::kOff;
}

void show_memory_window(Form& form, const VmeSlaveParams& slave)
{
    const SlaveWindow& window = slave.memory;
    // The base is cut to the address space only while the window is on, so one that is off needs
    // all eight digits.
    const int digits = window.on ? address_digits(slave.memory_space) : kDigits32;
    const bool has_addresses = window.on && slave.memory_space != VmeAddressSize::A16;
    form.show_choice(MemorySize, size_shown(window));
    form.show_hex(MemoryBase, digits, window.base);
    show_hex_digits(form, MemoryEnd, digits, window.end);
    // These must follow the numbers above, which they replace: in A16 the window is on but has no
    // addresses of its own.
    if (window.on && !has_addresses) {
        DLG_SetText(form, MemoryBase, "XXXX");
        DLG_SetText(form, MemoryEnd, "XXXX");
    }
    form.show_choice(Access, slave.memory_access);
    form.show_choice(Space, slave.memory_space);
    form.enable_field(MemoryBase, has_addresses);
    form.enable_field(MemoryEnd, has_addresses);
    form.enable_field(Access, window.on);
    form.enable_field(Space, window.on);
}

void show_slave(Form& form, const VmeSlaveParams& slave)
{
    form.show_choice(DtackSize, size_shown(slave.dtack));
    form.show_hex(DtackBase, kDigits32, slave.dtack.base);
    show_hex_digits(form, DtackEnd, kDigits32, slave.dtack.end);
    form.show_decimal(Delay, slave.dtack_delay);
    for (const int field : {DtackBase, DtackEnd, Delay})
        form.enable_field(field, slave.dtack.on);
    show_memory_window(form, slave);
}

/// Reads the dialog into the record, corrects that and shows it again.
bool vgxr_slave_validation(Form& form, VmeSlaveParams& slave)
{
    // The end fields are not read, since the end follows from base and size: 0x50000 with choice 4
    // (256 KB) becomes 0x40000 to 0x7FFFF. An end that was typed is overwritten when the record is
    // shown.
    slave.dtack.base = form.hex32(DtackBase);
    fit_slave_window(slave.dtack, form.choice(DtackSize));
    slave.dtack_delay = fit_dtack_delay(form.decimal(Delay));
    if (has_memory_window()) {
        slave.memory.base = form.hex32(MemoryBase);
        // The space must be set before the fit, which cuts the base to the digits of that space.
        slave.memory_space = form.choice<VmeAddressSize>(Space);
        slave.memory_access = form.choice(Access);
        fit_memory_window(slave, form.choice(MemorySize));
    }
    show_slave(form, slave);
    // Wrong input has been corrected by now, so there is nothing to refuse; the overlap check
    // waits for Ok.
    return true;
}

std::optional<VmeSlaveParams> edit_slave(VmeSlaveParams slave)
{
    Form form(kSlaveDialog);
    DLG_SetVisible(form, MemoryGroup, has_memory_window());
    form.add_choice(DtackSize, kDtackSizeMenu);
    form.add_choice(MemorySize, kMemorySizeMenu);
    form.add_choice(Space, kSpaceMenu);
    form.add_choice(Access, kAccessMenu);
    show_slave(form, slave);
    // Validation reads the form, so the record has to be shown first, or empty fields would
    // overwrite it. This pass then aligns what the tracer gave.
    vgxr_slave_validation(form, slave);

    form.validate = [&](int) { return vgxr_slave_validation(form, slave); };
    // Fits the fields once more, so that the overlap test sees what is now typed. A DTACK window
    // from 0x40000 to 0x4FFFF, for example, collides with memory from 0x40000 to 0x7FFFF, and the
    // dialog stays open.
    form.may_accept = [&] {
        vgxr_slave_validation(form, slave);
        return !show_failure(slave_windows_overlap(slave) ? Msg::WindowsOverlap : Msg::None);
    };
    return form.accepted(Ok) ? std::optional(slave) : std::nullopt;
}

} // namespace

void vgxrslave_fnc(const MenuCall&)
{
    const VgxrExecution execution;
    if (show_failure_on_line(read_vgxr_slave()))
        return;
    // edit_slave takes its argument by value, so a cancelled dialog leaves the shared settings as
    // they were read.
    if (const auto slave = edit_slave(vgxr_slave())) {
        vgxr_slave() = *slave;
        show_failure(put_vgxr_slave(encode_slave_params(*slave)));
        vgxr_status_slaveinfo(*slave);
    }
}

} // namespace tracova
