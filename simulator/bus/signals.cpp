/*
 * Maps values onto scattered bits of a sample and draws held levels as phases. A Signal packs its
 * bit numbers into runs once, when it is built, and set() and get() then work run by run.
 * Waveform::hold() uses set() to toggle the clock among the levels that it appends.
 */
#include "simulator/bus/signals.h"

#include <algorithm>
#include <ranges>

namespace tracova::sim {

namespace {

constexpr std::size_t kWidestSignal = 64;
/// A scripted pause of minutes is not drawn edge by edge.
constexpr int kMostClockPeriods = 1 << 14;

std::vector<int> field_bits(const ModelRecord& model, std::string_view name)
{
    const FieldDef* field = find_field(model, name);
    return field ? field->bits : std::vector<int>{};
}

} // namespace

Signal::Signal(const std::vector<int>& bits)
{
    for (std::size_t i = 0; i < std::min(bits.size(), kWidestSignal); ++i) {
        const auto byte = static_cast<std::uint8_t>(bits[i] / 8);
        const auto shift = static_cast<std::uint8_t>(bits[i] % 8);
        // Ends the signal instead of skipping the bit, which would move every later bit of the
        // value down by one place.
        if (byte >= kMaxLanes)
            break;
        // Bits 8, 9, 10 and 3 become a run of three in byte 1 and a run of one in byte 0. A run
        // stays within its byte, so its width is at most 8.
        if (!runs_.empty() && runs_.back().byte == byte && runs_.back().shift + runs_.back().width == shift)
            ++runs_.back().width;
        else
            runs_.push_back({byte, shift, 1});
    }
}

Signal::Signal(const ModelRecord& model, std::string_view name) : Signal(field_bits(model, name)) {}

Signal::Signal(const ByteMap& map) : Signal(bits_of(map.positions)) {}

void Signal::set(Sample& sample, std::uint64_t value) const
{
    for (const Run& run : runs_) {
        const unsigned mask = ((1u << run.width) - 1) << run.shift;
        sample[run.byte] =
            static_cast<std::uint8_t>((sample[run.byte] & ~mask) | (value << run.shift & mask));
        value >>= run.width;
    }
}

std::uint64_t Signal::get(const Sample& sample) const
{
    std::uint64_t value = 0;
    // The last run holds the most significant bits, so it goes in first and is shifted up by the
    // others.
    for (const auto& run : std::views::reverse(runs_))
        value = value << run.width | (sample[run.byte] >> run.shift & ((1u << run.width) - 1));
    return value;
}

std::vector<int> bits_of(const std::vector<int>& byte_positions)
{
    std::vector<int> bits;
    // The last position is the least significant byte: {2, 3} gives bits 24 to 31, then 16 to 23.
    for (const int position : std::views::reverse(byte_positions))
        for (int bit = 0; bit < 8; ++bit)
            bits.push_back(position * 8 + bit);
    return bits;
}

Sample idle_levels(const ModelRecord& model)
{
    Sample levels{};
    for (const FieldDef& field : model.fields)
        if (field.name.ends_with('*') || field.name.ends_with('#'))
            Signal(field.bits).assert_low(levels, 0);
    return levels;
}

void Waveform::hold(std::vector<Phase>& phases, BusTime length)
{
    // A missing clock or a zero period makes this false, which keeps the modulo below from
    // dividing by zero. A pause too long to draw becomes one phase, but `elapsed` still advances,
    // so later edges stay in step.
    const bool draw_clock = clock && length < kMostClockPeriods * clock_period;
    const BusTime half = clock_period / 2;
    while (length > BusTime{}) {
        // Stops at the next clock edge: with a half period of 50'000 and 30'000 elapsed, a hold of
        // 60'000 becomes 20'000 high and 40'000 low.
        const BusTime step = draw_clock ? std::min(length, half - elapsed % half) : length;
        if (draw_clock)
            clock.set(levels, elapsed / half % 2 == 0);
        phases.push_back({levels, step});
        elapsed += step;
        length -= step;
    }
}

} // namespace tracova::sim
