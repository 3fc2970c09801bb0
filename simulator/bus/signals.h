#pragma once

#include "records/model_record.h"
#include "simulator/bus/sampler.h"

namespace tracova::sim {

/// The place of a signal or a group of signals in a model's samples. One that the model lacks has
/// no bits, so a probe can serve every model of its bus.
class Signal {
public:
    Signal() = default;
    /// `bits` are sample bit numbers, least significant first.
    explicit Signal(const std::vector<int>& bits);
    /// The field with that name.
    Signal(const ModelRecord& model, std::string_view name);
    explicit Signal(const ByteMap& map);

    explicit operator bool() const { return !runs_.empty(); }
    void set(Sample& sample, std::uint64_t value) const;
    std::uint64_t get(const Sample& sample) const;
    /// For active-low signals: asserts those whose bit is set in `lines` and releases the others.
    void assert_low(Sample& sample, std::uint64_t lines) const { set(sample, ~lines); }

private:
    /// Neighbouring bits of one byte.
    struct Run {
        std::uint8_t byte = 0;
        std::uint8_t shift = 0;
        std::uint8_t width = 0;
    };
    std::vector<Run> runs_;
};

/// The sample bits of a byte map, least significant first.
std::vector<int> bits_of(const std::vector<int>& byte_positions);

/// A sample with every signal released: those named with a final '*' or '#' are high.
Sample idle_levels(const ModelRecord& model);

/// Draws the levels of a bus through time, with a free-running clock among them.
struct Waveform {
    Sample levels{};
    Signal clock = {};
    BusTime clock_period{};
    BusTime elapsed{};

    /// Appends the present levels, lasting for `length`.
    void hold(std::vector<Phase>& phases, BusTime length);
};

} // namespace tracova::sim
