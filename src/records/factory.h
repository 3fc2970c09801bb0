#pragma once

// The shared records by their kind numbers. A record's defaults are its members' own, and what it owns goes
// with it, so code that knows the type it wants simply makes one; this is for code that has only the number.

#include "records/clip_entry.h"
#include "records/console_record.h"
#include "records/display_data.h"
#include "records/grid_state.h"
#include "records/messages.h"
#include "records/sample_buffer.h"
#include "records/search_state.h"
#include "records/stat_window.h"
#include "records/status_field.h"
#include "records/trace_info.h"
#include "records/violation_list.h"
#include "records/window_hub.h"

#include <memory>

namespace tracova {

/// Only the low byte of a number counts.
enum class StrucKind : std::uint8_t {
    UndoRecord = 1,
    WaveGroup,
    ValueName,
    FieldDef,
    EventList,
    IndexList,
    WaveSignal,
    BusRow,
    ListColumn,
    DisplayData,
    SampleBuffer,
    WindowHub,
    TraceInfo,
    SetupRecord,
    ModelRecord,
    ClipEntry,
    EventClipEntry,
    MarkerSet,
    ViolationList,
    EventPosition,
    SearchState = 24,
    StatWindow,
    DisplayOptions,
    GridState,
    ViolationStatus,
    StatusField = 30,
    ReadoutItem,
    ConsoleRecord,
};

/// Owns a record of any kind.
using Struc = std::unique_ptr<void, void (*)(void*)>;

template <typename Record>
std::unique_ptr<Record> create_struc()
{
    return std::make_unique<Record>();
}

/// A record with its defaults, a list with one such entry; null when there is no such kind.
Struc create_struc(StrucKind kind);

/// Releases a record with all it owns, and clears its holder.
Msg free_struc(Struc& holder, StrucKind kind);

/// An independent copy of an event list, an index list, a setup or a search state; of display data, only
/// its list columns. Null for the other kinds.
Struc copy_struc(const void* record, StrucKind kind);

/// Empties display data for the next load.
Msg reset_struc(void* record, StrucKind kind);

} // namespace tracova
