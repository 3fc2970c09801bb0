#include "platform/system/program_faults.h"
#include "records/result.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(Result, RefusesToBeMadeFromSuccess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Result<int>{Msg::None}, "made from Msg::None");

    // The program goes on with a failure that tells, not with a value that is not there.
    set_strict_faults(false);
    testing::internal::CaptureStderr();
    const Result<int> made(Msg::None);
    testing::internal::GetCapturedStderr();
    set_strict_faults(true);
    EXPECT_FALSE(made);
    EXPECT_EQ(made.error(), Msg::InternalErrorFirst);
}

} // namespace
} // namespace tracova
