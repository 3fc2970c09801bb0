/*
 * Keeps lists of events that are addressed in two ways: by number, the 1-based place in the list,
 * and by id, which stays with an event while its neighbours come and go. Lookups by number go
 * through one range check and report a miss as an empty result or `kNoEvent`. Insertion hands out
 * fresh ids and pairwise copying preserves the targets' ids, so a reference held by id still leads
 * to its event.
 */
#include "records/event_record.h"

#include "platform/system/text.h"

#include <algorithm>

namespace tracova {
namespace {

bool has_event(const EventList& list, int number)
{
    return number >= 1 && number <= std::ssize(list);
}

} // namespace

EventList eventlist_create(int count)
{
    EventList list;
    for (int number = 1; number <= count; ++number)
        list.push_back({.id = static_cast<EventId>(number)});
    return list;
}

void eventlist_clear(std::span<EventRecord> list)
{
    for (EventRecord& event : list) {
        // Id, name and the other flags survive, among them `kEventMayHoldRange`. With `care` all
        // zero, no bit is compared any more.
        event.flags &= ~kEventStale;
        event.value = event.care = event.range = event.negate = {};
    }
}

std::optional<EventRecord> eventlist_find(const EventList& list, int number)
{
    if (!has_event(list, number))
        return std::nullopt;
    return list[number - 1];
}

std::optional<EventRecord> eventlist_cut(EventList& list, int number)
{
    auto event = eventlist_find(list, number);
    // Only the first place is protected; an event of that name further down can be cut.
    if (!event || (number == 1 && event->name == kAnyThing))
        return std::nullopt;
    list.erase(list.begin() + (number - 1));
    return event;
}

void eventlist_insert(EventList& list, std::span<const EventRecord> events, int number)
{
    // In a list of 3, number 2 gives index 1, number 9 gives 3, which appends, and 0 gives 0.
    const int index = std::clamp(number - 1, 0, static_cast<int>(list.size()));
    EventId last_id = list.empty() ? kNoEvent : std::ranges::max(list, {}, &EventRecord::id).id;
    // Copied first because `events` may view `list` itself, whose storage the insertion can move.
    EventList copies(events.begin(), events.end());
    for (EventRecord& copy : copies) {
        copy.id = ++last_id;
        // The neighbour is the event before the gap, or the first event when inserting at the
        // front. In an empty list the copies keep their own flags.
        if (!list.empty())
            copy.flags = list[std::max(index - 1, 0)].flags;
    }
    list.insert(list.begin() + index, copies.begin(), copies.end());
}

void eventlist_copy(std::span<EventRecord> targets, std::span<const EventRecord> sources)
{
    for (std::size_t i = 0; i < std::min(targets.size(), sources.size()); ++i) {
        const EventId id = targets[i].id;
        targets[i] = sources[i];
        targets[i].id = id;
    }
}

bool eventlist_checkname(std::span<const EventRecord> list, std::string_view name)
{
    return std::ranges::find(list, name, &EventRecord::name) != list.end();
}

bool eventname_is_legal(std::string_view name)
{
    const std::string word = to_upper(name.substr(0, kMaxEventName));
    if (word.empty() || word[0] < 'A' || word[0] > 'Z')
        return false;
    return word != "ANYTHING" && word != "ALL" && word != "NOTHING";
}

const EventRecord* event_by_id(const EventList& list, EventId id)
{
    const auto event = std::ranges::find(list, id, &EventRecord::id);
    // The test for `kNoEvent` matters because a default-made record carries that id and would
    // otherwise be found.
    return id == kNoEvent || event == list.end() ? nullptr : &*event;
}

int event_number(const EventList& list, EventId id)
{
    const EventRecord* event = event_by_id(list, id);
    return event ? static_cast<int>(event - list.data()) + 1 : 0;
}

EventId event_id_at(const EventList& list, int number)
{
    return has_event(list, number) ? list[number - 1].id : kNoEvent;
}

bool check_event_for_data(const EventRecord& event, std::size_t sample_width)
{
    for (std::size_t i = 0; i < std::min(sample_width, kPlaneBytes); ++i) {
        if (event.value[i] | event.care[i] | event.range[i] | event.negate[i])
            return true;
    }
    return false;
}

} // namespace tracova
