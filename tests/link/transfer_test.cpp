#include "link_fixture.h"

#include "link/commands.h"
#include "link/setup_codec.h"
#include "link/setup_transfer.h"
#include "link/targets.h"
#include "link/trace_upload.h"
#include "link/upload_codec.h"
#include "records/sample_time.h"

#include <zlib.h>

namespace tracova {
namespace {

using testing::ElementsAre;
using Command = TracerCommand;

class Transfer : public LinkTest {
protected:
    /// Whether the buffer holds, in the lanes that travel, the samples of the tracer's memory.
    bool holds_tracers_samples(ModelId model, const SampleBuffer& buffer, std::uint32_t first, int count)
    {
        const sim::Target& target = *sim::find_target(*tracer, model);
        const std::size_t lanes = target.model->qtybyte - target.model->abstime.size();
        const auto same = [&](const auto& a, const auto& b) {
            return std::equal(a.begin(), a.begin() + lanes, b.begin());
        };
        return buffer.first == first && buffer.count == count &&
               std::ranges::equal(buffer.samples, std::span(target.trace->samples).subspan(first, count),
                                  same);
    }

    /// Connects, sends the setup, runs and uploads, and tells whether all of that has succeeded.
    bool whole_session(SampleBuffer& buffer)
    {
        buffer = {.first = 10, .count = 200};
        return connect() && acquire(ModelId::Vme) == Msg::None &&
               load_tracerdata(*trace_window(ModelId::Vme), buffer) == Msg::None;
    }
};

// Setups

TEST_F(Transfer, AStoredSetupComesBackAsItWasSent)
{
    for (const auto& [board, model] :
         {std::pair{"vme", ModelId::Vme}, {"vme-p2", ModelId::Vsb}, {"pci", ModelId::Pci752}}) {
        SCOPED_TRACE(board);
        plug_in(board);
        ASSERT_TRUE(connect());
        ASSERT_EQ(switch_target(model), Msg::None);
        WindowHub& window = *current_setups[model];
        SetupRecord& setup = *window.trace->setup;
        if (model == ModelId::Pci752)
            swap_programs(setup);
        setup.name = "Mine";
        setup.events[2].value[1] = setup.events[2].care[1] = 0x5A;
        setup.seq.trigger_pos = TriggerPosition::ThreeQuarters;
        setup.seq.counts[3] = 70'000;
        setup.stat.counted[7] = setup.events[2].id;
        const int slot = static_cast<int>(model_info(model).setup_names.size());
        ASSERT_EQ(put_setup(window, 0), Msg::None);
        EXPECT_EQ(model_info(model).setup_names.back(), "Mine");

        const auto fetched = windowhub_create();
        fetched->trace->setup = default_setup(*window.trace->model, 4);
        ASSERT_EQ(get_setup(*fetched, slot), Msg::None);
        setup.tracer_slot = slot;
        EXPECT_TRUE(*fetched->trace->setup == setup);

        ASSERT_EQ(del_setup(slot), Msg::None);
        EXPECT_EQ(del_setup(slot), Msg::SlotOutOfRange);
        EXPECT_EQ(get_setup(*fetched, slot), Msg::MissingReply);
        EXPECT_EQ(fetched->trace->setup->name, "Mine");
    }
}

TEST_F(Transfer, ASetupGoesOnlyToItsOwnTargetAndIntoAFreeSlot)
{
    plug_in("vme-p2");
    ASSERT_TRUE(connect());
    ASSERT_EQ(switch_target(ModelId::Vme), Msg::None);
    EXPECT_EQ(put_setup(*current_setups[ModelId::Vsb], kRunSetupSlot), Msg::BadModel);
    model_info(ModelId::Vme).setup_names.resize(kMaxStoredSetups);
    EXPECT_EQ(put_setup(*current_setups[ModelId::Vme], 0), Msg::SlotOutOfRange);
}

TEST_F(Transfer, ASetupStaysModifiedUntilTheTracerHasAllOfIt)
{
    for (const bool cut : {false, true}) {
        plug_in("vme");
        ASSERT_TRUE(connect());
        SetupRecord& setup = *current_setups[ModelId::Vme]->trace->setup;
        setup.modified = true;
        tracer->faults.intercept = [cut](sim::Tracer& self, const sim::Packet& request) {
            if (cut && Command{request.type} == Command::RunSetup)
                self.faults.silent_after = 1;
            return false;
        };
        EXPECT_EQ(run(ModelId::Vme), cut ? Msg::TracerOffLine : Msg::None);
        EXPECT_EQ(setup.modified, cut);
    }
}

TEST_F(Transfer, TheFirstOfTheSharedInputColumnsSetsAnOption)
{
    plug_in("pci");
    ASSERT_TRUE(connect());
    WindowHub& window = *current_setups[ModelId::Pci752];
    for (const auto& [columns, set] : {std::pair{IndexList{{3}, {51}, {10}}, true},
                                       {{{10}, {11}}, false},
                                       {{{11}}, true},
                                       {{{3}}, false}}) {
        window.trace->setup->columns = columns;
        ASSERT_EQ(put_setup(window, kRunSetupSlot), Msg::None);
        EXPECT_EQ((tracer->targets[0].setup.options & 0x2000) != 0, set);
    }
}

/// A small setup as the tracer sends it, and the places of some of its bytes.
struct WireSetup {
    ByteWriter out;
    std::size_t plane_bytes, last_branch, last_pool, last_state, delimiter;

