#include "simulator/monitors/violation_monitor.h"

#include "simulator/tracer.h"

#include <utility>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

constexpr int kStatusBits = 48;
constexpr std::size_t kStatusBytes = kStatusBits / 8;
constexpr std::size_t kModeBytes = 4;

constexpr std::uint32_t kVme64Boards = option::kVmeTimingMonitor | option::kVme64Monitor;
constexpr std::uint32_t kPciTracerBoards =
    option::kPciMonitor | option::kPciTimingMonitor | option::kPciFastTimingMonitor;
constexpr std::uint32_t kPciParityBoards = option::kPciBoardMonitor | option::kPciBoardTimingMonitor;
constexpr std::uint16_t kAt66MHz = 0x1;

/// The status bits that stand for rules.
constexpr std::uint64_t kVmeRules = 0xFC'FFFF'FFFF;
constexpr std::uint64_t kVme64Rule = 0x02'0000'0000;
constexpr std::uint64_t kPciRules = 0xFF'FFFD'FFFF;
constexpr std::uint64_t kParityRules = 0x300'0000'0000;
constexpr std::uint64_t kClockRule = 0x4'0000;

constexpr Time kShortestPause = 3s;
constexpr std::uint32_t kPauseSpreadSeconds = 10;
constexpr Time kAutomaticClearDelay = 500ms;

std::uint64_t rules_of(const Board& board)
{
    if (board.option_flags & kPciParityBoards)
        return (kPciRules | kParityRules) & ~((board.option_value & kAt66MHz) != 0 ? kClockRule : 0);
    if (board.option_flags & kPciTracerBoards)
        return kPciRules;
    return (board.option_flags & kVme64Boards) != 0 ? kVmeRules | kVme64Rule : kVmeRules;
}

/// The mask bit of a PCI rule: the four AD rules share one, and the last four rules borrow.
int pci_mask_bit(int rule)
{
    constexpr std::array kBorrowed{2, 3, 38, 39};
    constexpr int kFirstBorrower = 38, kLastAdRule = 4;
    if (rule >= kFirstBorrower && rule < kFirstBorrower + std::ssize(kBorrowed))
        return kBorrowed[rule - kFirstBorrower];
    return rule <= kLastAdRule ? std::min(rule, 1) : rule;
}

} // namespace

bool has_violation_monitor(const Board& board)
{
    return (board.option_flags &
            (option::kVmeMonitor | kVme64Boards | kPciTracerBoards | kPciParityBoards)) != 0;
}

ViolationMonitor::ViolationMonitor(const Board& board)
    : rules_(rules_of(board)), pci_(is_pci(board)), reversed_((board.option_flags & kVme64Boards) != 0)
{
}

Bytes ViolationMonitor::to_wire(Bits bits) const
{
    Bytes bytes(kStatusBytes);
    for (int bit = 0; bit < kStatusBits; ++bit)
        bytes[bit / 8] |= static_cast<std::uint8_t>((bits >> bit & 1) << (reversed_ ? 7 - bit % 8 : bit % 8));
    return bytes;
}

ViolationMonitor::Bits ViolationMonitor::unmasked(Bits violations) const
{
    for (int rule = 0; rule < kStatusBits; ++rule)
        violations &= ~((mask_ >> (pci_ ? pci_mask_bit(rule) : rule) & 1) << rule);
    return violations;
}

void ViolationMonitor::set_latch(Tracer& tracer, Bits latch)
{
    if (std::exchange(latch_, latch) != latch)
        send(tracer, {type::kViolationReport, to_wire(~latch_)});
}

bool ViolationMonitor::take_setting(Tracer& tracer, const Packet& request)
{
    const Bytes& data = request.data;
    if (request.type == type::kViolationMask && data.size() >= kStatusBytes) {
        mask_ = 0;
        for (int bit = 0; bit < kStatusBits; ++bit)
            mask_ |= Bits{data[bit / 8] >> (reversed_ ? 7 - bit % 8 : bit % 8) & 1U} << bit;
        return true;
    }
    if (request.type == type::kMonitorModes && data.size() >= kModeBytes) {
        ByteReader in(data);
        for (bool* mode : {&manual_clear_, &clear_on_run_, &lock_on_first_, &black_cockpit_})
            *mode = in.u8() != 0;
        set_latch(tracer, 0);
        return true;
    }
    return false;
}

bool ViolationMonitor::handle(Tracer& tracer, const Packet& request)
{
    switch (request.type) {
    case type::kAskViolations: send(tracer, {type::kViolations, to_wire(~latch_)}); return true;
    case type::kAskViolationMask: send(tracer, {type::kViolationMask, to_wire(mask_)}); return true;
    case type::kAskMonitorModes:
        send(tracer,
             {type::kMonitorModes, {enabled_, manual_clear_, clear_on_run_, lock_on_first_, black_cockpit_}});
        return true;
    case type::kClearViolations: set_latch(tracer, 0); return true;
    case type::kEnableMonitor:
        enabled_ = true;
        latch_ = 0;
        random_.state += tracer.options.seed;
        next_violation_ = tracer.now + kShortestPause;
        return true;
    case type::kDisableMonitor: enabled_ = false; return true;
    default: return take_setting(tracer, request);
    }
}

std::optional<Time> ViolationMonitor::next_wake() const
{
    if (automatic_clear_)
        return automatic_clear_;
    return enabled_ && spontaneous ? std::optional(next_violation_) : std::nullopt;
}

void ViolationMonitor::wake(Tracer& tracer)
{
    if (std::exchange(automatic_clear_, std::nullopt)) {
        if (!manual_clear_)
            set_latch(tracer, 0);
        return;
    }
    next_violation_ = tracer.now + kShortestPause + random_.below(kPauseSpreadSeconds) * 1s;
    int rule = 0;
    do
        rule = static_cast<int>(random_.below(kStatusBits));
    while ((rules_ >> rule & 1) == 0);
    if (backlog(tracer) == 0)
        violate(tracer, rule);
}

void ViolationMonitor::on_run(Tracer& tracer, Target&)
{
    if (clear_on_run_)
        set_latch(tracer, 0);
}

void ViolationMonitor::violate(Tracer& tracer, int bit)
{
    if (!enabled_ || (lock_on_first_ && unmasked(latch_) != 0))
        return;
    set_latch(tracer, latch_ | (Bits{1} << bit & rules_));
    if (!manual_clear_)
        automatic_clear_ = tracer.now + kAutomaticClearDelay;
}

} // namespace tracova::sim
