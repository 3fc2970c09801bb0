// Edits of a sequencer program that fills all its tables, up to the redrawn window.

#include "screen.h"
#include "support/fresh_link.h"

#include "records/trace_info.h"
#include "setup/sequencer/compiler.h"
#include "setup/sequencer/editor.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/window/setup_window.h"
#include "shell/documents.h"
#include "support/scratch.h"

using namespace tracova;

namespace {

// An edit with its redraw may take as long as ten plain fills of the same window.
constexpr double kLimit = 10;
constexpr int kRuns = 20;

/// 15 states in 64 branches and 512 pool bytes, with every counter, timer and event slot.
std::string fullest_program(const EventList& events)
{
    constexpr int kStates = kSeqStates - 1;
    constexpr int kNames = 10;
    // The index 1 + name % kSeqEventSlots runs from 2 upwards and wraps to 1, so slot 0 is not
    // used.
    std::string condition = events[1].name;
    for (int name = 1; name < kNames; ++name)
        condition += '+' + events[1 + name % kSeqEventSlots].name;

    std::string program;
    // The first states count, the next ones delay and the rest use a plain If. Each adds three
    // lines and leaves its block open, so the states end up nested.
    for (int state = 0; state < kStates; ++state) {
        const bool counts = state < kSeqCounters;
        const bool delays = !counts && state < kSeqCounters + kSeqTimers;
        program += fmt::format("Sampling in STATE mode\nStore ({})\n{} ({}) then\n",
                               counts || delays ? '!' + events[1].name : "ALL",
                               counts   ? "Count 2 occurences of"
                               : delays ? "Delay 80 ns then if"
                                        : "If",
                               condition);
    }
    program += "Goto 1\n";
    // The count starts at two branches for each state, 30 in all, so 34 Elsif branches bring it to
    // 64. They follow the innermost state, as no block has been closed yet.
    for (int branches = 2 * kStates; branches < kSeqBranches; ++branches)
        program += fmt::format("Elsif ({}) then\nTrigger at START of trace\nGoto 1\n", condition);
    // Closes the blocks that the states left open, one brace for each.
    for (int state = 0; state < kStates; ++state)
        program += "}\n";
    return program;
}

} // namespace

int main(int argc, char** argv)
{
    const tracova::FreshLink link;
    const Scratch settings;
    start_desktop(argc, argv);
    if (setupdlog_create("", kRunSetupSlot, ModelId::Vme, false) != Msg::None)
        return EXIT_FAILURE;
    Window& window = *WND_Front();
    enlarge_to_full_hd(window);
    // Taken after the window has its final size, so that the fill covers the same area as the
    // redraws it is compared with.
    const double plain = fill_and_present_seconds(window);

    SetupRecord& setup = *hub_of(window)->trace->setup;
    const SeqTarget target{.clock_period = setup.clock_period};
    // `value()` throws when the text does not compile, so no figure is printed for a program that
    // was refused.
    SeqData full =
        SeqSyntaxCheckAndCompile(fullest_program(setup.events), setup.seq, vocabulary_of(setup, target))
            .value();
    full.mode = SeqMode::Program;

    // The user takes no time to answer: any number but the present one, and the first thing on offer.
    const SeqPrompts user{.choose = [](const auto& texts, auto) { return texts.front() == "CANCEL" ? 1 : 0; },
                          .number = [](std::int32_t value, int) { return value + 1; }};
    // The flush belongs to the redraw, so that the painting it causes falls within the measured
    // time.
    const auto redraw = [&] {
        must_succeed(sequencer_adjust(window, true));
        EVNT_FlushAll();
    };
    const std::tuple<const char*, SeqCommand, int> edits[] = {
        {"change a count", SeqCommand::Edit, 2},
        {"insert a statement", SeqCommand::Insert, 3 * (kSeqStates - 1)},
        {"delete a statement", SeqCommand::Delete, 3 * kSeqStates + 1},
    };
    for (const auto& [name, command, line] : edits) {
        double best = std::numeric_limits<double>::infinity();
        for (int run = 0; run < kRuns; ++run) {
            // Each run starts from the full program, already redrawn before the clock starts.
            // Otherwise the edits would pile up, and later deletions would work on a shorter
            // program.
            setup.seq = full;
            redraw();
            SeqEditor editor{.cursor = {line}};
            best = std::min(best, seconds_of([&, command = command] {
                                must_succeed(process_seq_input(editor, command, setup, target, user));
                                redraw();
                            }));
            // An edit that changed nothing would still yield a time, so it ends the benchmark with
            // a failure instead.
            if (setup.seq == full)
                return EXIT_FAILURE;
        }
        print_figure(fmt::format("sequencer, full program: {} / fill and present", name), best / plain,
                     Limit::AtMost, kLimit);
    }
    WX_Stop();
}
