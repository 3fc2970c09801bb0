/*
 * Checks that new_setup refuses an unknown model number and leaves the window's present setup and
 * model alone.
 */
#include "tracedata/new_setup.h"

#include "tracedata/fixture.h"

namespace tracova {
namespace {

using NewSetup = FileTest;

TEST_F(NewSetup, FailureLeavesTheOldSetup)
{
    hub = windowhub_create();
    ASSERT_EQ(new_setup(*hub, ModelId::Vme), Msg::None);
    // The changed name tells the old setup from a freshly made default one.
    hub->trace->setup->events[1].name = "Mine";
    const SetupRecord before = *hub->trace->setup;

    EXPECT_EQ(new_setup(*hub, static_cast<ModelId>(kModelCount)), Msg::BadModel);
    EXPECT_EQ(hub->trace->setup, before);
    EXPECT_EQ(hub->trace->model->id, ModelId::Vme);
}

} // namespace
} // namespace tracova
