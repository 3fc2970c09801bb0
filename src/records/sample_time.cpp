/*
 * Works out the time between samples and converts absolute times to and from their stored bytes.
 * `start_sample_clock` gathers what depends on the model and the trace, and `sample_interval` then
 * uses it for each sample, choosing between the fixed period and the time tag. The clock keeps a
 * pointer to the model, which must outlive it. Absolute times need no clock, only the byte
 * positions in the model.
 */
#include "records/sample_time.h"

namespace tracova {
namespace {

constexpr std::uint16_t kStandardTick = 20'000;
constexpr std::uint32_t kStandardOffset = 50'000;
constexpr std::uint32_t kQBoardOffset = 70'000;

// Picoseconds need 30 bits, which leaves the top of their word for two flags.
constexpr std::uint32_t kStoredNegative = 0x8000'0000;
// The 30 bits below reach 1,073,741,823, enough for the 999,999,999 ps that can precede a full
// millisecond.
constexpr std::uint32_t kStoredBeyondRange = 0x4000'0000;

} // namespace

std::uint16_t time_tag_tick(ModelId model, std::uint16_t clock_period)
{
    return is_pci_model(model) ? clock_period : kStandardTick;
}

std::uint32_t time_tag_offset(ModelId model, std::uint16_t clock_period)
{
    // On PCI models a tag of 0 stands for one clock period; the other models ignore
    // `clock_period`.
    if (is_pci_model(model))
        return clock_period;
    return is_q_model(model) ? kQBoardOffset : kStandardOffset;
}

SampleClock start_sample_clock(const ModelRecord& model, std::uint16_t clock_period, bool mantissa,
                               TimeValue fixed_period)
{
    // Without a sync bit, `sample_interval` uses the time tag for every sample. PCI models get
    // none even if they have a field named "sync".
    return {
        .model = &model,
        .scale = set_time_tag_base(time_tag_tick(model.id, clock_period), mantissa,
                                   time_tag_offset(model.id, clock_period)),
        .fixed_period = fixed_period,
        .sync_bit = is_pci_model(model.id) ? std::nullopt : find_field_bit(model, "sync"),
    };
}

TimeTag sample_time_tag(const ModelRecord& model, const Sample& sample)
{
    // High byte first: bytes 0x12 and 0x34 give 0x1234.
    unsigned tag = 0;
    for (const int position : model.reltime)
        tag = tag << 8 | sample[static_cast<std::size_t>(position)];
    return static_cast<TimeTag>(tag);
}

TimeValue sample_interval(const SampleClock& clock, const Sample& sample)
{
    // A clear sync bit marks a sample taken in timing mode, so its tag is not read.
    if (clock.sync_bit && !sample_bit(sample, *clock.sync_bit))
        return clock.fixed_period;
    // Only `Pci752` has a valid bit, bit 6 of byte 11. When it is clear, the tag counts as 0 and
    // the recorded bytes are ignored.
    const bool tag_valid = clock.model->id != ModelId::Pci752 || sample_bit(sample, kTagValidBit);
    return get_time_tag(clock.scale, tag_valid ? sample_time_tag(*clock.model, sample) : 0,
                        clock.scale.mantissa);
}

TimeValue read_absolute_time(const ModelRecord& model, const Sample& sample)
{
    std::uint64_t stored = 0;
    for (const int position : model.abstime)
        stored = stored << 8 | sample[static_cast<std::size_t>(position)];

    // The upper word holds the milliseconds, the lower one the picoseconds and two flags:
    // 0x80000005 reads as 5 ps with the negative flag.
    const auto low = static_cast<std::uint32_t>(stored);
    TimeValue time;
    set_time_value(
        time, static_cast<std::uint32_t>(stored >> 32), low & ~(kStoredNegative | kStoredBeyondRange),
        (low & kStoredNegative ? kTimeNegative : 0) | (low & kStoredBeyondRange ? kTimeBeyondRange : 0));
    return time;
}

void write_absolute_time(const ModelRecord& model, Sample& sample, TimeValue time)
{
    // Clearing the top two bits first keeps stray picosecond bits from being read back as flags.
    std::uint32_t low = time.picoseconds & ~(kStoredNegative | kStoredBeyondRange);
    if (time.flags & kTimeNegative)
        low |= kStoredNegative;
    if (time.flags & kTimeBeyondRange)
        low |= kStoredBeyondRange;

    std::uint64_t stored = std::uint64_t{time.milliseconds} << 32 | low;
    // Takes the top byte each time and shifts the next one up, matching the order in
    // `read_absolute_time`. A model without time bytes leaves the sample unchanged.
    for (const int position : model.abstime) {
        sample[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(stored >> 56);
        stored <<= 8;
    }
}

} // namespace tracova
