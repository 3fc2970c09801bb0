/*
 * Checks how lists of column and row codes are edited, searched, validated and given attributes.
 * Most editing cases start from a copy of kTwoPanes and compare the whole resulting list, so a
 * code that moves or vanishes elsewhere in the list shows up too.
 */
#include "grid/index_lists.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

IndexList list_of(std::initializer_list<IndexCode> codes)
{
    IndexList list;
    for (const IndexCode code : codes)
        list.push_back({code});
    return list;
}

// The left side is 240, 5 and the spare column 253; 254 separates it from the right side, 7 and
// 253; 255 ends the list. Positions count from 1 within a side.
const IndexList kTwoPanes = list_of({240, 5, 253, 254, 7, 253, 255});

// Fields have codes 0 to 7, the wave group has names 0 to 2, and the address has a position while
// the data has none; the checks of codes below depend on these limits.
ModelRecord small_model()
{
    ModelRecord model;
    model.fields.resize(8);
    model.fields[2].kind = 1;
    model.wave_groups.push_back({.names = {"a", "", "b"}});
    model.address.positions = {0};
    return model;
}

TEST(IndexLists, InsertionStaysBetweenTheLeadingColumnAndTheEndOfItsSide)
{
    // The new columns go before the given position. On the left, 0 and 1 both end up behind the
    // leading 240, and 9 is cut back to the spare column.
    const struct {
        Side side;
        int position;
        IndexList expected;
    } cases[] = {
        {Side::Left, 0, list_of({240, 1, 2, 5, 253, 254, 7, 253, 255})},
        {Side::Left, 1, list_of({240, 1, 2, 5, 253, 254, 7, 253, 255})},
        {Side::Left, 9, list_of({240, 5, 1, 2, 253, 254, 7, 253, 255})},
        {Side::Right, 1, list_of({240, 5, 253, 254, 1, 2, 7, 253, 255})},
        {Side::Right, 9, list_of({240, 5, 253, 254, 7, 1, 2, 253, 255})},
    };
    for (const auto& [side, position, expected] : cases) {
        IndexList list = kTwoPanes;
        // The 255 that ends the inserted list must not be copied along.
        EXPECT_EQ(indexlist_insert(list, side, position, list_of({1, 2, 255})), Msg::None);
        EXPECT_EQ(list, expected) << position;
    }
}

TEST(IndexLists, InsertionIntoAMissingSideFails)
{
    // The list begins with the separator 254, so it has no left side, and the failure must leave
    // it unchanged.
    IndexList rows = list_of({254, 253, 255});
    EXPECT_NE(indexlist_insert(rows, Side::Left, 2, list_of({1})), Msg::None);
    EXPECT_EQ(rows, list_of({254, 253, 255}));
}

TEST(IndexLists, OnlyRealColumnsCanBeCut)
{
    IndexList list = kTwoPanes;
    // Neither the leading 240 nor the spare column of either side may go.
    EXPECT_FALSE(indexlist_cut(list, Side::Left, 1));
    EXPECT_FALSE(indexlist_cut(list, Side::Left, 3));
    EXPECT_FALSE(indexlist_cut(list, Side::Right, 2));
    EXPECT_EQ(indexlist_cut(list, Side::Right, 1), IndexNode{7});
    EXPECT_EQ(list, list_of({240, 5, 253, 254, 253, 255}));
}

TEST(IndexLists, FindTellsTheSpareColumnFromNoColumn)
{
    EXPECT_EQ(indexlist_find(kTwoPanes, Side::Left, 2), 5);
    EXPECT_EQ(indexlist_find(kTwoPanes, Side::Left, 3), kCodePaneEnd);
    EXPECT_EQ(indexlist_find(kTwoPanes, Side::Left, 4), kCodeEnd);
    EXPECT_EQ(indexlist_find(kTwoPanes, Side::Right, 0), kCodeEnd);
    // Counts 240, 5, 253, 7 and 253, but not the separator or the end.
    EXPECT_EQ(qtyindex_get(kTwoPanes), 5);
}

TEST(IndexLists, PatternColumnsDropTimesAndSplitAddressData)
{
    ModelRecord model;
    model.id = ModelId::Pci;
    model.data.positions = {4};
    IndexList list = list_of({240, 243, 245, 253, 254, 8, 244, 253, 255});
    list[2].attribute = kAttributeDecoded;
    // 245 turns into 241 and 242 without its attribute, while 243, 244 and 8 are dropped, which
    // leaves the right side only its spare column.
    EXPECT_EQ(indexlist_copy2setup(list, model), list_of({240, 241, 242, 253, 254, 253, 255}));
}

TEST(IndexLists, ListsFromOutsideAreCheckedForShapeAndCodes)
{
    const ModelRecord model = small_model();
    EXPECT_TRUE(is_usable_column_list(list_of({240, 243, 241, 253, 254, 7, 253, 255}), model));
    // In order: an empty list, a missing end, 240 not in front, a column behind the spare one, a
    // code behind the end, a field past 7, 242 without data positions, and the unaccepted code
    // 250.
    for (const IndexList& bad : {
             IndexList{},
             list_of({240, 5, 253, 254, 7}),
             list_of({5, 240, 253, 254, 253, 255}),
             list_of({240, 253, 5, 254, 253, 255}),
             list_of({240, 253, 254, 253, 255, 5}),
             list_of({240, 8, 253, 254, 253, 255}),
             list_of({240, 242, 253, 254, 253, 255}),
             list_of({240, 250, 253, 254, 253, 255}),
         })
        EXPECT_FALSE(is_usable_column_list(bad, model)) << bad.size();

    EXPECT_TRUE(is_usable_row_list(list_of({254, 0, 2, 241, 253, 255}), model));
    for (const IndexList& bad : {list_of({254, 3, 253, 255}), list_of({254, 243, 253, 255}), kTwoPanes})
        EXPECT_FALSE(is_usable_row_list(bad, model)) << bad.size();
}

TEST(IndexLists, SpecialFieldsBecomeSwitchableOnlyWhenInserted)
{
    ModelRecord model = small_model();
    model.fields[0].flags = kFieldSpecial;
    model.fields[1] = {.flags = kFieldHex, .values = {{"A"}}};
    model.fields[2] = {.flags = kFieldHex | kFieldUndecoded, .values = {{"A"}}};
    model.fields[3].values = {{"A"}};

    IndexList list = list_of({0, 1, 2, 3, 241, 243});
    set_initial_attributes(list, model);
    EXPECT_EQ(list, (IndexList{{0, 1}, {1, 5}, {2, 4}, {3, 0}, {241, 5}, {243, 0}}));
    // Only the special field changes, from 1 to 5; the others keep what the initial call gave
    // them.
    set_inserted_attributes(list, model);
    EXPECT_EQ(list, (IndexList{{0, 5}, {1, 5}, {2, 4}, {3, 0}, {241, 5}, {243, 0}}));
}

} // namespace
} // namespace tracova
