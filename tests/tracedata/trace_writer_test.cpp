/*
 * Saves samples from a live analyzer to a trace file and checks the result. The fixture connects,
 * acquires a trace and loads its samples from 0 on, so that rows of the live window can be
 * compared with rows read back from the file. The target already contains "old", which shows after
 * a failed or cancelled save whether the file was touched.
 */
#include "link/link_fixture.h"
#include "link/trace_upload.h"
#include "shell/dialogs/progress.h"
#include "tracedata/fixture.h"

#include <fmt/format.h>

namespace tracova {
namespace {

class TraceWriter : public LinkTest {
protected:
    void SetUp() override
    {
        // Bound before the first save because saving shows a progress dialog, which one test
        // closes to cancel.
        TRACOVA_BIND(percentdlog_closeproc);
        write_comm_settings({.port = 1});
        ASSERT_TRUE(connect());
        ASSERT_EQ(acquire(ModelId::Vme), Msg::None);
        live = trace_window(ModelId::Vme);
        ASSERT_EQ(load_trace_data(*live, kMaxLoadedSamples, 0), Msg::None);
        total = live->trace->total;
        path = scratch.write("t.trc", "old");
    }

    Msg save(std::uint32_t first, std::uint32_t count)
    {
        // The name is set for each save, so a test can change path first. dump_trace_data takes
        // the count before the first sample.
        live->trace->name = path;
        return dump_trace_data(*live, count, first);
    }

    RunningToolkit toolkit;
    std::unique_ptr<WindowHub> live;
    std::uint32_t total = 0;
    std::string path;
};

TEST_F(TraceWriter, WritesExactlyTheRangeThatTheTraceHas)
{
    // A count of 0xFFFF'FFFF would wrap when added to the start, yet must be cut to the five
    // samples left. A start at total is past the end and moves back to the last sample.
    for (const auto& [first, count, stored_first, stored_count] :
         {std::array<std::uint32_t, 4>{3, 600, 3, 600},
          {10, 2, 10, 2},
          {total - 5, 0xFFFF'FFFF, total - 5, 5},
          {total, 9, total - 1, 1}}) {
        ASSERT_EQ(save(first, count), Msg::None);
        const std::string bytes = *read_file(path);
        // The header size is the seven digits after the 18 characters of the title and a zero
        // byte. Each sample takes 24 bytes, so 600 of them add 14400.
        EXPECT_EQ(bytes.size(), std::stoul(bytes.substr(19, 7)) + stored_count * 24);

        const auto file = windowhub_create();
        file->trace->name = path;
        ASSERT_EQ(load_trace_data(*file, kMaxLoadedSamples, 0), Msg::None);
        EXPECT_EQ(file->trace->setup->events, live->trace->setup->events);
        const auto stored = [&, from = stored_first, size = stored_count](const auto& all) {
            return std::vector(all.begin() + from, all.begin() + from + size);
        };
        EXPECT_EQ(file->data->line_numbers, stored(live->data->line_numbers));
        EXPECT_EQ(file->data->data_lanes[3], stored(live->data->data_lanes[3]));
        EXPECT_EQ(file->data->absolute_times, stored(live->data->absolute_times));
        EXPECT_EQ(file->data->relative_times, stored(live->data->relative_times));
    }
}

TEST_F(TraceWriter, WritesTheHeaderByteForByte)
{
    // Without options the header gets the 100 and -1 ahead of the columns. A column without an
    // attribute is written with 0.
    live->options.reset();
    live->data->list_columns = {{240}, {3, 5}, {255}};
    live->data->wave_rows = {{254}, {255}};
    // The name is read back as one word, so it must be one.
    for (const auto& [name, word] : {std::pair("my own", "my_own"), {"", "none"}}) {
        live->trace->setup->name = name;
        ASSERT_EQ(save(7, 1), Msg::None);

        const std::string body =
            fmt::format("7 1 {} {}\1{} {:d} 0 20000 0 0 0 100 -1 240 0 3 5 255 0 254 0 255 0 ",
                        live->trace->trigger, total, word, live->trace->mantissa);
        // The stated size includes everything before the body: 18 + 1 + 7 + 1 = 27 bytes.
        EXPECT_THAT(*read_file(path), ::testing::StartsWith(fmt::format("Tracova TRACE V1.9{}{:07} {}", '\0',
                                                                        27 + body.size(), body)));
    }
}

TEST_F(TraceWriter, EveryFailureKeepsTheOldFile)
{
    // The samples alone need 14400 bytes, so the largest room tried, 13500, is too small as well.
    for (std::size_t room = 0; room < 600 * 24; room += 1500) {
        const Msg result = (FullDisk(room), save(0, 600));
        EXPECT_EQ(result, Msg::WriteFailed);
    }
    // The posted closure runs while the save handles events and closes its dialog. Cancelling is
    // reported as None, so only the file's content shows that nothing was saved.
    EVNT_Post([] { WND_Dispose(*WND_FrontDialog()); });
    EXPECT_EQ(save(0, 600), Msg::None) << "cancelled before the first sample";

    // A row list without its end code is refused, but an empty one passes: the save after it gets
    // as far as the silent tracer.
    live->data->wave_rows.pop_back();
    EXPECT_EQ(save(0, 600), Msg::WriteFailed);
    live->data->wave_rows.clear();

    EVNT_Post([&] { tracer->faults.silent = true; });
    EXPECT_EQ(save(0, 600), Msg::TracerOffLine);

    // One check at the end covers all the attempts above, as a single success would have replaced
    // the text and left a companion file.
    EXPECT_EQ(read_file(path), "old");
    EXPECT_FALSE(file_exists(scratch.path("t.tsp")));
}

TEST_F(TraceWriter, NeverTakesTheNameOfItsCompanion)
{
    // The ending is recognised in capitals too. A trace saved here would share its name with its
    // own setup file.
    path = scratch.write("t.TSP", "old");
    EXPECT_EQ(save(0, 1), Msg::CannotOpenFile);
    EXPECT_EQ(read_file(path), "old");
}

} // namespace
} // namespace tracova
