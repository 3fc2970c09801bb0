#pragma once

// The PCI exerciser's command language, as far as the program speaks it.

#include "exerciser/commands/pci_settings.h"

#include <string>
#include <string_view>

namespace tracova {

/// How far the end of a Display lies past its start when the command line gives none.
inline constexpr std::uint64_t kDefaultDisplaySpan = 0xFF;

/// An address as the exerciser reads it. It takes more than eight digits as a 64-bit address.
std::string pci_address_text(std::uint64_t address, PciAddressSize size);

/// A command's line, without the trailing arguments that the exerciser assumes anyway.
std::string drive_build_command(PciSlot slot, const PciCommandParams& params);

std::string drive_target_command(const DriveSlave& target);
std::string drive_opt_command(const PgxrOptions& options);

/// The line that turns the given interrupt lines on. It turns none off.
std::string drive_int_command(PgxrInterrupts lines);

/// Whether a command line opens the target window: "target 1", a base and perhaps a size.
bool opens_target_window(std::string_view line);

} // namespace tracova
