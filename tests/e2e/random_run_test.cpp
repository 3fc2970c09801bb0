/*
 * Plays 1000 random gestures against each of two simulated boards, for which an empty failure text
 * means success. The fixed seed gives both runs the same start.
 */
#include "rig/random_run.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

using namespace std::chrono_literals;

class RandomUser : public testing::TestWithParam<const char*> {};

TEST_P(RandomUser, CausesNoCrashHangOrLeakOnAFailingLine)
{
    const RandomRunResult result = play({.seed = 1, .board = GetParam(), .gestures = 1000, .duration = 60s});
    EXPECT_TRUE(result.failure.empty()) << result.failure;
}

INSTANTIATE_TEST_SUITE_P(, RandomUser, testing::Values("vme-timing-monitor", "pci-timing-monitor"));

} // namespace
} // namespace tracova
