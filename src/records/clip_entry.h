#pragma once

// What the clipboard and the undo records hold: columns, rows and events with the places they came from.

#include "records/event_record.h"
#include "records/index_list.h"

#include <cstdint>
#include <vector>

namespace tracova {

/// A half of a grid window. The rows of a waveform are its right side.
enum class Side { Left, Right };

/// A column or row.
struct ClipEntry {
    IndexCode code = kCodeEnd;
    Side side = Side::Left;
    int position = 1; ///< Its place on its side.
    std::uint16_t attribute = 0;

    bool operator==(const ClipEntry&) const = default;
};

struct EventPosition {
    int row = 0; ///< The event's number in its list.

    bool operator==(const EventPosition&) const = default;
};

struct EventClipEntry {
    EventRecord event;
    EventPosition position;

    bool operator==(const EventClipEntry&) const = default;
};

/// The edit that an undo record holds.
enum class EditKind : std::uint8_t { Cut, Paste, Insert, Clear, None = 255 };

/// A window's last edit.
struct UndoRecord {
    EditKind kind = EditKind::None;
    std::vector<ClipEntry> entries;
    std::vector<EventClipEntry> events;
};

} // namespace tracova
