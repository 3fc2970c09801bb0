#pragma once

#include "records/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tracova {

// The general commands of the tracer. Like all commands they give `TracerOffLine` and send nothing
// while it is off line, and `MissingReply` for an error report or a reply that is too short. A
// command without a reply succeeds once its packet is queued.

/// Reads the targets' states into `get_status_info`.
Msg ask_tracer_state();

/// What the tracer knows about its own board.
struct EcoData {
    char pcb_revision = 'A';
    std::uint8_t eco_level = 0;
    std::int32_t serial_number = 0;
    std::string firmware_version;
    std::string main_product;
};
Result<EcoData> get_eco();
Msg set_eco(std::uint8_t eco_level, char pcb_revision);

/// The options of state sampling. The last one travels first.
struct StateOptions {
    std::uint8_t stretch_br = 0;  ///< Bus requests last until DTACK* or BERR*.
    std::uint8_t stretch_irq = 0; ///< Interrupt requests last until IACK*.
    std::uint8_t extended = 0;    ///< The time tag has its long range.
};
Result<StateOptions> get_state_options();
Msg set_state_options(const StateOptions& options);

/// The trigger-output option word.
Result<std::uint16_t> get_trig_out_opt();
Msg set_trig_out_opt(std::uint16_t option);

/// The external trigger-input option.
Result<std::uint8_t> get_xtrig_input_opt();
Msg put_xtrig_input_opt(std::uint8_t option);

/// The tracer's real-time clock with its alarm.
using ClockBlock = std::array<std::uint8_t, 14>;
enum class ClockOperation : std::uint8_t { SetTime, SetAlarm, SetAudibleAlarm, ClearAlarm };
Result<ClockBlock> get_clock();
Msg set_clock(const ClockBlock& block, ClockOperation operation);

/// Asks for a report of the sequencer's state.
Msg get_seq_state();

/// What the tracer's front display shows: a text, one of five fixed displays, or its usual one.
enum class FrontDisplay : std::uint8_t {
    Text,
    Identity,
    Supply5V,
    SupplyPlus12V,
    SupplyMinus12V,
    Temperature,
    Normal
};
Msg set_led_display(FrontDisplay mode, std::string_view text = {});

/// Types on the tracer's own console.
Msg put_to_host(std::string_view text);

/// Ends the upload or search that runs on the tracer.
Msg cancel_op();

/// Has the tracer count the transfers between two lines of its trace.
using CountReply = std::array<std::uint8_t, 42>;
Result<CountReply> ExecTrcCountFnc(std::int32_t first_line, std::int32_t last_line);

/// Resets the tracer and connects to it again.
Msg reset_tracer();

/// Clears the tracer's non-volatile memory, which resets it.
Msg clear_nv();

/// Asserts the VMEbus system reset; on a PCI board it resets the exerciser.
Msg assert_sysreset();

} // namespace tracova
