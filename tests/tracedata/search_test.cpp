/*
 * Drives trace loading with a search or an extraction request and checks which window comes back.
 * Most tests store a SearchState in hub->search and call load_trace_data, which reads cursor,
 * pattern and modes from it and writes the hit's row, the window edges and the extract anchor back
 * into it. One test calls load_searching directly to reach its callback. The last test sends the
 * same random requests to a hub on the live analyzer and to a hub on a file with the same samples,
 * and wants equal answers.
 */
#include "link/link_fixture.h"
#include "link/trace_upload.h"
#include "tracedata/files/file_search.h"
#include "tracedata/fixture.h"

#include <random>

namespace tracova {
namespace {

using ::testing::ElementsAre;
using enum SearchDirection;

/// Matches the samples of a counting trace whose number has this value in the bits of the mask.
EventRecord numbers(std::uint16_t value, std::uint16_t mask = 0xFFFF)
{
    // Bytes 4 and 5 hold the number, low byte first: 300 is 0x012C and becomes 0x2C, 0x01. The
    // other bytes stay zero, in the mask too, so they do not take part in the match.
    const auto in_data = [](std::uint16_t word) {
        return Plane{0, 0, 0, 0, static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)};
    };
    return {.value = in_data(value), .care = in_data(mask)};
}

SearchState running(const EventRecord& pattern, std::int64_t position, SearchDirection direction = Forward)
{
    // The position goes in as the sample number of the cursor. After a load the same field holds
    // the row of the hit, counted from 1, or -1 when there is none.
    return {.search_pattern = pattern,
            .position = position,
            .search_on = true,
            .direction = direction,
            .running = true};
}

std::vector<std::int32_t> marked_lines(const DisplayData& data)
{
    // Needs data from a window that has a search column, because the result of find_column is used
    // directly.
    std::vector<std::int32_t> lines;
    for (int i = 0; i < data.count; ++i) {
        if (find_column(data, "search")->values[i])
            lines.push_back(data.line_numbers[i]);
    }
    return lines;
}

/// Samples 100 to 3099, whose line numbers are their sample numbers.
class FileSearchTest : public FileTest {
protected:
    // Asks for one sample from 0 on, below the first stored sample 100, and that is accepted. A
    // constructor cannot hold a fatal assertion, hence EXPECT_EQ.
    FileSearchTest()
    {
        EXPECT_EQ(load_trace_data(open("t.trc", trace_file_bytes(counting_vme_trace(100, 3000, 0))), 1, 0),
                  Msg::None);
    }

