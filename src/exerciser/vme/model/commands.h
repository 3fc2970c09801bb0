#pragma once

// The commands of the two VMEbus exercisers and of the stimuli generator.

#include "exerciser/vme/model/records.h"

#include <string_view>
#include <vector>

namespace tracova {

enum class VmeVariant { A, B, Stimuli };

/// Each has one parameter record, which the variants share.
enum class VmeCommand {
    ReadWrite,
    Display,
    Fill,
    Test,
    CycleSequence,
    RmwSequence,
    BlockSequence,
    BlockSequence64,
    Exercise,
    ReadWriteLocal,
};

/// The fields of the command dialog.
enum class VmeField {
    RequestLevel,
    ReleaseMode,
    AddressSize,
    Modifier,
    Alignment,
    Start,
    End,
    Cycle,
    DataSize,
    Pattern,
    Data,
    Generator,
    BlockLength,
    TenureLength,
    Execution,
    RepeatCount,
    Increment,
};

/// One command of one variant.
struct VmeCommandDescriptor {
    VmeVariant variant;
    int slot; ///< Its menu item's data, and the exerciser button's parameter.
    VmeCommand command;
    std::uint8_t code; ///< By which the tracer knows it.
    std::string_view title;
    std::vector<VmeField> fields; ///< Those the dialog shows.
    // The menu items on offer. A field with only one is greyed.
    std::vector<int> cycles = {};
    std::vector<int> data_sizes = {2, 3, 4};
    std::vector<int> executions = {1, 2, 3};
    std::vector<int> address_sizes = {1, 2, 3};

    bool shows(VmeField field) const;
};

/// The stimuli generator's block sequences are this many slots past their items in the submenu.
inline constexpr int kBlockSequenceSlotBase = 5;

/// A slot that the variant does not have gives its first command.
const VmeCommandDescriptor& vme_descriptor(VmeVariant variant, int slot);

/// What a dialog shows until the tracer's record has been read.
VmeCycleParams initial_cycle_params(VmeCommand command);

/// Whether the command's results appear in the memory window.
constexpr bool shows_memory(VmeCommand command)
{
    return command == VmeCommand::ReadWrite || command == VmeCommand::Display ||
           command == VmeCommand::ReadWriteLocal;
}

} // namespace tracova
