/*
 * Plays a self test as a queue of prepared reports. A start request fills the queue for the chosen
 * boards and passes, and `continue_self_test` sends one report whenever `next_at` has come. A
 * failure stops that clock until the other end answers, either to go on or to drop the rest. When
 * the queue is empty, an end report with one result per board closes the test and clears its
 * state.
 */
#include "simulator/firmware/self_test.h"

#include <fmt/core.h>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

/// The first byte of the packets in both directions.
enum : std::uint8_t { kStart, kFailure, kMemoryFailure, kAnswer, kEnd, kProgress };

// Ordered by severity, because results are combined with `max`.
enum : std::uint8_t { kNotRun, kPassed, kFailed };

constexpr std::array<std::string_view, kSelfTestBoards> kBoardNames{
    "Main analyzer",   "P2 analyzer", "QMEX main analyzer", "QMEX P2 analyzer",
    "Timing analyzer", "Spare",       "Exerciser"};
constexpr std::string_view kTests[] = {"registers", "memory", "sequencer"};

Packet report(std::uint8_t kind, std::string_view text)
{
    ByteWriter out{{kind}};
    out.c_string(text);
    return {type::kSelfTest, out.bytes};
}

Packet failure_report(const SelfTestFailure& failure)
{
    if (!failure.address)
        return report(kFailure, failure.text);
    const Bytes written{4, 0x55, 0xAA, 0x55, 0xAA}; // each block follows its length
    // Takes over the kind byte and the text from an ordinary report and adds the address and the
    // data blocks behind them.
    ByteWriter out{report(kMemoryFailure, failure.text).data};
    out.be(*failure.address);
    out.append(written);
    // Differs from the written block in a single bit of the third data byte, 0x15 against 0x55.
    out.append(Bytes{4, 0x55, 0xAA, 0x15, 0xAA});
    out.u8(failure.masked);
    if (failure.masked)
        out.append(written);
    return {type::kSelfTest, out.bytes};
}

void start(Tracer& tracer, ByteReader& data)
{
    const ByteView chosen = data.take(kSelfTestBoards);
    const int passes = data.u8();
    if (!data.ok())
        return;
    // Replaces a test that is still running, together with its steps and results. The first report
    // is due at once.
    SelfTest& test = tracer.firmware.self_test = {.next_at = tracer.now, .running = true};
    // Two passes over one board give six progress reports, and the failures set for that board
    // follow the progress reports in each pass. With no passes or no board chosen, the end report
    // comes first.
    for (int pass = 1; pass <= passes; ++pass) {
        for (std::size_t board = 0; board < kSelfTestBoards; ++board) {
            if (chosen[board] == 0)
                continue;
            for (const std::string_view part : kTests)
                test.steps.push_back({board, report(kProgress, fmt::format("Pass {}: {}, {}", pass,
                                                                           kBoardNames[board], part))});
            for (const SelfTestFailure& failure : tracer.faults.self_test)
                if (failure.board == board)
                    test.steps.push_back({board, failure_report(failure)});
        }
    }
}

} // namespace

void control_self_test(Tracer& tracer, ByteReader& data)
{
    SelfTest& test = tracer.firmware.self_test;
    const std::uint8_t kind = data.u8();
    if (kind == kStart)
        return start(tracer, data);
    if (kind != kAnswer || !test.running)
        return send_error(tracer, Error::BadRequest);
    // A nonzero answer gives up the remaining steps, so the next thing sent is the end report.
    if (data.u8() != 0)
        test.steps.clear();
    test.next_at = tracer.now;
}

void continue_self_test(Tracer& tracer)
{
    SelfTest& test = tracer.firmware.self_test;
    if (!test.next_at || tracer.now < *test.next_at)
        return;
    if (test.steps.empty()) {
        ByteWriter end{{kEnd}};
        // The results must be copied before the state is cleared. Boards that had no step are
        // still marked as not run.
        end.append(test.results);
        test = {};
        return send(tracer, {type::kSelfTest, end.bytes});
    }
    const SelfTest::Step step = std::move(test.steps.front());
    test.steps.pop_front();
    const bool failed = step.report.data.front() != kProgress;
    // The worst result stands: a progress report in a later pass cannot turn a failure back into a
    // pass.
    test.results[step.board] = std::max<std::uint8_t>(test.results[step.board], failed ? kFailed : kPassed);
    // After a failure no time is set, and only an answer in `control_self_test` sets the test
    // going again.
    test.next_at = failed ? std::nullopt : std::optional(tracer.now + tracer.options.self_test_step);
    send(tracer, step.report);
}

} // namespace tracova::sim
