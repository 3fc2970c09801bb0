/*
 * Checks the text dump of a loaded 300-line trace, both the lines written and the failures. Each
 * test starts with a file named dump.tra that holds "old", which shows whether a dump replaced it.
 */
#include "app/printing/text_dump.h"
#include "platform/system/text.h"
#include "tracedata/fixture.h"

namespace tracova {
namespace {

class TextDump : public FileTest {
protected:
    void SetUp() override
    {
        open("t.trc", trace_file_bytes(counting_vme_trace(0, 300, 100)));
        ASSERT_EQ(load_trace_data(*hub, 100, 0), Msg::None);
        scratch.write("dump.tra", "old");
    }

    // The text ends with a line break, so split leaves an empty last piece that is not counted.
    std::size_t lines(std::string_view name) const { return split(contents(name), '\n').size() - 1; }

    const std::string dump_ = scratch.path("dump.tra");
};

TEST_F(TextDump, EndsWithTheTraceWhenTheRangeRunsPastIt)
{
    EXPECT_EQ(ascii_dump(*hub, dump_, {250, 400}), Msg::None);
    EXPECT_EQ(lines("dump.tra"), 1 + 50U);
}

TEST_F(TextDump, ReportsEveryFailureAndKeepsTheOldFile)
{
    EXPECT_EQ(ascii_dump(*hub, scratch.path("gone/dump.tra"), {0, 300}), Msg::CannotOpenFile);
    {
        // The block limits the full disk to this one dump, so the later cases fail for their own
        // reasons.
        const FullDisk full(1000);
        EXPECT_EQ(ascii_dump(*hub, dump_, {0, 300}), Msg::CannotOpenFile);
    }
    EXPECT_EQ(ascii_dump(*hub, dump_, {400, 500}), Msg::BeyondTrace);
    // The trace is already loaded, so this failure shows that the dump reads the file again.
    scratch.write("t.trc", "no longer a trace");
    EXPECT_EQ(ascii_dump(*hub, dump_, {0, 300}), Msg::NotTraceFile);
    EXPECT_EQ(contents("dump.tra"), "old");
}

} // namespace
} // namespace tracova
