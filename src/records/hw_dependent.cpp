/*
 * Decides by name whether the connected tracer offers a signal, from the board tests, the sampling
 * mode and the setup's columns. Names driven by option boards are settled first through a table,
 * then the other special names one group at a time, and a name that no rule mentions is offered.
 * The overload for fields consults these rules only for fields flagged as hardware dependent.
 */
#include "records/hw_dependent.h"

#include "records/tracer_config.h"

#include <algorithm>
#include <array>

namespace tracova {
namespace {

constexpr IndexCode kExtColumn = 10;
constexpr IndexCode kGrantsColumn = 11;
constexpr IndexCode kGrantColumn = 51;

/// The trigger outputs of option boards, and the boards that drive each.
struct BoardSignal {
    std::string_view name;
    PiggybackFlags boards;
};

constexpr std::array kBoardSignals{
    BoardSignal{"Vqzm*", piggy::kVmeBasicMonitor | piggy::kVmeTimingMonitor | piggy::kVmeMonitor},
    BoardSignal{"WQNtrg*", piggy::kVmeTiming200 | piggy::kStimuli | piggy::kVmeTimingMonitor},
    BoardSignal{"QMVtrg*", piggy::kQmexA | piggy::kQmexB},
    BoardSignal{"QMP2trg*", piggy::kQmexA},
    BoardSignal{"P2trg*", piggy::kVmeTracer},
    BoardSignal{"QP2trg*", piggy::kQmexA},
    BoardSignal{"PQZMtrg#", piggy::kAnyPciMonitor},
    BoardSignal{"PWQNtrg#", piggy::kAnyPciTiming},
};

bool is_one_of(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

enum class SharedPins { Unclaimed, Ext, Grant };

// The first matching column in list order wins, so a list with code 11 before code 10 yields
// `Grant`.
SharedPins shared_pins(const IndexList& columns)
{
    for (const IndexNode& column : columns) {
        if (column.code == kExtColumn)
            return SharedPins::Ext;
        if (column.code == kGrantsColumn || column.code == kGrantColumn)
            return SharedPins::Grant;
    }
    return SharedPins::Unclaimed;
}

bool samples_64_bits()
{
    const int id = get_tracerID();
    return isKRNAll() && id != 6 && id != 22 && id != 30;
}

bool triggers_on_bus_state()
{
    // `is_early_pci_board` is also false for hardware of neither family, so the family has to be
    // tested before its result is negated.
    return is_pci_board() || ((isKRN() || isKRNM()) && !is_early_pci_board());
}

} // namespace

bool check_hw_dependent(std::string_view name, const IndexList& columns, SamplingModeFlags mode,
                        SignalUse use)
{
    const bool display = use == SignalUse::Display;
    const bool clock_mode = is_timing_sampling(mode);
    // When this is false, the Ext and the GNT names are both offered, whatever the columns say.
    const bool pins_shared = isKRNAll() && !clock_mode;

    // A name in the table returns here even when its board is absent; otherwise it would reach the
    // last line and be offered.
    if (const auto signal = std::ranges::find(kBoardSignals, name, &BoardSignal::name);
        signal != kBoardSignals.end())
        return isPiggy(signal->boards);
    if (is_one_of(name, {"Ext30", "Ext3", "Ext2", "Ext1", "Ext0"}))
        return !pins_shared || shared_pins(columns) != SharedPins::Grant;
    if (is_one_of(name, {"GNTx#", "GNTd#", "GNTc#", "GNTb#", "GNTa#", "GNT#"})) {
        const SharedPins pins = shared_pins(columns);
        // While no column claims the shared pins, Ext names are offered for both uses but GNT
        // names only for patterns. With `Ext0` and `GNT#` and neither column in the setup, a
        // display gets just `Ext0`.
        return !pins_shared || pins == SharedPins::Grant || (pins == SharedPins::Unclaimed && !display);
    }
    if (is_one_of(name, {"AD[63:32]", "C/BE[7:0]#", "REQ64#", "ACK64#", "_64BIT", "_Muxed", "_SYNC"}))
        return samples_64_bits();
    if (is_one_of(name, {"Burst#", "Burst"}))
        return display || triggers_on_bus_state();
    // Unlike the burst signals, this one also needs clock mode before a pattern may use it.
    if (name == "State")
        return display || (clock_mode && triggers_on_bus_state());
    if (name == "LQMVtrg*")
        return !isZQF();
    if (name == "ExtIn0*")
        return isZQF();
    if (name == "KRNtrg#")
        return !isDQX();
    return !is_one_of(name, {"_Trg2#", "Start#"});
}

bool check_hw_dependent(const FieldDef& field, const IndexList& columns, SamplingModeFlags mode,
                        SignalUse use)
{
    // A clear flag ends the test before the name is looked at.
    return !(field.flags & kFieldHardwareDependent) || check_hw_dependent(field.name, columns, mode, use);
}

bool is_early_pci_board()
{
    return (isKRN() && !isECO('A', 4)) || (isKRNM() && !isECO('A', 1));
}

} // namespace tracova
