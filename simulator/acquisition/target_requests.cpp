/*
 * Answers requests about the tracer's targets: which there are, which is current, and their
 * options, trigger settings and setups. A handler takes the tracer and a reader over the packet's
 * data, and the table at the end ties it to a packet type. Many handlers work on tracer.current,
 * an index into tracer.targets, so their effect depends on the last selection or reconfiguration.
 * A setup can span packets: collect_setup() gathers them in tracer.incoming_setup and decodes the
 * whole, while send_setup() encodes one for the way back.
 */
#include "simulator/acquisition/setup_codec.h"
#include "simulator/requests.h"
#include "simulator/wire/stream.h"

namespace tracova::sim {

namespace {

constexpr std::size_t kTimingBoardKind = 5;
constexpr std::uint32_t kClockPeriodBits = 0xFFFF;

// The index is checked by at(), which throws when the tracer has no targets, so callers need a
// current target beforehand.
Target& current(Tracer& tracer)
{
    return tracer.targets.at(tracer.current);
}

Target* find_numbered(Tracer& tracer, std::uint8_t number)
{
    const std::optional<ModelId> id = to_model_id(number);
    return id ? find_target(tracer, *id) : nullptr;
}

// The index comes from pointer arithmetic, so target must be an element of tracer.targets and not
// a copy.
void make_current(Tracer& tracer, const Target& target)
{
    tracer.current = static_cast<std::size_t>(&target - tracer.targets.data());
}

// Targets

void ask_models(Tracer& tracer, ByteReader&)
{
    ByteWriter reply;
    for (const Target& target : tracer.targets)
        reply.append(Bytes{model_number(target.id), target.configured});
    send(tracer, {type::kModels, reply.bytes});
}

void ask_current_target(Tracer& tracer, ByteReader&)
{
    send(tracer, {type::kCurrentTarget, {model_number(current(tracer).id)}});
}

void select_target(Tracer& tracer, ByteReader& data)
{
    const Target* target = find_numbered(tracer, data.u8());
    if (!data.ok())
        return;
    if (!target || !target->configured)
        return send_error(tracer, Error::NotConfigured);
    make_current(tracer, *target);
    send(tracer, {type::kDone});
}

// Targets of one bus kind exclude each other. VSB, SCSI and VXI share kind 2, so choosing VSB
// unconfigures the other two and leaves a VME target of kind 1 alone. The loop meets the chosen
// target too, which therefore loses its acquisition and trace even if it was configured before.
void configure(Tracer& tracer, Target& chosen)
{
    for (Target& rival : tracer.targets) {
        if (model_entry(rival.id).bus_kind != model_entry(chosen.id).bus_kind)
            continue;
        // A current target about to lose its configuration hands its place to the chosen one.
        if (&rival == current_target(tracer))
            make_current(tracer, chosen);
        rival.configured = &rival == &chosen;
        rival.state = SamplingState::NotRunning;
        rival.acquisition.reset();
        rival.trace.reset();
    }
}

void reconfigure(Tracer& tracer, ByteReader& data)
{
    const ByteView numbers = data.take_rest();
    // The numbers are checked before the first is applied, so one bad number changes nothing. Of
    // two numbers with the same bus kind, the later wins.
    if (!std::ranges::all_of(numbers, [&](std::uint8_t number) { return find_numbered(tracer, number); }))
        return send_error(tracer, Error::NotConfigured);
    for (const std::uint8_t number : numbers)
        configure(tracer, *find_numbered(tracer, number));
    send(tracer, {type::kDone});
}

// Options

void ask_state_options(Tracer& tracer, ByteReader&)
{
    const StateOptions& options = current(tracer).options;
    send(tracer, {type::kStateOptions,
                  {options.extended_tags, options.stretch_requests, options.stretch_interrupts}});
}

void set_state_options(Tracer& tracer, ByteReader& data)
{
    const StateOptions options{data.u8() != 0, data.u8() != 0, data.u8() != 0};
    if (data.ok())
        current(tracer).options = options;
}

void ask_trigger_out(Tracer& tracer, ByteReader&)
{
    ByteWriter reply;
    reply.le(current(tracer).trigger_out);
    send(tracer, {type::kTriggerOut, reply.bytes});
}

void set_trigger_out(Tracer& tracer, ByteReader& data)
{
    if (const auto word = data.le<std::uint16_t>(); data.ok())
        current(tracer).trigger_out = word;
}

void ask_trigger_in(Tracer& tracer, ByteReader&)
{
    send(tracer, {type::kTriggerIn, {current(tracer).trigger_in}});
}

void set_trigger_in(Tracer& tracer, ByteReader& data)
{
    if (const std::uint8_t option = data.u8(); data.ok())
        current(tracer).trigger_in = option;
}

// Setups

/// The clock is measured, so the reply carries the true one whatever the setup was sent with.
void send_setup(Tracer& tracer, std::uint8_t packet_type, Setup setup)
{
    const auto period = static_cast<std::uint32_t>(clock_period(tracer.board, current(tracer)).count());
    // The low 16 bits are replaced and the upper ones stay: 0x00051234 with a period of 30000
    // (0x7530) becomes 0x00057530. The period must fit in those 16 bits.
    setup.clock_word = (setup.clock_word & ~kClockPeriodBits) | period;
    send_stream(tracer, write_setup(packet_type, setup, {.clock_hz = tracer.board.clock_hz}));
}

void ask_run_setup(Tracer& tracer, ByteReader&)
{
    send_setup(tracer, type::kRunSetup, current(tracer).setup);
}

void ask_trace_setup(Tracer& tracer, ByteReader&)
{
    const Target& target = current(tracer);
    // A trace answers with the setup kept in it, so a run setup sent later does not show here.
    // Without a trace the run setup stands in.
    send_setup(tracer, type::kTraceSetup, target.trace ? target.trace->setup : target.setup);
}

void ask_stored_setup(Tracer& tracer, ByteReader& data)
{
    const std::size_t slot = data.u8();
    if (!data.ok())
        return;
    if (slot >= current(tracer).stored.size())
        return send_error(tracer, Error::NoSuchSlot);
    send_setup(tracer, type::kStoredSetup, current(tracer).stored[slot]);
}

void ask_setup_names(Tracer& tracer, ByteReader&)
{
    StreamWriter out(type::kSetupNames);
    for (const Target& target : tracer.targets) {
        out.append(Bytes{model_number(target.id), static_cast<std::uint8_t>(target.stored.size()), 0});
        out.delimit();
        for (const Setup& setup : target.stored) {
            out.c_string(setup.name);
            out.delimit();
        }
    }
    send_stream(tracer, out.finish());
}

/// The setup that this packet completes. A damaged one is reported.
std::optional<Setup> collect_setup(Tracer& tracer, ByteReader& data)
{
    // Run setups and stored setups share this buffer, so the packets of one must be complete
    // before the other starts.
    const std::optional<Bytes> stream = collect_stream(tracer.incoming_setup, data.take_rest());
    if (!stream)
        return std::nullopt;
    const Target& target = current(tracer);
    // The stream does not tell these two things, so they come from the current target: as many
    // programs as its present setup has, and no statistics for kind 5.
    std::optional<Setup> setup =
        read_setup(*stream, {.programs = target.setup.programs.size(),
                             .statistics = model_entry(target.id).bus_kind != kTimingBoardKind});
    if (!setup)
        send_error(tracer, Error::BadStream);
    return setup;
}

void set_run_setup(Tracer& tracer, ByteReader& data)
{
    std::optional<Setup> setup = collect_setup(tracer, data);
    // Packets before the last one set the flag too, and start() refuses to run while it is set. A
    // setup read in full clears it; until then the former one stays in place.
    current(tracer).setup_damaged = !setup;
    if (setup)
        current(tracer).setup = std::move(*setup);
}

void store_setup(Tracer& tracer, ByteReader& data)
{
    std::optional<Setup> setup = collect_setup(tracer, data);
    if (!setup)
        return;
    if (current(tracer).stored.size() == kMaxStoredSetups)
        return send_error(tracer, Error::NoSuchSlot);
    current(tracer).stored.push_back(std::move(*setup));
}

void delete_setup(Tracer& tracer, ByteReader& data)
{
    std::vector<Setup>& stored = current(tracer).stored;
    const std::uint8_t slot = data.u8();
    if (!data.ok())
        return;
    if (slot >= stored.size())
        return send_error(tracer, Error::NoSuchSlot);
    // Later setups move down a slot: with slot 1 of three gone, the former slot 2 answers to 1.
    stored.erase(stored.begin() + slot);
}

constexpr Request kRequests[] = {
    {type::kAskModels, ask_models},
    {type::kAskSetupNames, ask_setup_names, true},
    {type::kAskCurrentTarget, ask_current_target, true},
    {type::kSelectTarget, select_target},
    {type::kReconfigure, reconfigure},
    {type::kAskStateOptions, ask_state_options, true},
    {type::kStateOptions, set_state_options, true},
    {type::kAskTriggerOut, ask_trigger_out, true},
    {type::kTriggerOut, set_trigger_out, true},
    {type::kAskTriggerIn, ask_trigger_in, true},
    {type::kTriggerIn, set_trigger_in, true},
    {type::kAskRunSetup, ask_run_setup, true},
    {type::kAskTraceSetup, ask_trace_setup, true},
    {type::kAskStoredSetup, ask_stored_setup, true},
    {type::kRunSetup, set_run_setup, true},
    {type::kStoredSetup, store_setup, true},
    {type::kDeleteSetup, delete_setup, true},
};

} // namespace

std::span<const Request> target_requests()
{
    return kRequests;
}

} // namespace tracova::sim
