/*
 * Checks that trace files of versions 3 to 9 load into a hub with the right samples, times,
 * columns and setup. versioned_file writes the older layouts by hand, while trace_file_bytes
 * supplies the current one. The tests load windows through load_trace_data and look at hub->data
 * for the rows and at hub->trace for what the header or a companion setup file gave. Damaged and
 * truncated files must give the right message, and a header that cannot be read must leave the hub
 * without model, setup and data.
 */
#include "tracedata/files/setup_file.h"
#include "tracedata/fixture.h"

#include <fmt/format.h>

namespace tracova {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

/// A file of an earlier version, with two samples from number 5 on.
std::string versioned_file(int version, ModelId model, int sampling, const std::vector<int>& rows,
                           const std::string& sample)
{
    // The first sample is 5, with two stored, the trigger at 6 and a total of 9. Up to version 5
    // the clock is written as 30 and later as 30000, and both must read back as 30000. Only
    // version 9 states the header size.
    std::string text = fmt::format("Tracova TRACE V1.{}{}{}5 2 6 9{}name 0 0 {} 0 2 {} {}", version, '\0',
                                   version == 9 ? "0000256 " : "", static_cast<char>(model),
                                   version <= 5 ? 30 : 30000, sampling, version >= 4 ? "50 1 " : "");
    // 10, 26 and 32 are white space or an end mark when they are raw bytes.
    for (const std::vector<int>& list : {std::vector{240, 10, 26, 253, 254, 32, 0, 253, 255}, rows}) {
        // Version 3 stores bare bytes, version 4 a byte and an attribute, and later versions the
        // code as decimal text with an attribute: 240 becomes "240 1 ".
        for (const int code : list) {
            text += version <= 4 ? std::string(1, static_cast<char>(code)) : std::to_string(code);
            text += version >= 4 ? " 1 " : "";
        }
    }
    // Zero bytes fill the header up to 256, the size that version 9 states. The samples start
    // right after it.
    text.resize(256);
    return text + sample + sample;
}

using TraceReader = FileTest;

TEST_F(TraceReader, ReadsEveryVersion)
{
    for (int version = 3; version <= 9; ++version) {
        SCOPED_TRACE(version);
        // The time is stored high byte first, with the top bit as its sign. The three bytes 81 00
        // 01 give 0x010001 = 65537, in units of 1000. The four bytes 83 E8 03 E8 give 0x03E803E8 =
        // 65'537'000 directly, so both forms yield the same time.
        const std::string sample = "1234" + std::string(12, '\0') + "\0\0\0\7"s +
                                   (version <= 5 ? "\x81\x00\x01"s : "\x83\xE8\x03\xE8");
        open("t.trc", versioned_file(version, ModelId::Pci, 0, {254, 0, 12, 13, 236, 241, 253, 255}, sample));
        ASSERT_EQ(load_trace_data(*hub, 100, 0), Msg::None);

        const DisplayData& data = *hub->data;
        const SetupRecord& setup = *hub->trace->setup;
        // Line numbers are relative to the trigger: 5 - 6 = -1 and 6 - 6 = 0.
        EXPECT_THAT(data.line_numbers, ElementsAre(-1, 0));
        EXPECT_THAT(data.data_lanes[0], ElementsAre('4', '4'));
        EXPECT_EQ(data.absolute_times[1], (TimeValue{7, 65'537'000, kTimeNegative}));
        EXPECT_THAT(codes_of(data.list_columns), ElementsAre(240, 10, 26, 253, 254, 32, 0, 253, 255));
        EXPECT_EQ(data.list_columns[1].attribute, version >= 4);
        // Up to version 7 row 12 becomes 14 and row 13 becomes 18. Row 236 is dropped in all
        // versions.
        EXPECT_EQ(codes_of(data.wave_rows), (version <= 7 ? std::vector{254, 0, 14, 18, 241, 253, 255}
                                                          : std::vector{254, 0, 12, 13, 241, 253, 255}));
        EXPECT_EQ(setup.clock_period, 30000);
        EXPECT_EQ(setup.seq.trigger_pos, TriggerPosition::End);
        EXPECT_EQ((setup.options & kOptionOldTrace) != 0, version <= 5);
        // Version 4 also has the 50 in its header, but the scale is taken over only from version 5
        // on.
        EXPECT_EQ(hub->options ? hub->options->scale : 0, version >= 5 ? 50 : 0);
    }
}

TEST_F(TraceReader, MovesTheRowsOfOldTimingBoardFiles)
{
    // In version 8 the first model has 10 moved to 14 and 34 to 40, while the last model has only
    // 34 moved. Version 9 rows stay as they are.
    for (const auto& [model, version, rows] :
         {std::tuple(ModelId::Pci620A, 8, std::vector{254, 7, 14, 40, 255}),
          {ModelId::Pci620A, 9, {254, 7, 10, 34, 255}},
          {ModelId::WqnPci, 8, {254, 7, 10, 40, 255}}}) {
        open("t.trc", versioned_file(version, model, 0, {254, 7, 10, 34, 255}, std::string(15, 'x')));
        ASSERT_EQ(load_trace_data(*hub, 100, 0), Msg::None);
        EXPECT_EQ(codes_of(hub->data->wave_rows), rows);
        EXPECT_EQ(hub->kind, WindowKind::Waveform);
        // The second load meets a hub that already has its setup, and the timing mode must survive
        // that.
        ASSERT_EQ(load_trace_data(*hub, 100, 0), Msg::None);
        EXPECT_EQ(hub->trace->setup->seq.sampling, kSamplingTiming) << "although the header says state";
    }
}

TEST_F(TraceReader, LoadsAWindowOfSamples)
{
    // The file holds samples 100 to 7099 of a trace of 8000. Without a trigger the lines count
    // back from the last sample, 7999, so the first line is -7899.
    TestTrace trace = counting_vme_trace(100, 7000, kNoTrigger);
    trace.total = 8000;
    open("t.trc", trace_file_bytes(trace));
    // A count of 0 loads no samples, but the header is read all the same and fills in the trace's
    // count.
    EXPECT_EQ(load_trace_data(*hub, 0, 0), Msg::NothingToLoad);
    EXPECT_EQ(hub->trace->count, 7000U);

    ASSERT_EQ(load_trace_data(*hub, 7000, 0), Msg::None);
    EXPECT_EQ(hub->kind, WindowKind::List);
    EXPECT_EQ(hub->data->count, kMaxLoadedSamples);
    EXPECT_EQ(hub->data->line_numbers[0], 100 - 7999);
    EXPECT_THAT(hub->data->relative_times, ::testing::Each(TimeValue{0, 250'000}));

    // Only ten samples remain from 7090 on, and a list shows just those. 7100 is the first number
    // past the end; that load fails and leaves the window alone. A waveform is moved back to 7000
    // instead, so that its 100 samples fit.
    ASSERT_EQ(load_trace_data(*hub, 100, 7090), Msg::None);
    EXPECT_EQ(load_trace_data(*hub, 100, 7100), Msg::BeyondTrace);
    EXPECT_EQ(std::pair(hub->data->first, hub->data->count), std::pair(7090U, 10));
    hub->kind = WindowKind::Waveform;
    ASSERT_EQ(load_trace_data(*hub, 100, 7090), Msg::None);
    EXPECT_EQ(std::pair(hub->data->first, hub->data->count), std::pair(7000U, 100));
}

TEST_F(TraceReader, TheFirstSampleOfATraceHasNoRelativeTime)
{
    ASSERT_EQ(load_trace_data(open("t.trc", trace_file_bytes(counting_vme_trace(0, 2, 1))), 2, 0), Msg::None);
    EXPECT_THAT(hub->data->relative_times, ElementsAre(TimeValue{}, TimeValue{0, 250'000}));
}

TEST_F(TraceReader, UsesOnlyACompanionOfItsOwnModel)
{
    // The setup file is found although its name differs in case from the trace "abc". The second
    // round overwrites it with one for another model; it is then ignored and the name in the trace
    // header is used.
    for (const auto& [id, name] : {std::pair(ModelId::Vme, "mine"), {ModelId::Scsi, "none"}}) {
        const auto model = connect_model(id);
        SetupRecord setup = default_setup(*model, 8);
        setup.name = "mine";
        ASSERT_EQ(write_setup_file(scratch.path("ABC.TSP"), setup, *model), Msg::None);

        ASSERT_EQ(load_trace_data(open("abc", trace_file_bytes(counting_vme_trace(0, 2, 1))), 2, 0),
                  Msg::None);
        EXPECT_EQ(hub->trace->setup->name, name);
        EXPECT_EQ(hub->trace->model->id, ModelId::Vme);
    }

    hub->data->list_columns.erase(hub->data->list_columns.begin() + 1);
    const IndexList edited = hub->data->list_columns;
    ASSERT_EQ(load_trace_data(*hub, 2, 0), Msg::None);
    EXPECT_EQ(hub->data->list_columns, edited) << "later loads keep the user's columns";
}

TEST_F(TraceReader, ReportsEveryTruncation)
{
    for (const int version : {3, 4, 9}) {
        const std::string whole = versioned_file(version, ModelId::Dummy, 0, {254, 253, 255}, "ab");
        // The first pair of zero bytes marks the start of the padding, because the single zeros
        // before it are followed by other bytes. A file cut from there on has a complete header
        // and fails only when its samples are read.
        const std::size_t header_size = whole.find("\0\0"s);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            const Msg result = load_trace_data(open("t.trc", whole.substr(0, size)), 100, 0);
            ASSERT_EQ(result, size < header_size ? Msg::NotTraceFile : Msg::BeyondTrace)
                << version << " " << size;
            ASSERT_TRUE(size >= header_size || (!hub->trace->model && !hub->trace->setup && !hub->data));
        }
    }
}

TEST_F(TraceReader, ReportsDamagedHeaders)
{
    // A count of 4294967295 added to the first sample 5 would wrap to 4 in 32 bits, so it must be
    // refused and not summed. A scale of 0 is no error; the default replaces it.
    const std::tuple<std::string, std::string, Msg> changes[]{
        {"V1.9", "V2.0", Msg::TraceFileVersion},
        {"TRACE", "SETUP", Msg::NotTraceFile},
        {"0000256", "0000000", Msg::NotTraceFile},
        {"5 2 ", "5 4294967295 ", Msg::NotTraceFile},
        {"\x03name", "\x1Bname", Msg::BadModel},
        {"240 1", "x40 1", Msg::NotTraceFile},
        {"50 1 ", "00 1 ", Msg::None},
    };
    for (const auto& [from, to, message] : changes) {
        std::string text = versioned_file(9, ModelId::Scsi, 0, {254, 253, 255}, std::string(14, 'x'));
        EXPECT_EQ(load_trace_data(open("t.trc", text.replace(text.find(from), from.size(), to)), 9, 0),
                  message)
            << to;
    }
    // Relies on the zero scale being the last change in the table, since the hub still holds the
    // options from that load.
    EXPECT_EQ(hub->options->scale, kDefaultWaveScale);
    hub->trace->name = scratch.path("gone.trc");
    EXPECT_EQ(load_trace_data(*hub, 9, 0), Msg::CannotOpenFile);
}

} // namespace
} // namespace tracova
