/*
 * Gives each PCI sample the clocks it waited, as a time or as a count. Old traces of models other
 * than Pci752 go to old_wait_decode, which relies on the stored counter alone. Otherwise the first
 * transfer of a transaction takes the counter and later ones their time tags, and both are held to
 * the same limit. Samples without a known wait show dots.
 */
#include "tracedata/decode/decode.h"
#include "tracedata/decode/signal_request.h"
#include "tracedata/store_qualifiers.h"

#include <algorithm>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr std::string_view kNoTime = "   ....";
constexpr std::string_view kNoCount = "   .";
constexpr int kTimeWidth = 8;
constexpr int kCountWidth = 5;

/// The counts at which the wait counters stop.
constexpr std::uint32_t kOldWaitLimit = 127;
constexpr std::uint32_t kWaitLimit = 126;
constexpr std::uint32_t kPci752WaitLimit = 62;

/// The latency option with which old traces count the waits inside a burst too.
constexpr int kLatencyOfEveryTransfer = 2;

std::string time_text(std::uint32_t picoseconds, bool at_limit, bool with_tenths)
{
    // The thresholds lie where rounding would reach 1000 ns and need a fourth digit: with tenths,
    // 999,950 ps becomes 1.00us and not 1000.0ns.
    if (picoseconds >= (with_tenths ? 999'950U : 999'500U)) {
        const std::uint32_t hundredths = (picoseconds + 5000) / 10'000;
        return fmt::format("{}{}.{:02}us", at_limit ? '>' : ' ', hundredths / 100, hundredths % 100);
    }
    if (with_tenths)
        return fmt::format("{:3}.{}ns", (picoseconds + 50) / 1000, (picoseconds + 50) % 1000 / 100);
    return fmt::format("  {:3}ns", (picoseconds + 500) / 1000);
}

std::optional<ColumnText> old_wait_decode(const SignalRequest& request)
{
    const SetupRecord& setup = *request.trace.setup;
    const bool qualified = isStoreQ(setup);
    ColumnFinder find(request.data);
    const auto sync = find("sync");
    const auto burst = find("Burst#");
    return find.make_text(request.bit_count() + 1, [&](std::size_t i) {
        const std::uint32_t clocks = request.values[i];
        // Under a store qualifier, clocks between two stored samples may be missing, so no wait is
        // given.
        if (sync[i] == 0 || qualified)
            return std::string(kNoTime);
        if (!request.decode)
            return bits_text(clocks, request.bit_count());
        const bool counted =
            !request.starts_trace(i) && (setup.latency == kLatencyOfEveryTransfer || burst[i] != 0);
        const std::uint32_t picoseconds = counted ? clocks * setup.clock_period : 0;
        return picoseconds == 0 ? std::string(kNoTime)
                                : time_text(picoseconds, clocks == kOldWaitLimit, false);
    });
}

/// The clocks since the previous transfer; beyond any limit when a millisecond or more has passed.
std::uint32_t clocks_of_tag(const TimeTagScale& scale, std::uint32_t tag_field)
{
    // The field lacks the four lowest bits of a time tag, so it is shifted into place first.
    const TimeValue time = get_time_tag(scale, static_cast<TimeTag>(tag_field << 4), false);
    if (time.milliseconds != 0)
        return kPicosecondsPerMillisecond;
    return scale.tick == 0 ? 0 : time.picoseconds / scale.tick;
}

} // namespace

std::optional<ColumnText> pci_wait_decode(const SignalRequest& request)
{
    const bool is_752 = request.trace.model->id == ModelId::Pci752;
    if (request.is_old_trace() && !is_752)
        return old_wait_decode(request);

    const std::uint16_t period = request.trace.setup->clock_period;
    const TimeTagScale scale = make_time_tag_scale(period, request.trace.mantissa, period);
    const std::uint32_t limit = is_752 ? kPci752WaitLimit : kWaitLimit;
    const bool qualified = isStoreQ(*request.trace.setup);

    ColumnFinder find(request.data);
    const auto sync = find("sync");
    const auto start = find("Start#");
    const auto size = find("Size");
    const auto irdy = find("IRDY#");
    const auto trdy = find("TRDY#");
    const auto tag = find("tag");
    // Looked up for Pci752 alone, because on other models a failed lookup would suppress the whole
    // column. The empty span is then never indexed, as is_752 is tested first.
    const auto tag_valid = is_752 ? find("tagnval") : std::span<const std::uint32_t>();

    const auto waited_clocks = [&](std::size_t i) -> std::uint32_t {
        if (sync[i] == 0 || qualified || request.starts_trace(i) || is_pci_address_only(size[i]))
            return 0;
        // The counter only times the first transfer of a transaction; later ones go by their time tags.
        const std::uint32_t clocks = start[i] == 0
                                         ? request.values[i]
                                         : clocks_of_tag(scale, is_752 && tag_valid[i] == 0 ? 0 : tag[i]);
        // The clock that moves the data is not a wait: 5 clocks with both sides ready give 4. Zero
        // is left out because 0 - 1 would wrap round and come out as the limit.
        const bool last_clock_transferred = clocks != 0 && irdy[i] == 0 && trdy[i] == 0;
        return std::min(last_clock_transferred ? clocks - 1 : clocks, limit);
    };
    return find.make_text(request.decode ? kTimeWidth : kCountWidth, [&](std::size_t i) {
        const std::uint32_t clocks = waited_clocks(i);
        if (clocks == 0)
            return std::string(request.decode ? kNoTime : kNoCount);
        // Tenths appear when the period is not a whole number of nanoseconds: 4 clocks of 30,000
        // ps give 120ns, and 3 clocks of 7,500 ps give 22.5ns.
        if (request.decode)
            return time_text(clocks * period, clocks == limit, period % 1000 != 0);
        return fmt::format("{}{:3}", clocks == limit ? '>' : ' ', clocks);
    });
}

} // namespace tracova
