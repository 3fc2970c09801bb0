/*
 * Builds the setup a target starts with, connects a target to the sampler for its bus, and works
 * out clock and sample periods. The choices follow from the model's id and record, so target.model
 * must be set before these functions are called. Periods are in picoseconds and come from the
 * board's clock, the model's rate table or a fixed tick.
 */
#include "simulator/target.h"

#include "simulator/bus/probes.h"

#include <fmt/core.h>

namespace tracova::sim {

namespace {

constexpr BusTime kTimeTagTick{20'000};
constexpr std::uint32_t kDefaultOptions = 0x41C;
constexpr std::uint32_t kDefaultClockWord = 0x10000;
constexpr std::uint16_t kDefaultLatency = 2;
constexpr std::size_t kLongestEventName = 9;

// The first rate is skipped and the index stops at the last. With four rates, speed 0 takes
// rates[1] and speed 5 takes rates[3]; with fewer than two rates the tick stands in.
BusTime rate_period(const ModelRecord& model, std::size_t speed)
{
    if (model.rates.size() < 2)
        return kTimeTagTick;
    return BusTime{time_to_picoseconds(model.rates[std::min(speed + 1, model.rates.size() - 1)].period)};
}

/// Stores everything and triggers on the event in slot 0.
Sequence default_sequence(std::uint8_t sampling)
{
    constexpr std::uint8_t kExpressionAll = 0x8F, kExpressionSlot0 = 0x0F;
    constexpr std::uint16_t kSlot0Matches = 0xAAAA;
    constexpr std::uint32_t kDefaultDelay = 40;

    // A truth table has 16 bits. 0xFFFF holds for all sixteen combinations, 0xAAAA just for the
    // odd-numbered ones, where the lowest bit, that of slot 0, is set.
    Branch always{.implicit = true};
    always.truth.fill(0xFFFF);
    Branch trigger{.next = 1, .expression = 1, .target = 2, .trigger = true};
    trigger.truth.fill(kSlot0Matches);
    Branch stay = always;
    stay.target = 1;

    // Slots number the events from 1, so slot 0 holds the program's first event, "AnyThing". The
    // order of the branches matters, as trigger.next and the state's first_branch and last_branch
    // are indexes into it.
    Sequence sequence{.slots = {1},
                      .sampling = sampling,
                      .branches = {trigger, stay},
                      .pool = {kExpressionAll, kExpressionSlot0}};
    sequence.delays.fill(kDefaultDelay);
    // State 0 is idle, state 1 waits for the trigger, and state 2 is where the trigger branch
    // leads. All three store with the same condition, so storing goes on after the trigger.
    sequence.states.assign(3, {.timing = (sampling & kSampleTiming) != 0, .store = always});
    sequence.states[0].kind = kind::kIdle;
    State& first = sequence.states[1];
    first.inherits_sampling = first.no_store_line = first.store.implicit = false;
    first.store.expression = 0;
    first.kind = kind::kIf;
    first.first_branch = 0;
    first.last_branch = 1;
    return sequence;
}

Program default_program(const Target& target, std::uint8_t named_events, std::uint8_t sampling)
{
    Program program{.events = {{"AnyThing"}}, .sequence = default_sequence(sampling)};
    for (std::uint8_t i = 0; i < named_events; ++i) {
        // The name is cut to eight characters to leave room for a digit: "ABCDEFGHIJ" gives
        // "ABCDEFGH0". The counted number is taken after the push, so the first named event,
        // behind "AnyThing", is number 2.
        program.events.push_back(
            {fmt::format("{}{}", model_entry(target.id).name.substr(0, kLongestEventName - 1), i)});
        program.statistics.counted.at(i) = static_cast<std::uint8_t>(program.events.size());
    }
    // The QMEX analyzers do not offer their first rate.
    program.sequence.speed = program.statistics.speed = is_q_model(target.id) ? 1 : 0;
    return program;
}

bool has_only_clock_sampling(const Board& board)
{
    constexpr std::uint8_t kReducedTracerIds[] = {6, 22, 30};
    return std::ranges::count(kReducedTracerIds, board.tracer_id) > 0;
}

} // namespace

Setup default_setup(const Board& board, const Target& target)
{
    // Reads only the target's id and model, so it can be called before the target has a setup.
    const ModelRecord& model = *target.model;
    const bool short_planes = is_vsb_state_model(target.id);
    Setup setup{
        .name = "Default",
        .max_events =
            std::min<std::uint8_t>(model.seqevents, board.product == Product::Vme ? 4 : kEventSlots),
        .options = kDefaultOptions | (is_pci_state_model(target.id) ? kOptionGrantInputs : 0),
        .latency = kDefaultLatency,
        .clock_word = kDefaultClockWord,
        .plane_bytes = static_cast<std::uint8_t>(model.samplewidth - (short_planes ? 1 : 0)),
    };
    // PCI timing models are tested first because they need kSampleTimingBoard too, which the
    // second case would leave out.
    const std::uint8_t sampling = is_pci_timing_model(target.id) ? kSampleTiming | kSampleTimingBoard
                                  : samples_only_timing(target)  ? kSampleTiming
                                                                 : 0;
    setup.programs.push_back(default_program(target, setup.max_events, sampling));
    // The second program samples by timing whatever the first one does, and back() below must
    // refer to it, so it is pushed before its mode is set.
    if (model.modelflag & kModelTwoPrograms) {
        setup.programs.push_back(default_program(target, setup.max_events, kSampleTiming));
        setup.programs.back().statistics.pci_mode = 1;
        setup.clock_program = has_only_clock_sampling(board);
    }
    return setup;
}

bool samples_only_timing(const Target& target)
{
    return target.model->reltime.empty();
}

Sampler make_sampler(const Board& board, const Target& target, const Setup& setup)
{
    // Bus options come from the setup passed in, which need not be target.setup, but the stretch
    // options come from the target itself.
    const ModelRecord& model = *target.model;
    switch (model_entry(target.id).bus) {
    case Bus::Vsb: return make_vsb_sampler(model);
    case Bus::Scsi: return make_scsi_sampler(model);
    case Bus::Futurebus: return make_futurebus_sampler(model);
    case Bus::Pci:
        return make_pci_sampler(model, {.clock = bus_clock(board),
                                        .details = (setup.active().sequence.sampling & kSampleDetails) != 0,
                                        .retries = (setup.options & kOptionTargetRetries) != 0,
                                        .parity = (setup.options & kOptionNoParity) == 0,
                                        .grants = (setup.options & kOptionGrantInputs) != 0});
    case Bus::Vme: break;
    }
    // A model on the VME bus without an AM field gets the sideband sampler.
    if (!find_field(model, "AM"))
        return make_sideband_sampler(model);
    return make_vme_sampler(model, {target.options.stretch_requests, target.options.stretch_interrupts});
}

BusTime bus_clock(const Board& board)
{
    // Setups carry the period in 16 bits, and the program rounds it to 100 ps.
    constexpr std::int64_t kStep = 100, kShortest = 1'000, kLongest = 65'400;
    // 33,000,000 Hz gives 30,303 ps, rounded to 30,300. A clock of 0 Hz counts as 1 Hz, which
    // avoids a division by zero and ends at the longest period.
    const std::int64_t period = std::pico::den / std::max<std::uint32_t>(board.clock_hz, 1);
    return BusTime{std::clamp((period + kStep / 2) / kStep * kStep, kShortest, kLongest)};
}

BusTime clock_period(const Board& board, const Target& target)
{
    if (is_pci_timing_model(target.id))
        return rate_period(*target.model, 0);
    return is_pci_model(target.id) ? bus_clock(board) : kTimeTagTick;
}

BusTime sample_period(const Board& board, const Target& target, std::uint8_t speed)
{
    // The speed has no effect on PCI models, which sample at their own clock period.
    return is_pci_model(target.id) ? clock_period(board, target) : rate_period(*target.model, speed);
}

} // namespace tracova::sim
