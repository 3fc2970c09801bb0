#pragma once

#include "records/trace_info.h"
#include "tracedata/decode/columns.h"

namespace tracova {

/// One field of a window's loaded samples, on its way to the decoder for its name.
struct SignalRequest {
    const TraceInfo& trace;
    const DisplayData& data;
    const FieldDef& field;
    std::span<const std::uint32_t> values;
    bool decode;

    int bit_count() const { return static_cast<int>(field.bits.size()); }
    /// Nothing is known of the time before the first sample of a trace.
    bool starts_trace(std::size_t index) const { return index == 0 && data.first == 0; }
    bool is_old_trace() const { return (trace.setup->options & kOptionOldTrace) != 0; }
};

/// The clocks that a PCI transfer waited, as a time or as a count.
std::optional<ColumnText> pci_wait_decode(const SignalRequest& request);

} // namespace tracova
