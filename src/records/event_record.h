#pragma once

// Events: named patterns over the bits of one bus sample, and the lists that hold them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Refers to an event of a list, wherever the event moves. Never stored: files and packets hold positions.
using EventId = std::uint32_t;
inline constexpr EventId kNoEvent = 0;

inline constexpr std::size_t kPlaneBytes = 16;
inline constexpr std::size_t kMaxEventName = 9;

/// The first event of every setup. It matches every sample and can be neither cut nor edited.
inline constexpr std::string_view kAnyThing = "AnyThing";

/// Bits of `EventRecord::flags`.
inline constexpr std::uint16_t kEventStale = 0x2;        ///< Dropped when the event is cleared or shown.
inline constexpr std::uint16_t kEventMayHoldRange = 0x4; ///< The event's model can compare ranges.

/// One bit for each sample bit: bit p is bit p % 8 of byte p / 8.
using Plane = std::array<std::uint8_t, kPlaneBytes>;

/// A bit whose `care` is clear matches anything; otherwise it must equal `value`. Where `range` is set,
/// `value` holds the low bound and `care` the high bound. Any `negate` bit negates its whole field.
struct EventRecord {
    EventId id = kNoEvent;
    std::string name;
    std::uint16_t flags = 0;
    Plane value{};
    Plane care{};
    Plane range{};
    Plane negate{};

    bool operator==(const EventRecord&) const = default;
};

/// Events are numbered from 1 in list order; their ids are unique within the list.
using EventList = std::vector<EventRecord>;

/// A list of unnamed events that match every sample, with the ids 1 to `count`.
EventList eventlist_create(int count);

/// Makes every event of the list match every sample.
void eventlist_clear(std::span<EventRecord> list);

/// A copy of event `number`.
std::optional<EventRecord> eventlist_find(const EventList& list, int number);

/// Takes event `number` out of the list; a leading "AnyThing" stays.
std::optional<EventRecord> eventlist_cut(EventList& list, int number);

/// Inserts copies with new ids so that the first becomes event `number`, or appends them to a shorter list.
/// The copies take the flags of their neighbour.
void eventlist_insert(EventList& list, std::span<const EventRecord> events, int number);

/// Copies name, flags and planes pairwise as far as both lists reach. The targets keep their ids.
void eventlist_copy(std::span<EventRecord> targets, std::span<const EventRecord> sources);

/// Whether an event of the list has exactly this name.
bool eventlist_checkname(std::span<const EventRecord> list, std::string_view name);

/// Whether the name starts with a letter and is no keyword of the sequencer language.
bool eventname_is_legal(std::string_view name);

/// The event with this id, or null.
const EventRecord* event_by_id(const EventList& list, EventId id);

/// The number of the event with this id, or 0: the form that references take in files and packets.
int event_number(const EventList& list, EventId id);

/// The id of event `number`, or `kNoEvent` when the list has no such event.
EventId event_id_at(const EventList& list, int number);

/// Whether the event specifies anything within the first `sample_width` bytes.
bool check_event_for_data(const EventRecord& event, std::size_t sample_width);

} // namespace tracova
