#pragma once

// The kind of cycle that an event of a VMEbus or PCI state analyzer looks for. It is coded in a few sample
// bits and decides which columns the event has and how wide they are.

#include "records/event_record.h"
#include "records/model_record.h"

#include <optional>

namespace tracova {

enum class Bus64Status {
    Any = 0,
    Address64 = 1,
    Data64 = 2,
    Any64 = 3,
    Address32 = 4, ///< PCI only, as the next two.
    Data32 = 5,
    Plain = 6, ///< An address and its data in one sample.
};

/// Reads the status of a VMEbus event. In a 64-bit data cycle, data bit 32 then follows LWORD*, which carries
/// it.
Bus64Status get_vme64_status(EventRecord& event);
/// Writes the status of a VMEbus event.
void put_vme64_status(EventRecord& event, Bus64Status status);

/// Reads the status of a PCI event.
Bus64Status get_pci64_status(const EventRecord& event);
/// Writes the status of a PCI event.
void put_pci64_status(EventRecord& event, Bus64Status status);

/// Reads the status as the model codes it; `Any` on models without one.
Bus64Status get_bus64_status(EventRecord& event, ModelId model);
/// Writes the status as the model codes it, if it does.
void put_bus64_status(EventRecord& event, ModelId model, Bus64Status status);

/// On the PCI state analyzers, writes the status that the event's bits imply in its full coding.
void normalize_pci64_status(EventRecord& event, ModelId model);

/// The column that stands in for `code` at a status: itself, its 64-bit form, or none.
std::optional<IndexCode> column_at_status(IndexCode code, Bus64Status status);

/// Whether a field of a PCI state analyzer means nothing at a status.
bool is_blank_pci_field(const FieldDef& field, Bus64Status status);

/// The field that holds what `field` shows: the command of a dual address cycle comes second. Null when the
/// model lacks that field.
const FieldDef* shown_pci_field(const ModelRecord& model, const FieldDef& field, Bus64Status status);

/// On the PCI state analyzers, rewrites command, byte enables, address and data for a change of status.
/// With `move`, a pattern follows its bus lines into the other column.
void update_event_from_size(const ModelRecord& model, EventRecord& event, Bus64Status from, Bus64Status to,
                            bool move);

} // namespace tracova
