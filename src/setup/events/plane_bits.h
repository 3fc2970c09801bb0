#pragma once

// Single bits of an event. A model may name sample bits beyond the planes: they read as don't care.

#include "records/event_record.h"

namespace tracova {

/// What the four planes hold for one sample bit.
struct EventBit {
    bool value = false;
    bool care = false;
    bool range = false;
    bool negate = false;
};

/// A bit that must have this level.
constexpr EventBit specified_bit(bool level)
{
    return {.value = level, .care = true};
}

/// Reads sample bit `number` of all four planes.
EventBit get_event_bit(const EventRecord& event, int number);

/// Writes sample bit `number` of all four planes.
void put_event_bit(EventRecord& event, int number, EventBit bit);

} // namespace tracova
