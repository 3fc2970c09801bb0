/*
 * Checks how the result of an interrupted job is turned into the message for the user. A table
 * gives cut_off_message the kind of work, its result and whether samples from the tracer were
 * already on show, and lists the message expected.
 */
#include "tracer/cut_off.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

struct CutOffCase {
    TracerWork work;
    Msg result;
    bool shown_on_tracer;
    Msg told;
};

TEST(CutOffMessage, TellsAnOutageAndALostTraceAsWorkThatDidNotFinish)
{
    // An outage is reworded for the job whether or not samples were shown. NothingToLoad becomes a
    // lost trace only when they were: Load gives LoadTraceGone with true and stays NothingToLoad
    // with false. Results such as NotFound, MissingReply and None pass through unchanged.
    const CutOffCase cases[] = {
        {TracerWork::Search, Msg::TracerOffLine, true, Msg::SearchCutOffLine},
        {TracerWork::Search, Msg::NothingToLoad, true, Msg::SearchTraceGone},
        {TracerWork::Search, Msg::NotFound, true, Msg::NotFound},
        {TracerWork::Save, Msg::TracerOffLine, false, Msg::SaveCutOffLine},
        {TracerWork::Save, Msg::NothingToLoad, true, Msg::SaveTraceGone},
        {TracerWork::Load, Msg::NothingToLoad, true, Msg::LoadTraceGone},
        // A trace that shrank under a window: the tracer started afresh.
        {TracerWork::Load, Msg::TraceLost, true, Msg::LoadTraceGone},
        {TracerWork::Search, Msg::TraceLost, true, Msg::SearchTraceGone},
        // Before a window shows samples, or from a file, an empty trace is just that.
        {TracerWork::Load, Msg::NothingToLoad, false, Msg::NothingToLoad},
        {TracerWork::Count, Msg::TracerOffLine, true, Msg::CountCutOffLine},
        {TracerWork::Count, Msg::NothingToLoad, true, Msg::CountTraceGone},
        {TracerWork::Count, Msg::MissingReply, true, Msg::MissingReply},
        {TracerWork::Count, Msg::None, true, Msg::None},
        {TracerWork::SelfTest, Msg::TracerOffLine, false, Msg::SelfTestCutOffLine},
        {TracerWork::Extract, Msg::TracerOffLine, true, Msg::ExtractCutOffLine},
        {TracerWork::Extract, Msg::NothingToLoad, true, Msg::ExtractTraceGone},
        {TracerWork::SelfTest, Msg::MissingReply, false, Msg::MissingReply},
    };
    // The expectations are not fatal, so one run reports all wrong rows, each with its work and
    // result as numbers.
    for (const CutOffCase& c : cases)
        EXPECT_EQ(cut_off_message(c.work, c.result, c.shown_on_tracer), c.told)
            << static_cast<int>(c.work) << " " << static_cast<int>(c.result);
}

} // namespace
} // namespace tracova
