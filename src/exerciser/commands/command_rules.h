#pragma once

// The rules of the PCI exerciser's dialogs. None refuses a value: each corrects what does not fit.

#include "exerciser/commands/command_table.h"

namespace tracova {

inline constexpr int kLocalAddressDigits = 6;

/// The hexadecimal digits of the start and end address.
int pci_address_digits(PciSlot slot, const PciCommandParams& params);

/// The hexadecimal digits of the data value.
int pci_data_digits(const PciCommandParams& params);

/// Whether a field that the dialog shows can be changed, given the other fields.
bool pci_field_enabled(PciSlot slot, const PciCommandParams& params, PciField field);

/// Forces the values that other fields dictate, such as single cycles in I/O space.
void constrain_pci_command(PciSlot slot, PciCommandParams& params);

/// Corrects the values after the user has changed or left a field.
void correct_pci_command(PciSlot slot, PciCommandParams& params, PciField changed);

/// The window of the given size choice that holds `target`'s base; off for the choice "none".
DriveSlave fit_target_window(DriveSlave target, int size_choice);

/// The nearest latency at or below the typed one that the timer can hold.
std::uint8_t fit_latency(std::uint32_t typed);

} // namespace tracova
