/*
 * Checks that the factory creates, copies, resets and frees records by a kind number, with the
 * owner held in a Struc. A kind that does not fit yields an empty Struc or Msg::BadRecordKind and
 * leaves the record alone.
 */
#include "records/factory.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(Factory, RefusesKindsOutsideItsTable)
{
    // 270 is 256 above 14 and still gives an object that can be freed as a SetupRecord.
    Struc setup = create_struc(static_cast<StrucKind>(256 + 14));
    ASSERT_TRUE(setup);
    for (const int number : {0, 21, 29, 33}) {
        EXPECT_FALSE(create_struc(static_cast<StrucKind>(number)));
        EXPECT_EQ(free_struc(setup, static_cast<StrucKind>(number)), Msg::BadRecordKind);
    }
    EXPECT_EQ(reset_struc(setup.get(), StrucKind::SetupRecord), Msg::BadRecordKind);
    EXPECT_TRUE(setup);
    EXPECT_EQ(free_struc(setup, StrucKind::SetupRecord), Msg::None);
    EXPECT_FALSE(setup);
}

TEST(Factory, ACopiedSetupRefersToItsOwnEvents)
{
    auto source = create_struc<SetupRecord>();
    source->events = eventlist_create(4);
    source->stat.counted[0] = source->events[3].id;
    const Struc owner = copy_struc(source.get(), StrucKind::SetupRecord);
    // With the source gone, the copied id has to resolve in the copy's own events.
    source.reset();

    const auto& copy = *static_cast<SetupRecord*>(owner.get());
    EXPECT_EQ(event_by_id(copy.events, copy.stat.counted[0]), &copy.events[3]);
}

TEST(Factory, DisplayDataKeepsOnlyItsColumnsWhenCopiedOrReset)
{
    DisplayData data{.columns = {ListColumn()}};
    // Without list_columns the copy is refused, even though columns has an entry.
    EXPECT_FALSE(copy_struc(&data, StrucKind::DisplayData));

    data.list_columns = {{kCodeSample}, {kCodeEnd}};
    const Struc copy = copy_struc(&data, StrucKind::DisplayData);
    EXPECT_EQ(reset_struc(&data, StrucKind::DisplayData), Msg::None);
    for (const DisplayData* emptied : {&data, static_cast<DisplayData*>(copy.get())}) {
        EXPECT_EQ(emptied->list_columns.size(), 2U);
        EXPECT_TRUE(emptied->columns.empty());
    }
}

} // namespace
} // namespace tracova
