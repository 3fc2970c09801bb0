#pragma once

// The records that a VMEbus exerciser keeps for the program.

#include "simulator/exerciser/memory.h"
#include "simulator/wire/packet.h"

#include <map>
#include <optional>

namespace tracova::sim {

enum class VmeSpace : std::uint8_t { Local, A32, A24, A16 };

enum class VmeOperation {
    Modify,
    Display,
    Fill,
    Test,
    Cycles,
    ReadModifyWrite,
    Blocks,
    Exercise,
    ModifyLocal
};

enum class VmeMode : std::uint8_t { Run = 1, Trace, Step, Loop };

/// What a command's record asks for.
struct VmeCommand {
    VmeOperation operation = VmeOperation::Modify;
    VmeSpace space = VmeSpace::A32;
    std::uint8_t modifier = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    bool reads = false;
    bool writes = false;
    unsigned bytes = 4;
    std::optional<Pattern> pattern; ///< Without one, `value` is written.
    std::uint64_t value = 0;
    std::uint32_t block_length = 1;
    VmeMode mode = VmeMode::Run;
    std::uint32_t repeat_count = 1; ///< 0 repeats until Escape.
    std::uint32_t increment = 0;    ///< In units.
};

struct VmeWindow {
    bool on = false;
    std::uint32_t base = 0;
    std::uint32_t end = 0;

    bool holds(std::uint32_t address) const { return on && address >= base && address <= end; }
};

/// The records are held as the bytes of their packets.
struct VmeSettings {
    VmeSettings();

    /// Carries out a request that reads or writes a record; false for any other. `replies` gets the answer.
    bool handle(const Packet& request, std::vector<Packet>& replies);

    /// Nothing for a code that no command has.
    std::optional<VmeCommand> command(std::uint8_t code) const;

    VmeWindow dtack_window() const;
    VmeWindow memory_window(VmeSpace space) const;

    /// Withdraws the request on a level from 1 to 7 and gives its vector; nothing when there is none.
    std::optional<std::uint8_t> acknowledge(std::size_t level);

    /// Whether the stimuli generator's trace memory can hold a cycle with the times of the templates.
    bool templates_fit() const;

private:
    std::map<std::uint8_t, Bytes> commands_; ///< By code.
    std::map<std::uint8_t, Bytes> records_;  ///< By packet type.
};

} // namespace tracova::sim
