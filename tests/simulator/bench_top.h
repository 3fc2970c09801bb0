#pragma once

#include "records/sample_buffer.h"
#include "records/search_state.h"
#include "records/trace_info.h"
#include "simulator/tracer.h"

#include <gmock/gmock.h>

namespace tracova {

/// A simulated tracer without a line, spoken to with the program's own codecs and compiler. The two
/// sides were written apart, so every test here also checks them against each other.
class BenchTop {
public:
    explicit BenchTop(std::string_view board = "vme", const sim::Options& options = {.depth = 64});

    /// Hands over a request and gives what the tracer has to say until it has nothing more to do.
    std::vector<sim::Packet> ask(const sim::Packet& request);
    /// Lets time pass until the tracer is idle, or has been waiting for a long time.
    std::vector<sim::Packet> settle();

    /// Configures a model, makes it current and fetches its setup.
    void choose(ModelId id);
    SetupRecord fetch_setup(const sim::Packet& request);
    std::vector<sim::Packet> send_setup(std::uint8_t type);

    SetupRecord& setup() { return *info.setup; }
    /// The k-th named event, which takes the k-th letter as its name.
    EventRecord& event(char name);
    void set_address(char event_name, std::string_view pattern);
    void set_field(char event_name, std::string_view field, std::string_view value_name);
    /// Compiles the statements, after a Sampling line unless they bring their own.
    void program(const std::string& text);

    /// Sends the setup, runs it and gives the states that were reported.
    std::vector<sim::SamplingState> run();
    Msg upload(SampleBuffer& buffer, SearchState* search = nullptr, bool waveform = false);
    /// The whole trace, with absolute times.
    std::vector<Sample> trace();
    /// The data column of the whole trace.
    std::vector<std::uint64_t> data();

    std::uint64_t value(const Sample& sample, const ByteMap& column) const;
    std::uint32_t value(const Sample& sample, std::string_view field) const;
    std::int64_t nanoseconds(const Sample& sample) const;

    std::unique_ptr<sim::Tracer> tracer;
    TraceInfo info;
};

/// One write to each address, with its position in the list as data.
std::vector<sim::BusCycle> writes_to(const std::vector<std::uint64_t>& addresses);

} // namespace tracova
