/*
 * Plays the host's side of the conversation with a simulated tracer and moves the simulated clock
 * by hand. choose() fills info with a model and its setup; event(), the set functions and
 * program() then change that setup in memory, and run() sends it and starts sampling. upload()
 * decodes the trace with the same info, and trace() and data() build on it. Because choose()
 * replaces the setup, changes made before it are lost, and changes made after run() reach the
 * tracer only when the setup is sent again.
 */
#include "simulator/bench_top.h"

#include "link/setup_codec.h"
#include "link/upload_codec.h"
#include "records/sample_time.h"
#include "setup/events/adda_pattern.h"
#include "setup/events/field_pattern.h"
#include "setup/sequencer/compiler.h"

namespace tracova {

namespace {

// Bounds settle() for a tracer that has something due again at every step, such as one with
// endless traffic.
constexpr int kMostSteps = 300;

// Lets a decoder read a reply that is spread over several packets. The first packet is given at
// once and each later one only when the reader asks for more, so asking too often gives
// MissingReply and asking too rarely fails the check on leftovers. An empty list throws at at(0).
Msg read_stream(const std::vector<sim::Packet>& packets, const std::function<Msg(StreamReader&)>& parse)
{
    std::size_t next = 1;
    StreamReader in(packets.at(0).data, [&]() -> Result<Bytes> {
        if (next == packets.size())
            return Msg::MissingReply;
        return packets[next++].data;
    });
    const Msg result = parse(in);
    EXPECT_EQ(next, packets.size()) << "packets were left over";
    return result;
}

} // namespace

// The board name must be one that find_board knows, since the result is dereferenced unchecked. A
// board that starts without targets leaves info without model and setup until choose() is called.
BenchTop::BenchTop(std::string_view board, const sim::Options& options)
    : tracer(std::move(*sim::make_tracer(*sim::find_board(board), options)))
{
    if (!tracer->targets.empty())
        choose(tracer->targets.front().id);
}

std::vector<sim::Packet> BenchTop::ask(const sim::Packet& request)
{
    sim::handle_request(*tracer, request);
    return settle();
}

std::vector<sim::Packet> BenchTop::settle()
{
    std::vector<sim::Packet> packets;
    sim::LinkEnd& link = tracer->link;
    for (int step = 0; step < kMostSteps; ++step) {
        // The packet being sent left the queue before those still waiting, so it is taken first to
        // keep the order.
        if (link.sending)
            packets.push_back(link.sending->packet);
        for (const sim::Outgoing& waiting : link.queue)
            packets.push_back(waiting.packet);
        // Stands in for the line: what has been collected counts as sent, and the next pass cannot
        // collect it twice.
        link = {};
        const std::optional<sim::Time> due = sim::next_wake(*tracer);
        // Something due in exactly 100 ms is still waited for. Anything later counts as idle, and
        // the clock stays where it is.
        if (!due || *due > tracer->now + std::chrono::milliseconds(100))
            break;
        // A wake that is already overdue is handled at the present time, so the clock never runs
        // backwards.
        sim::advance(*tracer, std::max(*due, tracer->now));
    }
    return packets;
}

void BenchTop::choose(ModelId id)
{
    ask({sim::type::kReconfigure, {model_number(id)}});
    ask({sim::type::kSelectTarget, {model_number(id)}});
    // The model has to be in place before the setup is fetched, because decode_setup() reads the
    // packets with its help.
    info.model = std::make_shared<ModelRecord>(*sim::current_target(*tracer)->model);
    info.setup = fetch_setup({sim::type::kAskRunSetup});
}

SetupRecord BenchTop::fetch_setup(const sim::Packet& request)
{
    SetupRecord fetched;
    EXPECT_EQ(
        read_stream(ask(request), [&](StreamReader& in) { return decode_setup(in, *info.model, fetched); }),
        Msg::None);
    return fetched;
}

std::vector<sim::Packet> BenchTop::send_setup(std::uint8_t type)
{
    // All packets of the setup are handed over at the same simulated moment, before any time
    // passes.
    for (const Bytes& data : encode_setup(setup(), *info.model, setup().options))
        sim::handle_request(*tracer, {type, data});
    return settle();
}

EventRecord& BenchTop::event(char name)
{
    // Slot 0 is never reached by a letter: 'a' is slot 1 and 'b' slot 2. A letter beyond the table
    // throws. The name is written on each call, so even looking at an event names it.
    EventRecord& named = setup().events.at(static_cast<std::size_t>(name - 'a' + 1));
    named.name = name;
    return named;
}

void BenchTop::set_address(char event_name, std::string_view pattern)
{
    string_to_adda(event(event_name), *info.model, kCodeAddress, pattern);
}

void BenchTop::set_field(char event_name, std::string_view field, std::string_view value_name)
{
    const FieldDef& definition = *find_field(*info.model, field);
    const auto name = std::ranges::find(definition.values, value_name, &ValueName::name);
    // A failed ASSERT leaves only this function. The test goes on with the event unchanged.
    ASSERT_NE(name, definition.values.end()) << value_name;
    set_binarymnem(event(event_name), definition, *name);
}

void BenchTop::program(const std::string& text)
{
    std::vector<std::string> speeds;
    // Starts at 1, so speed 0 of the compiled sequence means rates[1]. upload() adds the 1 back.
    for (std::size_t rate = 1; rate < info.model->rates.size(); ++rate)
        speeds.push_back(info.model->rates[rate].name);
    const bool pci = is_pci_state_model(info.model->id);
    const std::string sampling = text.starts_with("Sampling") ? ""
                                 : pci                        ? "Sampling in TRANSFER mode\n"
                                                              : "Sampling in STATE mode\n";
    // Text starting with "If" gets both lines and text starting with "Store" only the Sampling
    // line. Text with its own Sampling line gets neither, so it has to bring its Store line too.
    const std::string store = text.starts_with("Store") || sampling.empty() ? "" : "Store (ALL)\n";
    const auto compiled =
        SeqSyntaxCheckAndCompile(sampling + store + text, setup().seq, {setup().events, speeds, pci});
    ASSERT_TRUE(compiled) << text;
    setup().seq = *compiled;
}

std::vector<sim::SamplingState> BenchTop::run()
{
    EXPECT_THAT(send_setup(sim::type::kRunSetup), testing::IsEmpty());
    std::vector<sim::SamplingState> states;
    for (const sim::Packet& packet : ask({sim::type::kRun}))
        if (packet.type == sim::type::kStatusReport)
            states.push_back(
                sim::SamplingState{packet.data.at(sim::model_entry(info.model->id).bus_kind - 1)});
    return states;
}

Msg BenchTop::upload(SampleBuffer& buffer, SearchState* search, bool waveform)
{
    const auto reply = ask({sim::type::kUpload, encode_upload_request(info, buffer, search, waveform)});
    const Msg result =
        read_stream(reply, [&](StreamReader& in) { return decode_upload(in, info, buffer, search); });
    // The period is set before add_abs_times() receives info. Absolute times are added only after
    // a successful upload, for a model with a relative time column and without extraction by a
    // search.
    setup().sample_period = info.model->rates.at(setup().seq.speed + 1u).period;
    if (result == Msg::None && !info.model->reltime.empty() && !(search && search->extract_on))
        add_abs_times(info, buffer);
    return result;
}

std::vector<Sample> BenchTop::trace()
{
    SampleBuffer buffer{.count = kMaxLoadedSamples};
    EXPECT_EQ(upload(buffer), Msg::None);
    return buffer.samples;
}

std::vector<std::uint64_t> BenchTop::data()
{
    std::vector<std::uint64_t> column;
    for (const Sample& sample : trace())
        column.push_back(value(sample, info.model->data));
    return column;
}

std::uint64_t BenchTop::value(const Sample& sample, const ByteMap& column) const
{
    std::uint64_t joined = 0;
    // The first position is the most significant byte: bytes 12 and 34 give 0x1234. The positions
    // need not be adjacent in the sample.
    for (const int position : column.positions)
        joined = joined << 8 | sample.at(static_cast<std::size_t>(position));
    return joined;
}

std::uint32_t BenchTop::value(const Sample& sample, std::string_view field) const
{
    return field_value(*find_field(*info.model, field), sample);
}

std::int64_t BenchTop::nanoseconds(const Sample& sample) const
{
    // The division drops the fraction towards zero, so 1999 ps give 1 and -1999 ps give -1.
    return time_to_picoseconds(read_absolute_time(*info.model, sample)) / 1000;
}

std::vector<sim::BusCycle> writes_to(const std::vector<std::uint64_t>& addresses)
{
    std::vector<sim::BusCycle> cycles;
    for (const std::uint64_t address : addresses)
        cycles.push_back(sim::write_cycle(address, cycles.size()));
    return cycles;
}

} // namespace tracova