    Msg load(const SearchState& state, std::uint32_t first, int count = 10)
    {
        // The hub gets its own copy because the load overwrites fields of the state, while the
        // caller's state keeps its cursor for another load. load_trace_data takes the count before
        // the first sample, the reverse of this helper.
        hub->search = std::make_unique<SearchState>(state);
        return load_trace_data(*hub, count, first);
    }
};

TEST_F(FileSearchTest, PlacesTheWindowAroundTheHit)
{
    struct Case {
        SearchState state;
        std::uint32_t requested;
        std::uint32_t first;
        int row;
        int edges;
    };
    // With running off the window stays where it was requested. The match 208 is row 9 of 200 to
    // 209, but 190 to 199 does not hold it and gives -1.
    SearchState paging = running(numbers(208), 200);
    paging.running = false;
    // The cursor's own sample does not count: a search for 205 from 205 fails and leaves the
    // window at 200. A hit outside the window moves it so that the hit lands in row 5, as 2500
    // does in 2496 to 2505, unless the trace ends too soon: 3099 is row 10 of 3090 to 3099.
    for (const Case& c : {
             Case{running(numbers(2500), 105), 100, 2496, 5, 0},
             Case{running(numbers(202), 201), 200, 200, 3, 0},
             Case{running(numbers(100), 99), 100, 100, 1, kWindowAtTraceStart},
             Case{running(numbers(3099), 105), 100, 3090, 10, kWindowAtTraceEnd},
             Case{running(numbers(205), 205), 200, 200, -1, 0},
             Case{running(numbers(500), 2505, Backward), 2500, 496, 5, 0},
             Case{running(numbers(101), 2505, Backward), 2500, 100, 2, kWindowAtTraceStart},
             Case{running(numbers(3099), 3100, Backward), 3094, 3090, 10, kWindowAtTraceEnd},
             Case{running(numbers(208), 209, Backward), 200, 200, 9, 0},
             Case{running(numbers(300), 205, Backward), 200, 200, -1, 0},
             Case{paging, 200, 200, 9, 0},
             Case{paging, 190, 190, -1, 0},
         }) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(load(c.state, c.requested), Msg::None);
        EXPECT_EQ(hub->data->first, c.first);
        EXPECT_EQ(hub->data->count, 10);
        EXPECT_EQ(hub->search->position, c.row);
        EXPECT_EQ(hub->search->window_edges, c.edges);
        // Holds for the first row even though the sample before it lies outside the window or, for
        // a window at 100, is not stored in the file.
        EXPECT_EQ(hub->data->relative_times[0], (TimeValue{0, 250'000}));
        if (c.row > 0) {
            EXPECT_THAT(marked_lines(*hub->data), ElementsAre(c.first + c.row - 1));
        }
    }
}

TEST_F(FileSearchTest, ExtractsAndSlidesTowardsAHit)
{
    // The mask keeps the low byte, so the multiples of 256 match. From 600 on these are 768, 1024
    // and 1280. The anchor is the match before the first row, 512, and the first relative time is
    // measured from there: 768 - 512 = 256 samples.
    SearchState state{.extract_pattern = numbers(0, 0xFF), .extract_on = true};
    ASSERT_EQ(load(state, 600, 3), Msg::None);
    EXPECT_THAT(hub->data->line_numbers, ElementsAre(768, 1024, 1280));
    EXPECT_EQ(hub->search->extract_anchor, 512);
    EXPECT_THAT(hub->data->relative_times, ::testing::Each(TimeValue{0, 256 * 250'000}));

    ASSERT_EQ(load(state, 3080), Msg::None) << "falls back on the last match";
    EXPECT_THAT(hub->data->line_numbers, ElementsAre(3072));
    EXPECT_EQ(hub->search->window_edges, kWindowAtTraceEnd);

    // The search runs among the extracted samples. The four rows slide until 2048 is the third
    // one, and further matches on both sides leave the edges at 0.
    state = running(numbers(2048), 100);
    state.extract_pattern = numbers(0, 0xFF);
    state.extract_on = true;
    ASSERT_EQ(load(state, 100, 4), Msg::None);
    EXPECT_THAT(hub->data->line_numbers, ElementsAre(1536, 1792, 2048, 2304));
    EXPECT_THAT(marked_lines(*hub->data), ElementsAre(2048));
    EXPECT_EQ(hub->search->position, 3);
    EXPECT_EQ(hub->search->extract_anchor, 1280);
    EXPECT_EQ(hub->search->window_edges, 0);
    EXPECT_EQ(hub->data->relative_times[0], (TimeValue{0, 256 * 250'000}));

    // Must follow the load of four rows above, since the count of 4 checked next is what that load
    // left behind.
    EXPECT_EQ(load({.extract_pattern = numbers(9999), .extract_on = true}, 600), Msg::NothingExtracted);
    EXPECT_EQ(hub->data->count, 4) << "the window keeps its samples";
    EXPECT_EQ(load({.extract_on = true}, 600), Msg::None);
    EXPECT_FALSE(hub->search->extract_on) << "an empty pattern switches its mode off";
}

TEST_F(FileSearchTest, FindsEdgesOfTheWantedKind)
{
    hub->kind = WindowKind::Waveform;
    // Bit 4 of the number is high from 1008 to 1023. Read backwards, a hit is the sample before its edge.
    for (const auto& [option, direction, hit] : {std::tuple(EdgeOption::Any, Forward, 1024),
                                                 {EdgeOption::Falling, Forward, 1024},
                                                 {EdgeOption::Rising, Forward, 1040},
                                                 {EdgeOption::Rising, Backward, 1007},
                                                 {EdgeOption::Falling, Backward, 991}}) {
        // From 1010 the next falling edge is at 1024 and the next rising one at 1040. Backwards,
        // the rising edge at 1008 gives 1007 and the falling edge at 992 gives 991.
        SearchState state = running(numbers(0x10, 0x10), 1010, direction);
        state.search_pattern.negate = state.search_pattern.care;
        state.edge_option = option;
        ASSERT_EQ(load(state, 1005), Msg::None);
        EXPECT_EQ(hub->data->first + hub->search->position - 1, hit);
    }
}

TEST_F(FileSearchTest, StopsWithinAThousandSamplesOfCancelOrOfTheFilesEnd)
{
    const std::string bytes = contents("t.trc");
    const TraceHeader header = *parse_trace_header(bytes, connect_model);
    SampleFile file(open_file(hub->trace->name, "rb"), header);
    SearchState state = running(numbers(1500), 100);
    SampleBuffer buffer{.first = 100, .count = 10};
    // The match lies 1400 samples past the cursor, so the scan asks the callback before reaching
    // it, and the answer false ends the load. The cursor must stay at 100.
    EXPECT_EQ(load_searching({file, *header.model, state, false, [] { return false; }}, buffer),
              Msg::Cancelled);
    EXPECT_EQ(state.position, 100);

    // One byte less leaves the last sample incomplete while the header still counts it. No sample
    // is numbered 9999, so the scan runs into the cut.
    scratch.write("t.trc", bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(load(running(numbers(9999), 100), 100), Msg::BeyondTrace);
}

using SearchContract = LinkTest;

TEST_F(SearchContract, FilesAndTheAnalyzerAgree)
{
    plug_in("vme");
    ASSERT_TRUE(connect());
    ASSERT_EQ(acquire(ModelId::Vme), Msg::None);
    const auto live = trace_window(ModelId::Vme);
    // These samples become the file's content below, so both hubs search the same trace.
    SampleBuffer all{.count = kMaxLoadedSamples};
    ASSERT_EQ(load_tracerdata(*live, all), Msg::None);
    const auto file = windowhub_create();
    file->trace->name =
        scratch.write("t.trc", trace_file_bytes({.trigger = live->trace->trigger, .samples = all.samples}));
    ASSERT_EQ(load_trace_data(*file, 1, 0), Msg::None);

    // The fixed seed repeats the same rounds in each run, so the round number in a failure message
    // is enough to reproduce it.
    std::mt19937 random(1);
    const auto any_sample = [&] { return static_cast<std::uint32_t>(random() % all.samples.size()); };
    const auto any_pattern = [&](std::uint32_t sample) {
        EventRecord pattern;
        const std::size_t byte = 4 + random() % 5;
        // Setting the lowest bit keeps the mask from being empty: 0x3A becomes 0x3B. The value is
        // copied from a real sample, so the pattern matches at least that one and an extraction
        // finds something.
        pattern.care[byte] = static_cast<std::uint8_t>(random() | 1);
        pattern.negate[byte] = pattern.care[byte] & 1;
        pattern.value[byte] = all.samples[sample][byte] & pattern.care[byte];
        return pattern;
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Rounds cycle through a waveform search, a list with extraction and a plain list search.
        const WindowKind kind = round % 3 == 0 ? WindowKind::Waveform : WindowKind::List;
        const std::uint32_t cursor = any_sample();
        const bool extract = round % 3 == 1;
        SearchState state = running(any_pattern(kind == WindowKind::List ? any_sample() : cursor), cursor);
        state.running = random() % 4 != 0 || kind == WindowKind::Waveform;
        // Backward is drawn only for a running search without extraction.
        state.direction = !extract && state.running && random() % 2 ? Backward : Forward;
        state.edge_option = static_cast<EdgeOption>(1 + random() % 3);
        state.extract_on = extract;
        state.extract_pattern = any_pattern(any_sample());

        // Only a file moves a waveform back from the end of the trace.
        const std::uint32_t first = extract ? cursor : std::clamp(cursor, 10U, live->trace->total - 10) - 10;
        // Without extraction, first keeps 20 rows inside the trace: cursor 5 gives 0, cursor 500
        // gives 490 and the last sample gives total - 20. Each hub needs its own state, as the
        // load writes its answer there.
        for (WindowHub* hub : {live.get(), file.get()}) {
            hub->kind = kind;
            hub->search = std::make_unique<SearchState>(state);
            ASSERT_EQ(load_trace_data(*hub, 20, first), Msg::None);
        }
        ASSERT_EQ(live->data->line_numbers, file->data->line_numbers);
        ASSERT_EQ(live->data->absolute_times, file->data->absolute_times);
        ASSERT_EQ(live->search->position, file->search->position);
        if (kind == WindowKind::List) {
            ASSERT_EQ(marked_lines(*live->data), marked_lines(*file->data));
        }
        if (extract) {
            ASSERT_EQ(live->search->extract_anchor, file->search->extract_anchor);
            ASSERT_EQ(live->search->window_edges, file->search->window_edges);
            ASSERT_EQ(live->data->relative_times, file->data->relative_times);
        }
    }
}

} // namespace
} // namespace tracova
