#pragma once

// The rules of the VMEbus command dialog.

#include "exerciser/vme/model/commands.h"

namespace tracova {

/// The one of a record's two address modifiers that its cycles use.
std::uint8_t& active_modifier(const VmeCommandDescriptor& descriptor, VmeCycleParams& params);

/// The mnemonic of an address modifier; empty for one that has none.
std::string_view modifier_name(std::uint8_t modifier);

/// Whether a field that the dialog shows can be changed, given the other fields.
bool vme_field_enabled(const VmeCommandDescriptor& descriptor, const VmeCycleParams& params, VmeField field);

/// Corrects the values after the user has changed or left a field.
void correct_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams& params, VmeField changed);

/// Corrects a record as it came from the tracer, before it is shown.
void prepare_vme_command(const VmeCommandDescriptor& descriptor, VmeCycleParams& params);

/// Whether the command's start or end lies in the exerciser's own memory window, which it cannot reach.
bool hits_own_window(const VmeCommandDescriptor& descriptor, VmeCycleParams params,
                     const VmeSlaveParams& slave);

} // namespace tracova
