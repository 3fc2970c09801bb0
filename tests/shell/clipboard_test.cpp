/*
 * Checks which entries the clipboard hands out, depending on the model and the kind of list they
 * were stored under. Each test first stores entries with Put and then asks for them under other
 * owners or types.
 */
#include "shell/clipboard.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

class Clipboard : public testing::Test {
protected:
    // The clipboard outlives a single test, so it is reset before each one.
    Clipboard() { clipbook_init(); }

    std::vector<ClipEntry> columns_{{.code = 3}};
    std::vector<EventClipEntry> events_{{{.name = "Write"}, {2}}};
};

TEST_F(Clipboard, HandsOutCopiesOnlyWhereTheyFit)
{
    clipbook_access(events_, ClipOperation::Put, ModelId::Vme, ClipType::SetupEvents);
    std::vector<EventClipEntry> got;
    EXPECT_FALSE(clipbook_access(got, ClipOperation::Get, ModelId::Pci, ClipType::SetupEvents));
    EXPECT_FALSE(clipbook_access(got, ClipOperation::Get, ModelId::Vme, ClipType::ListColumns));
    // Setup and search events are interchangeable; list columns are not.
    EXPECT_TRUE(clipbook_access(got, ClipOperation::Get, ModelId::Vme, ClipType::SearchEvents));
    EXPECT_EQ(got, events_);
    // `got` was filled by the call before, and Get does not overwrite or append to a list that has
    // entries.
    EXPECT_FALSE(clipbook_access(got, ClipOperation::Get, ModelId::Vme, ClipType::SetupEvents))
        << "not empty";

    clipbook_access(got, ClipOperation::Clear, ModelId::Vme, ClipType::SetupEvents);
    EXPECT_FALSE(clipbook_has<EventClipEntry>(ModelId::Vme, ClipType::SetupEvents));
}

TEST_F(Clipboard, ColumnsDoNotPassForThoseOfALaterOwnerOrType)
{
    // Columns and events share one owner and type. Storing events under Vme and SetupEvents would
    // relabel older columns, so they survive only where they already fitted.
    const struct {
        ModelId owner;
        ClipType type;
        bool survive;
    } cases[] = {{ModelId::Vme, ClipType::SearchEvents, true},
                 {ModelId::Pci, ClipType::SetupEvents, false},
                 {ModelId::Vme, ClipType::WaveRows, false}};
    for (const auto& [owner, type, survive] : cases) {
        clipbook_access(columns_, ClipOperation::Put, owner, type);
        clipbook_access(events_, ClipOperation::Put, ModelId::Vme, ClipType::SetupEvents);
        EXPECT_EQ(clipbook_has<ClipEntry>(ModelId::Vme, ClipType::SetupEvents), survive);
    }
}

} // namespace
} // namespace tracova
