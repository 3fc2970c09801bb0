#pragma once

#include "records/result.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tracova {

// The commands of the exercisers. A `get_` that fails leaves its destination as it was; one whose
// reply holds a shorter block fills only the start of it.

/// The slave settings of the VMEbus exerciser, as little-endian fields.
using SlaveBlock = std::array<std::uint8_t, 30>;
Msg get_vgxr_slave(SlaveBlock& block);
Msg put_vgxr_slave(const SlaveBlock& block);

/// The parameters of the exerciser command `code`, as little-endian fields. The last byte is
/// read but never sent.
using DriveBlock = std::array<std::uint8_t, 40>;
Msg get_drive_pars(DriveBlock& block, std::uint8_t code);
Msg put_drive_pars(const DriveBlock& block, std::uint8_t code);

/// How the exerciser requests the bus.
struct FairnessPars {
    std::uint16_t mode = 0;
    std::uint16_t timeout = 0;
};
Msg get_fairness_pars(FairnessPars& pars);
Msg put_fairness_pars(const FairnessPars& pars);

/// The exerciser's system controller. `enabled` is read but never sent.
struct SysCtrlPars {
    std::uint8_t enabled = 0;
    std::uint16_t arbiter = 0;
    std::uint16_t timeout = 0;
};
Msg get_sysctrl_pars(SysCtrlPars& pars);
Msg put_sysctrl_pars(const SysCtrlPars& pars);

/// The interrupt requests of levels 1 to 7.
inline constexpr std::size_t kInterruptLevels = 7;
struct InterruptRequest {
    bool enabled = false;
    std::uint8_t vector = 0;
};
using InterruptRequests = std::array<InterruptRequest, kInterruptLevels>;
Msg get_vgxr_irq(InterruptRequests& requests);
Msg put_vgxr_irq(const InterruptRequests& requests);

/// Acknowledges the interrupts of the levels that are set, level 1 first.
Msg put_vgxr_iack(const std::array<bool, kInterruptLevels>& levels);

/// The stimuli generator's four templates of six values.
using StimuliTemplates = std::array<std::array<std::uint32_t, 6>, 4>;
Msg get_sgxr_templates(StimuliTemplates& templates);
Msg put_sgxr_templates(const StimuliTemplates& templates);

/// Initialises the exerciser.
Msg drive_init();

/// Starts the exerciser command `code`.
Msg drive_run(std::uint8_t code);

/// Reads or writes one place of memory; the answer comes as a packet of its own.
Msg drive_memory_cmd(std::uint8_t code, std::uint32_t address, bool write, std::uint32_t value);

/// Presses a key of the running exerciser command.
Msg send_drive_key(char key);

/// Switches the temperature and voltage reports on or off.
Msg vgxr_tempvolt(bool on);

/// Sends a text to the PCI exerciser; `BadArgument` when it does not fit into a packet.
Msg pgxr_put_cmd(std::string_view text, bool add_carriage_return);

/// Sets the exerciser's bus priority.
Msg send_priority(std::uint8_t priority);

/// Block transfers of the VMEbus exerciser: set up, write, read and ask for the outcome.
Msg vgxr_rw_init(const std::array<std::uint8_t, 7>& block);
Msg vgxr_write(std::uint32_t address, std::span<const std::uint8_t> data);
Result<std::vector<std::uint8_t>> vgxr_read(std::uint32_t address, std::uint16_t count);
Result<std::uint8_t> vgxr_rw_status();

} // namespace tracova
