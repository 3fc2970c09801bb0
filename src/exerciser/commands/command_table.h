#pragma once

#include "exerciser/commands/pci_settings.h"

#include <string_view>
#include <vector>

namespace tracova {

/// The fields of the command dialog.
enum class PciField {
    AddressSize,
    Start,
    Space,
    End,
    Command,
    LocalAddress,
    WriteCommand,
    Cycle,
    DataSize,
    Output,
    Data,
    Count,
};

/// What sets one command's dialog and command line apart.
struct PciCommandDescriptor {
    PciSlot slot;
    std::string_view word;
    std::string_view title;
    std::vector<PciField> fields;    ///< Those the dialog shows.
    std::vector<PciField> arguments; ///< In the order of the command line.
    std::size_t required_arguments;
    // The menu items on offer.
    std::vector<int> spaces = {};
    std::vector<int> commands = {};
    std::vector<int> outputs = {};

    bool shows(PciField field) const;
};

const PciCommandDescriptor& pci_descriptor(PciSlot slot);

/// The command of a menu item or toolbar parameter; Display for a number that has no dialog.
PciSlot pci_slot_of(int number);

} // namespace tracova
