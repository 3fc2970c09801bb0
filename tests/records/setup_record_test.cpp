/*
 * Checks the setup that default_setup builds from a model and an event count: event names,
 * references from the program to its events, and sampling values. For a model with two programs,
 * swap_programs exchanges the active one with the other, and a second swap restores the start.
 */
#include "records/setup_record.h"

#include "records/model_record.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(DefaultSetup, NamesItsEventsSoThatAProgramCanUseThem)
{
    // The third event is the model name without spaces, cut to eight characters, and a 1:
    // futurebus+ ph gives futurebu1.
    const std::pair<const char*, const char*> cases[] = {
        {"VME", "VME1"}, {"SWQN_VME", "SWQN_VME1"}, {"VSB P2", "VSBP21"}, {"futurebus+ ph", "futurebu1"}};
    for (const auto& [model, event] : cases)
        EXPECT_EQ(default_setup({.name = model}, 4).events[2].name, event);
}

TEST(DefaultSetup, EachProgramRefersToItsOwnEvents)
{
    const ModelRecord model{.name = "PCI",
                            .id = ModelId::Pci,
                            .modelflag = kModelTwoPrograms | kModelTwoListSets,
                            .setup_columns = {IndexList{{1}}, IndexList{{2}}}};
    SetupRecord setup = default_setup(model, 4);
    EXPECT_EQ(setup.clock_word, 0x10000U + 30000);

    for (const std::uint8_t program : {kTransferProgram, kClockProgram}) {
        EXPECT_EQ(setup.program_select, program);
        EXPECT_EQ(setup.columns, model.setup_columns[program]);
        EXPECT_EQ(setup.seq.sampling, program);
        EXPECT_EQ(setup.stat.pci_mode, program);
        // AnyThing comes ahead of the four requested events, so counted starts at PCI0 and its
        // fifth entry holds no event.
        ASSERT_EQ(setup.events.size(), 5U);
        EXPECT_EQ(event_by_id(setup.events, setup.seq.slots[0])->name, "AnyThing");
        EXPECT_EQ(event_by_id(setup.events, setup.stat.counted[0])->name, "PCI0");
        EXPECT_EQ(setup.stat.counted[4], kNoEvent);
        swap_programs(setup);
    }
    EXPECT_EQ(setup, default_setup(model, 4));
}

TEST(DefaultSetup, SamplesAsItsModelDoes)
{
    const SetupRecord timing = default_setup({.id = ModelId::Pci620A}, 1);
    EXPECT_EQ(timing.seq.sampling, 0x41);
    EXPECT_EQ(timing.clock_period, 2500);

    const SetupRecord second_board = default_setup({.id = ModelId::QVme}, 8);
    EXPECT_EQ(second_board.seq.speed, 1);
    EXPECT_EQ(second_board.stat.speed, 1);
    EXPECT_EQ(second_board.clock_period, 20000);
    // The word stays at 0x10000 here, while the two-program PCI setup adds 30000 to it.
    EXPECT_EQ(second_board.clock_word, 0x10000U);
    EXPECT_TRUE(second_board.events_other.empty());
}

} // namespace
} // namespace tracova
