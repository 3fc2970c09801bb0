#include "simulator/acquisition/upload.h"

#include "link/upload_codec.h"
#include "simulator/bench_top.h"
#include "support/scratch.h"
#include "tracedata/files/file_search.h"

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::uint32_t kDepth = 3000;

BenchTop acquired(bool raw = false)
{
    BenchTop bench("vme", {.depth = kDepth, .raw_uploads = raw});
    bench.program("Count 2000 occurences of (ANYTHING) then\nTrigger at MIDDLE of trace\n}\n");
    bench.run();
    return bench;
}

TEST(Upload, AWindowIsThatPartOfTheWholeTrace)
{
    const std::vector<Sample> whole = acquired().trace();
    for (const bool raw : {false, true}) {
        BenchTop bench = acquired(raw);
        for (const std::uint32_t first : {0u, 1u, 1500u, kDepth - 1}) {
            SampleBuffer buffer{.first = first, .count = 1100};
            ASSERT_EQ(bench.upload(buffer), Msg::None);
            EXPECT_EQ(buffer.samples,
                      std::vector(whole.begin() + first, whole.begin() + std::min(first + 1100, kDepth)));
        }
    }
}

TEST(Upload, AnEmptyWindowStillHasItsHeader)
{
    BenchTop bench = acquired();
    for (SampleBuffer buffer : {SampleBuffer{.count = 0}, SampleBuffer{.first = kDepth, .count = 5}}) {
        bench.info.total = 0;
        EXPECT_EQ(bench.upload(buffer), Msg::NothingToLoad);
        EXPECT_EQ(bench.info.total, kDepth);
        EXPECT_EQ(bench.info.trigger, 1500);
    }
    bench.ask({sim::type::kReset});
    SampleBuffer buffer{.count = 5};
    EXPECT_EQ(bench.upload(buffer), Msg::NothingToLoad);
    EXPECT_EQ(bench.info.total, 0u);
}

TEST(Upload, CancellingEndsTheStreamAfterWholeSamplesOrWithdrawsIt)
{
    for (const bool raw : {false, true}) {
        BenchTop bench = acquired(raw);
        const std::vector<Sample> whole = bench.trace();
        const auto reply = sim::write_upload(bench.tracer->targets[0], {.count = kDepth}, raw);

        std::deque queue(reply.begin(), reply.end());
        EXPECT_FALSE(sim::cut_upload_short(queue));
        EXPECT_TRUE(queue.empty());

        queue.assign(reply.begin() + 1, reply.end());
        EXPECT_TRUE(sim::cut_upload_short(queue));
        StreamReader in(reply.front().packet.data, [&]() -> Result<Bytes> {
            const Bytes data = queue.at(0).packet.data;
            queue.pop_front();
            return data;
        });
        SampleBuffer buffer;
        ASSERT_EQ(decode_upload(in, bench.info, buffer, nullptr), Msg::None);
        add_abs_times(bench.info, buffer);
        EXPECT_TRUE(queue.empty());
        EXPECT_LT(buffer.samples.size(), kDepth / 2);
        EXPECT_EQ(buffer.samples, std::vector(whole.begin(), whole.begin() + buffer.count));
    }
}

/// A load as the trace windows make them: the requested window lies round the search position or begins
/// there.
SearchState random_search(sim::Random& random, const BenchTop& bench, const std::vector<Sample>& trace,
                          bool waveform)
{
    const auto pattern_of = [&](std::size_t number, std::string_view field) {
        EventRecord pattern;
        set_field_value(*find_field(*bench.info.model, field), pattern.care, ~0u);
        for (std::size_t i = 0; i < pattern.value.size(); ++i)
            pattern.value[i] = trace[number][i] & pattern.care[i];
        return pattern;
    };
    SearchState state{.position = random.below(kDepth), .extract_on = !waveform && random.percent(50)};
    state.search_on = !state.extract_on || random.percent(60);
    state.running = state.search_on && random.percent(70);
    state.direction =
        state.extract_on || random.percent(50) ? SearchDirection::Forward : SearchDirection::Backward;
    state.edge_option = static_cast<EdgeOption>(1 + random.below(3));
    state.search_pattern =
        pattern_of(waveform ? state.position : random.below(kDepth), random.percent(50) ? "IRQ7:1*" : "AM");
    if (waveform && random.percent(70))
        state.search_pattern.negate = state.search_pattern.care;
    state.extract_pattern = pattern_of(random.below(kDepth), "Cycle");
    return state;
}

TEST(Upload, SearchAndExtractGiveWhatTheyGiveInAFile)
{
    BenchTop bench = acquired();
    const ModelRecord& model = *bench.info.model;
    const std::vector<Sample> trace = bench.trace();
    ByteWriter contents;
    for (const Sample& sample : trace)
        contents.append(ByteView(sample).first(model.qtybyte));
    const Scratch scratch;
    SampleFile file(open_file(scratch.write("samples", text_of(contents.bytes)), "rb"),
                    {.count = kDepth, .model = bench.info.model});

    sim::Random random;
    for (int i = 0; i < 600 && !HasFailure(); ++i) {
        SCOPED_TRACE(fmt::format("case {}", i));
        const bool waveform = i % 3 == 0;
        SearchState on_file = random_search(random, bench, trace, waveform);
        SearchState on_tracer = on_file;
        const auto first =
            static_cast<std::uint32_t>(std::max<std::int64_t>(on_file.position - (i % 2) * 50, 0));
        SampleBuffer expected{.first = first, .count = 100};
        SampleBuffer uploaded = expected;
        ASSERT_EQ(load_searching({file, model, on_file, waveform}, expected), Msg::None);
        // A miss is told by the position below, which the file's reading must match.
        ignore(bench.upload(uploaded, &on_tracer, waveform));

        if (on_file.search_on) {
            EXPECT_EQ(on_tracer.position, on_file.position);
        }
        if (on_file.running && on_file.position == kNoSearchMatch)
            continue; // the window is loaded again after a miss
        EXPECT_EQ(uploaded.numbers, expected.numbers);
        EXPECT_TRUE(uploaded.samples == expected.samples);
        if (on_file.extract_on) {
            EXPECT_EQ(on_tracer.extract_anchor, on_file.extract_anchor);
            EXPECT_EQ(on_tracer.window_edges, on_file.window_edges);
            EXPECT_EQ(uploaded.previous_time, expected.previous_time);
        }
    }
}

} // namespace
} // namespace tracova
