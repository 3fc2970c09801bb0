/*
 * Checks how event lists are cut, extended, overwritten and searched, and which event names are
 * allowed. Lists are built by named and read back by names_of, so a test can compare plain names
 * in order. Event numbers count from 1, while the index operator counts from 0.
 */
#include "records/event_record.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;

EventList named(std::initializer_list<const char*> names)
{
    EventList list = eventlist_create(static_cast<int>(names.size()));
    for (std::size_t i = 0; const char* name : names)
        list[i++].name = name;
    return list;
}

std::vector<std::string> names_of(const EventList& list)
{
    std::vector<std::string> names;
    for (const EventRecord& event : list)
        names.push_back(event.name);
    return names;
}

TEST(EventList, CutSparesALeadingAnyThingAndIgnoresNumbersOutsideTheList)
{
    EventList list = named({"AnyThing", "A", "B"});
    // Number 1 is the leading AnyThing, which stays; 0 and 4 lie outside a list of three.
    for (const int number : {0, 1, 4})
        EXPECT_FALSE(eventlist_cut(list, number)) << number;
    EXPECT_EQ(eventlist_cut(list, 2)->name, "A");
    EXPECT_THAT(names_of(list), ElementsAre("AnyThing", "B"));

    EventList patterns = named({"Search", "Extract"});
    EXPECT_EQ(eventlist_cut(patterns, 1)->name, "Search");
}

TEST(EventList, InsertedCopiesGetNewIdsAndTheirNeighboursFlags)
{
    EventList list = named({"AnyThing", "A"});
    list[0].flags = kEventMayHoldRange;
    const EventId a = list[1].id;

    // B and C go in before A as numbers 2 and 3, and C ends up with the flag of AnyThing. 99 is
    // past the end, so D is appended.
    eventlist_insert(list, named({"B", "C"}), 2);
    eventlist_insert(list, named({"D"}), 99);

    EXPECT_THAT(names_of(list), ElementsAre("AnyThing", "B", "C", "A", "D"));
    EXPECT_EQ(list[2].flags, kEventMayHoldRange);
    EXPECT_EQ(list[4].flags, 0);
    EXPECT_EQ(event_by_id(list, a)->name, "A");
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(event_number(list, event_id_at(list, number)), number);
}

TEST(EventList, CopyKeepsReferencesAndStopsAtTheShorterList)
{
    EventList list = named({"A", "B"});
    const EventList sources{{.id = 7, .name = "New", .care = {0xF0}}};
    // The one source overwrites the name and data of the first event, but its id 7 does not
    // replace id 1, so references by id still hold.
    eventlist_copy(list, sources);
    EXPECT_THAT(names_of(list), ElementsAre("New", "B"));
    EXPECT_EQ(list[0].id, 1U);
    EXPECT_TRUE(check_event_for_data(list[0], 1));
}

TEST(EventName, StartsWithALetterAndIsNoKeyword)
{
    for (const char* name : {"Anything1", "ANY", "a_b", "ALL1"})
        EXPECT_TRUE(eventname_is_legal(name)) << name;
    for (const char* name : {"", "anything", "All", "Nothing", "1st", "_x", "\xC4h"})
        EXPECT_FALSE(eventname_is_legal(name)) << name;
    // Names that differ only in case clash, so READ is refused beside Read.
    EXPECT_FALSE(eventlist_checkname(named({"Read"}), "READ"));
}

} // namespace
} // namespace tracova
