#pragma once

// The rules of the VMEbus exerciser's settings dialogs, and how the status line words the settings.

#include "exerciser/vme/model/records.h"

#include <string>

namespace tracova {

/// Switches a window on or off by its size choice and, when it is on, aligns it to that size.
void fit_slave_window(SlaveWindow& window, int size_choice);

/// The same for the memory window, within its address space. In A16 it has no addresses of its own.
void fit_memory_window(VmeSlaveParams& slave, int size_choice);

/// The nearest delay that the DTACK generator can make.
std::uint16_t fit_dtack_delay(std::uint32_t typed);

/// Whether an end of the DTACK window lies in the memory window.
bool slave_windows_overlap(const VmeSlaveParams& slave);

/// An even number from 2 to 28.
std::uint16_t fit_fairness_timeout(std::uint32_t typed);

/// A template's time in nanoseconds, and the nearest time that a template can hold.
std::int64_t template_nanoseconds(std::uint32_t stored);
std::uint32_t template_value(std::int64_t nanoseconds);

std::string dtack_status_text(const VmeSlaveParams& slave);
std::string memory_status_text(const VmeSlaveParams& slave);

} // namespace tracova
