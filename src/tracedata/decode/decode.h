#pragma once

// Columns whose text depends on the bus. Each decoder works on all loaded samples of a window at once,
// and gives nothing when it has no text for that column; the caller then shows it in its own way.

#include "records/display_data.h"
#include "records/window_hub.h"

#include <optional>

namespace tracova {

/// The address, data or address/data column, with dots for the bytes that took no part in the transfer.
std::optional<ColumnText> adda_decode(const WindowHub& hub, IndexCode code, std::uint16_t attribute);

/// A field with `kFieldSpecial` of a VMEbus or PCI state list; `decode` asks for the symbolic form.
std::optional<ColumnText> special_decode(const WindowHub& hub, const FieldDef& field, bool decode);

/// The same for the value of a waveform row at sample `row`. No bus has a text of its own for that yet.
std::optional<std::string> special_rwave_decode(const WindowHub& hub, int row, const FieldDef& field,
                                                std::uint16_t flags);

/// The low `bit_count` bits of a value, most significant first.
std::string bits_text(std::uint32_t value, int bit_count);

} // namespace tracova
