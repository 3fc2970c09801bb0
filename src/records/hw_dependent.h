#pragma once

// Which signals of a model the connected hardware really samples.

#include "records/model_record.h"
#include "records/seq_data.h"

#include <string_view>

namespace tracova {

/// What a signal is wanted for. Early PCI boards can show some that they cannot trigger on.
enum class SignalUse { Pattern, Display };

/// Whether the hardware offers the signal with this name. On PCI the Ext and GNT signals share pins;
/// outside clock mode the setup's `columns` decide between them.
bool check_hw_dependent(std::string_view name, const IndexList& columns, SamplingModeFlags mode,
                        SignalUse use);

/// The same for a field; one without `kFieldHardwareDependent` is always offered.
bool check_hw_dependent(const FieldDef& field, const IndexList& columns, SamplingModeFlags mode,
                        SignalUse use);

/// True for the first PCI tracers, which cannot qualify storage by bus state.
bool is_early_pci_board();

} // namespace tracova