    WireSetup()
    {
        const auto branch = [&](std::uint8_t action) {
            out.u8(0xFF);
            for (int word = 0; word < 16; ++word)
                out.append(Bytes{0xAA, 0xAA, 0});
            out.append(Bytes{0xFF, 0xFF, action, 0});
        };
        out.append(Bytes{'S', 0, 4, 0, 0, 0});
        delimiter = out.bytes.size();
        out.append(Bytes{0, 0, 0, 0, 0, 0, 2, 0, 1, 0x75, 0x62, 0, 0, 0, 1});
        plane_bytes = out.bytes.size();
        out.append(Bytes{1, 0, 1});
        out.c_string("AVeryLongName");
        out.append(
            Bytes{0, 1, 0, 2, 0, 3, 0, 4, 0, /* program */ 0, 0, 0, 1, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        last_branch = out.bytes.size();
        out.u8(0);
        branch(0x24);
        last_pool = out.bytes.size();
        out.append(Bytes{0xFF, 0xFF, 0});
        out.append(Bytes(17 + 13 + 4, 0));
        out.u8(0xFF);
        last_state = out.bytes.size();
        out.u8(2);
        for (const std::uint8_t kind : {kStateKindIdle, kStateKindEnd, kStateKindEnd}) {
            out.u8(0x05);
            branch(0x08);
            out.append(Bytes{kind, 0xFF, 0xFF, 0});
        }
        out.append(Bytes(18, 0));
    }

    Msg decode(SetupRecord& setup) const
    {
        StreamReader in(out.bytes, [] { return Msg::TracerOffLine; });
        return decode_setup(in, ModelRecord(), setup);
    }
};

TEST(SetupCodec, ReadsTheWireFormWithAnyOfItsEndings)
{
    for (const Bytes& ending : {Bytes{}, Bytes{0x00}, Bytes{0x04}}) {
        WireSetup wire;
        wire.out.append(ending);
        SetupRecord setup;
        ASSERT_EQ(wire.decode(setup), Msg::None);
        EXPECT_EQ(setup.clock_period, 30'100);
        EXPECT_EQ(setup.events[0].name, "AVeryLong");
        EXPECT_EQ(setup.events[0].negate, Plane{4});
        EXPECT_EQ(setup.seq.slots, EventSlots{setup.events[0].id});
        EXPECT_EQ(setup.seq.branches[0].action, 0x22);
        EXPECT_EQ(setup.seq.states[1].flags, 0xA0);
    }
}

TEST(SetupCodec, RefusesWhatDoesNotFitTheRecord)
{
    const WireSetup good;
    const std::vector<std::tuple<std::size_t, std::uint8_t, Msg>> cases{
        {good.plane_bytes, 17, Msg::BadDelimiter},  {good.last_branch, 64, Msg::BadDelimiter},
        {good.last_branch, 200, Msg::BadDelimiter}, {good.last_pool, 2, Msg::BadDelimiter},
        {good.last_state, 16, Msg::BadDelimiter},   {good.last_state, 3, Msg::MissingReply},
        {good.delimiter, 7, Msg::BadDelimiter},     {good.delimiter, 0x04, Msg::SetupCutShort},
        {good.delimiter, 0xFF, Msg::TracerOffLine},
    };
    for (const auto& [place, value, expected] : cases) {
        WireSetup wire = good;
        wire.out.bytes[place] = value;
        SetupRecord setup;
        EXPECT_EQ(wire.decode(setup), expected) << place;
    }
}

// Uploads

TEST_F(Transfer, UploadsTheTracersSamplesWithTimesFromTheTrigger)
{
    const std::vector<std::tuple<std::string_view, ModelId, bool>> cases{
        {"vme", ModelId::Vme, false},
        {"vme", ModelId::Vme, true},
        {"vme-qmex", ModelId::QVme, false},
        {"pci", ModelId::Pci752, false},
        {"pci-timing", ModelId::Pci620B, false},
    };
    for (const auto& [board, model, raw] : cases) {
        SCOPED_TRACE(board);
        plug_in(board, {.depth = 8192, .raw_uploads = raw});
        ASSERT_TRUE(connect());
        ASSERT_EQ(acquire(model), Msg::None);
        const sim::Trace& trace = *sim::find_target(*tracer, model)->trace;
        const auto window = trace_window(model);
        const int count = std::min<int>(kMaxLoadedSamples, static_cast<int>(trace.samples.size()));
        SampleBuffer buffer{.first = 0, .count = count};
        ASSERT_EQ(load_tracerdata(*window, buffer), Msg::None);
        EXPECT_TRUE(holds_tracers_samples(model, buffer, 0, count));
        EXPECT_EQ(window->trace->total, trace.samples.size());
        EXPECT_EQ(window->trace->trigger, trace.trigger);
        EXPECT_EQ(buffer.lanes, window->trace->model->qtybyte);
        if (!window->trace->model->abstime.empty()) {
            const TimeValue last = read_absolute_time(*window->trace->model, buffer.samples.back());
            EXPECT_EQ(time_to_picoseconds(last), trace.times[count - 1].count());
        }
    }
}

TEST_F(Transfer, AnUploadNeedsTheColumnsOfTheCurrentSetupAndMayBeCancelled)
{
    SampleBuffer buffer;
    ASSERT_TRUE(whole_session(buffer));
    const auto window = trace_window(ModelId::Vme);
    WindowHub* current = std::exchange(model_info(ModelId::Vme).current_setup, nullptr);
    EXPECT_EQ(load_tracerdata(*window, buffer), Msg::NoMemory);
    model_info(ModelId::Vme).current_setup = current;

    answer(Command::AskTraceData, {});
    CancelToken cancel;
    link_events().user_events = [&] { cancel.cancelled = true; };
    EXPECT_EQ(load_tracerdata(*window, buffer, {.cancel = &cancel}), Msg::Cancelled);
}

TEST_F(Transfer, TheRestOfACancelledUploadIsNotTakenForTheNextOne)
{
    SampleBuffer buffer;
    ASSERT_TRUE(whole_session(buffer));
    const auto window = trace_window(ModelId::Vme);
    for (int passes_before_escape = 0; passes_before_escape < 10; ++passes_before_escape) {
        SCOPED_TRACE(passes_before_escape);
        CancelToken cancel;
        link_events().user_events = [&cancel, passes = passes_before_escape]() mutable {
            if (passes-- == 0) {
                EXPECT_EQ(cancel_op(), Msg::None);
                cancel.cancelled = true;
            }
        };
        buffer = {.first = 0, .count = 300};
        // Cancelled or complete, by when the Escape comes; what follows is what counts.
        ignore(load_tracerdata(*window, buffer, {.cancel = &cancel}));

        buffer = {.first = 500, .count = 100};
        ASSERT_EQ(load_tracerdata(*window, buffer), Msg::None);
        EXPECT_TRUE(holds_tracers_samples(ModelId::Vme, buffer, 500, 100));
    }
}

TEST_F(Transfer, TheSamplePeriodIsThatOfTheSpeedIfTheModelHasIt)
{
    plug_in("vme-qmex-main");
    ASSERT_TRUE(connect());
    ASSERT_EQ(acquire(ModelId::QVme), Msg::None);
    connect_model(ModelId::QVme)->rates.resize(2);
    for (const std::uint8_t speed : {0, 7}) {
        sim::find_target(*tracer, ModelId::QVme)->trace->setup.active().sequence.speed = speed;
        const auto window = trace_window(ModelId::QVme);
        SampleBuffer buffer{.count = 1};
        ASSERT_EQ(load_tracerdata(*window, buffer), Msg::None);
        EXPECT_EQ(window->trace->setup->sample_period,
                  speed == 0 ? window->trace->model->rates[1].period : TimeValue());
    }
}

TEST_F(Transfer, OverANoisyLineASessionEndsWithTheExactSamplesOrAnError)
{
    int exact = 0;
    constexpr int kRuns = 300;
    for (int seed = 0; seed < kRuns; ++seed) {
        plug_in("vme", {.depth = 256, .raw_uploads = seed % 2 == 1});
        tracer->link.faults.repeats_when_unsure = seed % 4 >= 2;
        tracer->faults.line = sim::noisy_line(seed, seed % 3 == 0 ? 500 : 5000);
        if (SampleBuffer buffer; whole_session(buffer)) {
            EXPECT_TRUE(holds_tracers_samples(ModelId::Vme, buffer, 10, 200)) << "seed " << seed;
            ++exact;
        }
    }
    EXPECT_GT(exact, kRuns / 3);
}

TEST_F(Transfer, ALostOrRepeatedPacketOfRawSamplesFailsTheUpload)
{
    plug_in("vme", {.depth = 256, .raw_uploads = true});
    SampleBuffer buffer;
    ASSERT_TRUE(whole_session(buffer));
    for (const auto& [copies, expected] :
         {std::pair{0, Msg::BadDelimiter}, {1, Msg::None}, {2, Msg::BadDelimiter}}) {
        tracer->faults.intercept = [copies = copies](sim::Tracer& self, const sim::Packet& request) {
            if (Command{request.type} != Command::AskTraceData)
                return false;
            sim::handle_request(self, request);
            auto& queue = self.link.queue;
            const sim::Outgoing third = queue[2];
            queue.erase(queue.begin() + 2);
            for (int copy = 0; copy < copies; ++copy)
                queue.insert(queue.begin() + 2, third);
            self.link.faults.bad_crcs = 1;
            return true;
        };
        buffer = {.first = 10, .count = 200};
        EXPECT_EQ(load_tracerdata(*trace_window(ModelId::Vme), buffer), expected) << copies;
    }
}

TEST_F(Transfer, SilenceAtAnyPointEndsInAnErrorAndTheLinkRecovers)
{
    SampleBuffer buffer;
    bool completed = false;
    // Every byte of the first exchanges, which go through all phases; then ever larger steps.
    for (std::size_t bytes = 0; !completed; bytes += bytes < 60 ? 1 : bytes / 20) {
        SCOPED_TRACE(bytes);
        plug_in("vme", {.depth = 256});
        tracer->faults.silent_after = bytes;
        completed = whole_session(buffer);
        if (!completed) {
            tracer->faults = {};
            pump(Milliseconds(5000));
            exit_comm();
            comm_event_mgr();
            ASSERT_TRUE(whole_session(buffer));
        }
        EXPECT_TRUE(holds_tracers_samples(ModelId::Vme, buffer, 10, 200));
    }
}

/// Upload replies for a model of two lanes.
class UploadCodec : public testing::Test {
protected:
    static Bytes header(std::uint8_t total, std::uint8_t count, std::uint8_t lanes, const Bytes& rest)
    {
        ByteWriter out{{0, 0, 0, total, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5, 0, count, lanes}};
        out.append(Bytes(10, 0));
        out.append(rest);
        return out.bytes;
    }

    static Bytes block(const Bytes& samples)
    {
        Bytes packed(100);
        uLongf size = packed.size();
        compress(packed.data(), &size, samples.data(), samples.size());
        ByteWriter out{{0, 1}};
        out.be(static_cast<std::uint32_t>(samples.size()));
        out.be(static_cast<std::uint32_t>(size));
        out.append(ByteView(packed).first(size));
        out.u8(kStreamEnd);
        return out.bytes;
    }

    Msg decode(const Bytes& packet, SearchState* search = nullptr)
    {
        StreamReader in(packet, [] { return Msg::TracerOffLine; });
        return decode_upload(in, trace, buffer, search);
    }

    TraceInfo trace{.model = std::make_shared<ModelRecord>(ModelRecord{.qtybyte = 2})};
    SampleBuffer buffer;
};

TEST_F(UploadCodec, KeepsToTheHeaderAndToWhatArrives)
{
    Bytes damaged = block({1, 2, 3, 4});
    damaged[damaged.size() - 2] ^= 1;
    Bytes cut = block({1, 2, 3, 4});
    cut.erase(cut.end() - 4, cut.end() - 1);
    Bytes understated = block({1, 2, 3, 4});
    constexpr std::size_t kLowByteOfUnpackedSize = 5;
    understated[kLowByteOfUnpackedSize] = 2;
    const std::vector<std::tuple<Bytes, Msg, int>> cases{
        {header(9, 2, 2, block({1, 2, 3, 4, 5, 6})), Msg::None, 2},
        {header(9, 5, 2, block({1, 2, 3, 4})), Msg::None, 2},
        {header(9, 5, 2, {0, 0, 1, 2, 0, 3, 4}), Msg::None, 2},
        {header(9, 5, 2, {4}), Msg::NothingToLoad, 0},
        {header(9, 5, 2, cut), Msg::NothingToLoad, 0},
        {header(0, 0, 2, {4}), Msg::NothingToLoad, 0},
        {header(9, 5, 3, {0, 0, 1, 2, 3, 4}), Msg::TooManyLanes, 0},
        {header(9, 5, 0, block({1, 2})), Msg::TooManyLanes, 0},
        {header(9, 5, 2, {0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 7, 4}), Msg::BadDelimiter, 0},
        {header(9, 5, 2, {0, 0, 1, 2, 7}), Msg::BadDelimiter, 0},
        {header(9, 5, 2, {0, 0, 1, 2, 0, 3}), Msg::MissingReply, 0},
        {header(9, 5, 2, {0, 0, 1, 2, 0xFF}), Msg::TracerOffLine, 0},
        {header(9, 5, 2, damaged), Msg::SamplesDamaged, 0},
        {header(9, 5, 2, understated), Msg::SamplesIncomplete, 0},
    };
    for (int index = 0; const auto& [packet, expected, count] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(decode(packet), expected);
        ASSERT_EQ(buffer.count, count);
        EXPECT_TRUE(count == 0 || (buffer.samples[1] == Sample{3, 4} && buffer.numbers[1] == 6));
    }
}

TEST_F(UploadCodec, CarriesTheSearchAndTheExtract)
{
    SearchState search{
        .position = -1, .extract_on = true, .search_on = true, .edge_option = EdgeOption::Rising};
    search.search_pattern = {.value = {1}, .care = {2}, .negate = {3}};
    search.extract_pattern = {.value = {4}, .care = {5}};
    trace.model->samplewidth = 1;
    EXPECT_THAT(
        encode_upload_request(trace, {.first = 7, .count = 258}, &search, true),
        ElementsAre(0, 0, 0, 7, 1, 2, 1, 1, 1, 0, 1, 1, 3, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 1, 4, 5, 0));

    const Bytes rest{0, 0, 0, 2, 0, 0, 0, 3, 1, 0, /* records */ 0, 0, 0, 0, 9, 1, 2, 0, 0, 0, 1, 0, 3, 4, 4};
    ASSERT_EQ(decode(header(9, 2, 2, rest), &search), Msg::None);
    EXPECT_THAT(buffer.numbers, ElementsAre(9, 256));
    EXPECT_EQ(std::tie(search.position, search.extract_anchor, search.window_edges), std::tuple(2, 3, 1));
    EXPECT_EQ(decode(header(9, 0, 2, Bytes(9, 0)), &search), Msg::NothingExtracted);
}

TEST_F(UploadCodec, AGapBeyondTheTimeTagsSpoilsTheTimesOnItsFarSideFromTheTrigger)
{
    *trace.model = {
        .id = ModelId::Vme, .qtybyte = 10, .reltime = {0, 1}, .abstime = {2, 3, 4, 5, 6, 7, 8, 9}};
    trace.setup.emplace();
    trace.mantissa = true;
    trace.trigger = 3;
    const Sample gap{0xFF, 0xFF};
    buffer = {.samples = {{}, {}, gap, {}, gap, {}}, .numbers = {0, 1, 2, 3, 4, 5}};
    add_abs_times(trace, buffer);
    std::string spoilt;
    for (const Sample& sample : buffer.samples)
        spoilt += (read_absolute_time(*trace.model, sample).flags & kTimeBeyondRange) != 0 ? 'x' : '.';
    EXPECT_EQ(spoilt, "xx..xx");
}

} // namespace
} // namespace tracova
