/*
 * Runs whole acquisitions on a simulated tracer and checks which bus cycles end up in the trace,
 * where the trigger lies and what the time tags say. A typical test puts bus cycles into the
 * tracer's script, describes events, compiles a sequencer program, runs it and uploads the trace.
 * Cycles from writes_to carry their position as data, so the data column of a trace names the
 * cycles that were stored. The trigger position and the mantissa flag in bench.info come with an
 * upload, so they are read after trace() or data(). Where a script ends before the trace is
 * complete, a halt request goes before the upload.
 */
#include "setup/events/adda_pattern.h"
#include "setup/events/bus64_status.h"
#include "simulator/bench_top.h"

#include <set>

#include <fmt/core.h>

namespace tracova {
namespace {

using namespace std::chrono_literals;
using enum sim::SamplingState;
using sim::AfterScript;
using testing::ElementsAre;

// The tests repeat kA and kB as the patterns "00001000" and "00002000", so the numbers and the
// strings have to change together. kOther must match neither.
constexpr std::uint64_t kA = 0x1000, kB = 0x2000, kOther = 0x3000;

TEST(Acquisition, TriggersOnTheThirdWriteToAnAddressAtEveryPosition)
{
    // Position 120 is the third matching write and leaves enough cycles on both sides for a trace
    // of 64: 57 to 120 with the trigger at END, 120 to 183 with it at START.
    std::vector<sim::BusCycle> cycles = writes_to(std::vector(300, kOther));
    for (const std::size_t hit : {10, 50, 120, 125})
        cycles[hit].address = kA;
    // A read of the same address must not be counted. If it were, 10, 50 and 70 would make three
    // and the trigger would come at 70 instead of 120.
    cycles[70] = sim::read_cycle(kA, 70);

    const std::pair<std::string_view, int> positions[] = {
        {"START", 0}, {"25%", 16}, {"MIDDLE", 32}, {"75%", 48}, {"END", 63}};
    for (const std::string_view board : {"vme", "pci", "pci-tracer"}) {
        for (const auto& [position, trigger] : positions) {
            SCOPED_TRACE(fmt::format("{} {}", board, position));
            BenchTop bench(board);
            bench.tracer->script = {cycles};
            bench.set_address('a', "00001000");
            // The boards name the field and its value differently, but both choices narrow the
            // event to writes.
            bench.set_field('a', board == "vme" ? "Cycle" : "Command", board == "vme" ? "Write" : "MemWri");
            // The doubled brace is fmt's escape and reaches the compiler as a single one.
            bench.program(
                fmt::format("Count 3 occurences of (a) then\nTrigger at {} of trace\n}}\n", position));

            EXPECT_THAT(bench.run(), ElementsAre(WaitingForTrigger, TriggerFound, Completed));
            const std::vector<Sample> trace = bench.trace();
            ASSERT_EQ(trace.size(), 64u);
            EXPECT_EQ(bench.info.trigger, trigger);
            // The sample at the trigger index holds data 120 and its neighbours count up without a
            // gap. At 25% the trigger is sample 16, so sample 0 must hold 104 and sample 63 must
            // hold 167.
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(bench.value(trace[i], bench.info.model->data), 120u + i - trigger);
            EXPECT_EQ(bench.nanoseconds(trace[trigger]), 0);
        }
    }
}

TEST(Acquisition, EveryModelOfEveryBoardRunsItsDefaultSetup)
{
    // A set, because a model that sits on several boards must count once in the comparison with
    // kModelCount.
    std::set<ModelId> seen;
    for (const sim::Board& board : sim::all_boards()) {
        BenchTop bench(board.name, {.depth = 3000});
        for (const ModelId id : board.models) {
            SCOPED_TRACE(fmt::format("{} {}", board.name, model_number(id)));
            seen.insert(id);
            // The bench is shared by all models of the board, and choose() replaces both the model
            // and the setup, so no setup carries over from the model before.
            bench.choose(id);
            EXPECT_TRUE(is_sound(bench.setup().seq));
            EXPECT_EQ(bench.run().back(), Completed);
            const std::vector<Sample> trace = bench.trace();
            EXPECT_EQ(trace.size(), 3000u);
            // More than two distinct samples show that the default setup recorded changing traffic
            // and did not fill the trace with one or two repeated samples.
            EXPECT_GT(std::set(trace.begin(), trace.end()).size(), 2u);
        }
    }
    EXPECT_EQ(seen.size(), kModelCount);
}

TEST(Acquisition, TheSeedDecidesTheTraffic)
{
    // Both runs use one bench, so the second goes on from the state that the first left behind. A
    // new bench with the same seed has to repeat the pair as a whole.
    const auto two_traces = [](std::uint64_t seed) {
        BenchTop bench("vme", {.seed = seed, .depth = 64});
        bench.run();
        const auto first = bench.trace();
        bench.run();
        return std::pair(first, bench.trace());
    };
    EXPECT_EQ(two_traces(1), two_traces(1));
    EXPECT_NE(two_traces(1).first, two_traces(1).second);
    // Compares across seeds and runs: if a run simply used the seed plus the number of runs before
    // it, the second run of seed 1 would equal the first of seed 2.
    EXPECT_NE(two_traces(1).second, two_traces(2).first);
}

TEST(Acquisition, SequencerStatements)
{
    struct Case {
        std::string_view name;
        std::string program;
        std::vector<std::uint64_t> stored; ///< Positions in the script.
        int trigger;
        sim::SamplingState last;
    };
    // One cycle every 300 ns.      0   1       2   3   4       5   6   7       8
    const auto cycles = writes_to({kB, kOther, kA, kB, kOther, kA, kB, kOther, kA});
    // With (a) at 2, 5, 8 and (b) at 0, 3, 6, the cases can be followed by hand. In the third,
    // cycle 2 moves to the inner state but is still judged by NOTHING; then 3 is a (b) and is
    // dropped, while 4 and 5 are kept. In the delay case the wait starts at cycle 0, so the (a) at
    // 600 ns comes too early, and so does the Else at 300 and 900 ns; cycle 4, at 1200 ns, takes
    // the Else. In the Goto case a (b) lies between any two (a), so the count never reaches 2.
    const Case cases[] = {
        {"a sequence",
         "If (a) then\nIf (b) then\nTrigger at END of trace\n}\n}\n",
         {0, 1, 2, 3},
         3,
         Completed},
        {"the trigger is stored whatever the qualifier",
         "Store (b)\nCount 2 occurences of (a) then\nTrigger at END of trace\n}\n",
         {0, 3, 5},
         2,
         Completed},
        {"the state that a sample arrives in judges it",
         "Store (NOTHING)\nIf (a) then\nStore (!b)\nIf (a) then\nHalt\n}\n}\n",
         {4, 5},
         kNoTrigger,
         Halted},
        {"a delay lets no branch be taken early",
         "If (b) then\nDelay 1 us then if (a) then\nHalt\nElse\nTrigger at END of trace\n}\n}\n",
         {0, 1, 2, 3, 4},
         4,
         Completed},
        {"a Goto reloads the counter",
         "Store (a)\nCount 2 occurences of (a) then\nTrigger at END of trace\nElsif (b) then\nGoto 1\n}\n",
         {2, 5, 8},
         kNoTrigger,
         WaitingForTrigger},
        {"only the first trigger counts",
         "Store (a+b)\nIf (a) then\nTrigger at MIDDLE of trace\nGoto 1\n}\n",
         {0, 2, 3, 5, 6, 8},
         1,
         TriggerFound},
        {"Halt after the trigger completes the trace",
         "If (a) then\nTrigger at START of trace\nIf (a) then\nHalt\n}\n}\n",
         {0, 1, 2, 3, 4, 5},
         2,
         Completed},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        BenchTop bench;
        // Quiet ends the traffic after the nine cycles, so programs that neither halt nor fill the
        // trace stay in the state they had reached.
        bench.tracer->script = {cycles, AfterScript::Quiet};
        bench.set_address('a', "00001000");
        bench.set_address('b', "00002000");
        bench.program(each.program);
        // The last state is checked before the halt request, which would end the runs that are
        // still waiting for a trigger or for more samples.
        EXPECT_EQ(bench.run().back(), each.last);
        bench.ask({sim::type::kHalt});
        EXPECT_EQ(bench.data(), each.stored);
        // This has to follow data(), whose upload brings the trigger position into info.
        EXPECT_EQ(bench.info.trigger, each.trigger);
    }
}

TEST(Acquisition, RangesAndNegationsCoverWholeColumns)
{
    struct Case {
        std::string_view address, data;
        std::vector<std::uint64_t> stored;
    };
    // The range runs from 10FC to 1200, whose low bytes are FC and 00, so comparing byte by byte
    // could not find 1100 inside it. Likewise !00001100 has to accept 1200, although three of the
    // four bytes are equal. In the fourth case each column is negated by itself and both must
    // hold: that drops cycle 2 for its address and cycle 0 for its data.
    const Case cases[] = {
        {"000010FC-00001200", "xxxxxxxx", {1, 2, 3}},
        {"!000010FC-00001200", "xxxxxxxx", {0, 4}},
        {"!xxxx1xxx", "xxxxxxxx", {0}},
        {"!00001100", "!00000000", {1, 3, 4}},
        {"00001xxx", "00000002-00000003", {2, 3}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.address);
        BenchTop bench;
        bench.tracer->script = {writes_to({0x0FFC, 0x10FC, 0x1100, 0x1200, 0x1204}), AfterScript::Quiet};
        bench.set_address('a', each.address);
        string_to_adda(bench.event('a'), *bench.info.model, kCodeData, each.data);
        // (a*!a) can never hold, so the Halt is never reached and the Store condition alone
        // decides what is kept.
        bench.program("Store (a)\nIf (a*!a) then\nHalt\n}\n");
        bench.run();
        bench.ask({sim::type::kHalt});
        EXPECT_EQ(bench.data(), each.stored);
    }
}

TEST(Acquisition, PatternsOf64BitsMeetTheirCycles)
{
    for (const std::string_view board : {"vme", "pci", "pci-tracer"}) {
        for (const bool address : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", board, address));
            BenchTop bench(board);
            std::vector<sim::BusCycle> cycles;
            // Only the second value lies in the range below. The first has the same upper half as
            // the lower bound but a smaller lower half, and the third is above the upper bound.
            // Since the lower halves of the bounds run from F0000000 down to 00001000, the halves
            // cannot be compared independently.
            for (const std::uint64_t value : {0x1'0000'8000u, 0x2'0000'0008u, 0x3'0000'0000u})
                cycles.push_back({.access = sim::Access::Write, .address = value, .data = value, .bytes = 8});
            bench.tracer->script = {cycles, AfterScript::Quiet};
            // The status picks the column that takes the 64-bit pattern and is also written into
            // the event, so both have to come from the same value.
            const Bus64Status status = address ? Bus64Status::Address64 : Bus64Status::Data64;
            string_to_adda(bench.event('a'), *bench.info.model,
                           *column_at_status(address ? kCodeAddress : kCodeData, status),
                           "00000001F0000000-0000000200001000");
            put_bus64_status(bench.event('a'), bench.info.model->id, status);
            bench.program("If (a) then\nTrigger at END of trace\n}\n");
            ASSERT_EQ(bench.run().back(), Completed);
            EXPECT_EQ(bench.trace().size(), address ? 3u : 4u); // an address and a data sample for each cycle
        }
    }
}

TEST(Acquisition, TheDataOfAVme64BitTransferIsNotTakenForItsSize)
{
    BenchTop bench;
    std::vector<sim::BusCycle> cycles;
    for (std::uint16_t beat = 0; beat < 4; ++beat) // every level of A01 and LWORD*
        cycles.push_back({.data = std::uint64_t{beat} << 32, .bytes = 8, .beat = beat, .more = beat < 3});
    // The one cycle that should match. The trace ends at the trigger, so a 64-bit beat wrongly
    // taken for a WORD would end it early and shorten the list of names.
    cycles.push_back({.bytes = 2});
    bench.tracer->script = {cycles, AfterScript::Quiet};
    bench.set_field('a', "Size", "WORD");
    bench.program("If (a) then\nTrigger at END of trace\n}\n");
    ASSERT_EQ(bench.run().back(), Completed);

    const FieldDef& size = *find_field(*bench.info.model, "Size");
    std::vector<std::string> names;
    for (const Sample& sample : bench.trace())
        names.push_back(find_value_name(size.values, field_value(size, sample))->name);
    EXPECT_THAT(names, ElementsAre("D64", "D64", "D64", "D64", "D64", "WORD"));
}

TEST(Acquisition, TimeTagsTellTheTimeBetweenStoredSamples)
{
    for (const bool extended : {false, true}) {
        BenchTop bench;
        std::vector<sim::BusCycle> cycles = writes_to({kA, kOther, kA, kA, kA});
        // Cycle 1 is not stored, so its time has to be added to the tag of the next stored sample.
        // Cycle 1 starts 130 + 180 = 310 ns after cycle 0 and cycle 2 another 300 ns later, which
        // gives the 610 below.
        cycles[1].gap = 130ns;
        cycles[3].gap = 1234567ns;
        cycles[4].gap = 90s;
        bench.tracer->script = {cycles, AfterScript::Quiet};
        bench.ask({sim::type::kStateOptions, {extended, 1, 1}});
        bench.set_address('a', "00001000");
        // The Goto returns to the state with the Store line, so the later writes to kA are kept
        // after the trigger as well.
        bench.program("Store (a)\nIf (a) then\nTrigger at START of trace\nGoto 1\n}\n");
        bench.run();
        bench.ask({sim::type::kHalt});

        const std::vector<Sample> trace = bench.trace();
        // Long intervals are only expected within a relative error: for 90 s that allows 1.8 s
        // without the extended option and 90 ms with it.
        const double precision = extended ? 0.001 : 0.02;
        EXPECT_EQ(bench.info.mantissa, extended);
        EXPECT_EQ(bench.nanoseconds(trace.at(1)), 610);
        // 610 ns, plus the gap of 1,234,567 ns, plus the 180 ns that the cycle before it lasts.
        EXPECT_NEAR(bench.nanoseconds(trace.at(2)), 1'235'357, 1'235'357 * precision);
        EXPECT_NEAR(bench.nanoseconds(trace.at(3)), 90e9, 90e9 * precision);
    }
}

TEST(Acquisition, TimingSamplesShowTheHandshakeAtTheChosenRate)
{
    BenchTop bench;
    // At 40 ns per sample, a gap of 20 minutes is 30,000,000,000 samples of idle bus ahead of the
    // trigger, of which the trace keeps the last 32.
    bench.tracer->script = {{{.address = kA, .gap = 20min, .length = 400ns}}, AfterScript::Repeat};
    set_sample_bit(bench.event('a').care, *find_field_bit(*bench.info.model, "AS*"), true);
    bench.program(
        "Sampling in 25 MHz TIMING mode\nStore (ALL)\nIf (a) then\nTrigger at MIDDLE of trace\n}\n");
    ASSERT_EQ(bench.run().back(), Completed);

    const std::vector<Sample> trace = bench.trace();
    // Draws samples 30 to 43, starting two before the trigger at 32, with a dash for high and an
    // underscore for low.
    const auto levels = [&](std::string_view signal) {
        std::string text;
        for (std::size_t i = 30; i < 44; ++i)
            text += bench.value(trace.at(i), signal) ? '-' : '_';
        return text;
    };
    // AS* falls at the trigger sample and stays low for nine samples, 32 to 40. DTACK* is low only
    // in the last of them.
    EXPECT_EQ(levels("AS*"), "--_________---");
    EXPECT_EQ(levels("DTACK*"), "----------_---");
    EXPECT_EQ(bench.nanoseconds(trace.front()), -32 * 40);
}

TEST(Acquisition, TheDurationFilterPicksPulsesByLength)
{
    for (const bool less : {false, true}) {
        BenchTop bench("vme-timing");
        bench.choose(ModelId::WqnVme);
        std::vector<sim::BusCycle> cycles = writes_to({kA, kA, kA, kA});
        // Makes cycle 2 the only one to pass the filter in either direction. With less set it
        // lasts 200 ns among cycles of 600 ns, otherwise 600 ns among cycles of 200 ns; the limit
        // of 300 lies between the two.
        for (sim::BusCycle& cycle : cycles)
            cycle.length = (cycle.data == 2) == less ? 200ns : 600ns;
        bench.tracer->script = {cycles, AfterScript::Quiet};
        set_sample_bit(bench.event('a').care, *find_field_bit(*bench.info.model, "AS*"), true);
        bench.program(
            "Sampling in 200 MHz TIMING mode\nStore (ALL)\nIf (a) then\nTrigger at END of trace\n}\n");
        bench.setup().duration_filter = 300;
        bench.setup().duration_less = less;
        ASSERT_EQ(bench.run().back(), Completed);
        EXPECT_EQ(bench.data().back(), 2u);
    }
}

TEST(Acquisition, InjectedCyclesReachEveryRunningTargetOfTheBus)
{
    BenchTop bench("vme-timing", {.depth = 16});
    // The script holds no cycles and stays quiet, so the injected write is the only traffic and
    // the trace must hold just its data, 7.
    bench.tracer->script.then = AfterScript::Quiet;
    bench.ask({sim::type::kRunAll});
    EXPECT_EQ(bench.ask({sim::type::kAskStatus}).at(0).data, (Bytes{2, 2, 0, 0, 2, 0}));
    sim::inject_cycle(*bench.tracer, sim::write_cycle(kA, 7));
    // The injection does not go through ask(), so time has to be moved on here. The packets this
    // yields are dropped and the status is asked for afresh.
    bench.settle();
    EXPECT_EQ(bench.ask({sim::type::kAskStatus}).at(0).data, (Bytes{3, 2, 0, 0, 5, 0}));
    EXPECT_EQ(bench.ask({sim::type::kHaltAll}).back().data, (Bytes{4, 4, 0, 0, 5, 0}));
    EXPECT_THAT(bench.data(), ElementsAre(7));
}

TEST(Acquisition, CountAgreesBetweenThePciSamplingModes)
{
    // A burst of three words with two and one wait states, after four idle clocks.
    const std::vector<sim::BusCycle> burst{
        {.address = kA, .more = true, .gap = 120ns, .length = 120ns},
        {.address = kA + 4, .beat = 1, .more = true, .gap = 0ns, .length = 30ns},
        {.address = kA + 8, .bytes = 2, .beat = 2, .gap = 0ns, .length = 60ns},
    };
    for (const std::string_view mode : {"TRANSFER", "TRANSFER DETAILS", "CLOCK"}) {
        SCOPED_TRACE(mode);
        BenchTop bench("pci");
        bench.tracer->script = {burst, AfterScript::Quiet};
        // Done before program(), which puts the compiled sequence into setup().seq as it stands
        // after the swap.
        if (mode == "CLOCK")
            swap_programs(bench.setup());
        bench.program(fmt::format(
            "Sampling in {} mode\nStore (ALL)\nIf (ANYTHING) then\nTrigger at START of trace\n}}\n", mode));
        bench.run();
        bench.ask({sim::type::kHalt});

        // 99 lies past the end of a trace of 64 samples, and the first number in the reply is
        // expected to be the last index that exists. Only the first 32 of the 42 bytes are
        // compared.
        const Bytes reply = bench.ask({sim::type::kCount, {0, 0, 0, 0, 99, 0, 0, 0}}).at(0).data;
        ASSERT_EQ(reply.size(), 42u);
        ByteReader in(reply);
        std::vector<std::int32_t> numbers(8);
        for (std::int32_t& number : numbers)
            in.read_le(number);
        // Only the first number may depend on the mode, through the number of samples stored. The
        // burst lasts 120 + 30 + 60 = 210 ns, which is 7 clocks of 30 ns with 3 wait states and 3
        // words, and 300 ns are 10 such clocks.
        EXPECT_THAT(numbers, ElementsAre(std::ssize(bench.trace()) - 1, 0, 10, 300, 100, 7, 3, 3));
    }
}

} // namespace
} // namespace tracova
