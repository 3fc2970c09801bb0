/*
 * Corrects what is typed into the settings dialogs to values that the exerciser can use, and words
 * the slave windows for the status line. The fit functions refuse nothing: they clamp, round or
 * align, and the dialogs show the result. Template times are stored in steps of 5 ns and converted
 * both ways here.
 */
#include "exerciser/vme/model/setting_rules.h"

#include "exerciser/hex_text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::int64_t kTemplateStep = 5;
constexpr std::int64_t kLongestTemplateTime = 19999;

std::string range_text(const SlaveWindow& window, int digits)
{
    return window.on ? fmt::format("{:0{}X}-{:0{}X}", window.base, digits, window.end, digits) : "(None)";
}

} // namespace

void fit_slave_window(SlaveWindow& window, int size_choice)
{
    window.size_choice = size_choice;
    window.on = size_choice != SlaveWindow::kOff;
    if (!window.on)
        return;
    // Choice n spans 0x4000 << n bytes, so with choice 2 (64 KB) a base of 0x12345 becomes 0x10000
    // and the end 0x1FFFF. A window that is off has returned above with its old addresses.
    const std::uint32_t offset_bits = (std::uint32_t{0x4000} << size_choice) - 1;
    window.base &= ~offset_bits;
    window.end = window.base | offset_bits;
}

void fit_memory_window(VmeSlaveParams& slave, int size_choice)
{
    SlaveWindow& window = slave.memory;
    // The base is cut before the fit because the end is derived from it. In A24, which has six
    // digits, 0x01240000 becomes 0x240000.
    if (size_choice != SlaveWindow::kOff)
        window.base = static_cast<std::uint32_t>(low_digits(window.base, address_digits(slave.memory_space)));
    fit_slave_window(window, size_choice);
    if (window.on && slave.memory_space == VmeAddressSize::A16)
        window.base = window.end = 0;
}

std::uint16_t fit_dtack_delay(std::uint32_t typed)
{
    constexpr std::uint32_t kShortest = 30, kStep = 80, kLongest = 590;
    // Half a step is added before the 30 is taken off, so a typed 0 does not wrap around. 100
    // gives 110 / 80 = 1 step, hence 110; 590 is step 7.
    const std::uint32_t steps = (std::min(typed, kLongest) + kStep / 2 - kShortest) / kStep;
    return static_cast<std::uint16_t>(kShortest + steps * kStep);
}

bool slave_windows_overlap(const VmeSlaveParams& slave)
{
    return slave.dtack.on && (slave.memory.holds(slave.dtack.base) || slave.memory.holds(slave.dtack.end));
}

std::uint16_t fit_fairness_timeout(std::uint32_t typed)
{
    // After the clamp an odd number goes up, 7 to 8, and the largest odd one, 27, still ends
    // within the limit.
    const std::uint32_t timeout = std::clamp<std::uint32_t>(typed, 2, 28);
    return static_cast<std::uint16_t>(timeout + timeout % 2);
}

std::int64_t template_nanoseconds(std::uint32_t stored)
{
    // The stored word is signed: 0xFFFFFFFE is -2 steps, or -10 ns.
    return static_cast<std::int32_t>(stored) * kTemplateStep;
}

std::uint32_t template_value(std::int64_t nanoseconds)
{
    const std::int64_t limited = std::clamp<std::int64_t>(nanoseconds, INT32_MIN * kTemplateStep,
                                                          kLongestTemplateTime * kTemplateStep);
    // Rounding towards zero would shorten a negative time each time the dialog is confirmed.
    const std::int64_t half_step = limited < 0 ? -kTemplateStep / 2 : kTemplateStep / 2;
    // 12 ns gives 14 / 5 = 2 steps and 13 ns gives 3; -13 ns gives -15 / 5 = -3.
    return static_cast<std::uint32_t>((limited + half_step) / kTemplateStep);
}

std::string dtack_status_text(const VmeSlaveParams& slave)
{
    return "VGXR: DTACK Gen: " + range_text(slave.dtack, kDigits32);
}

std::string memory_status_text(const VmeSlaveParams& slave)
{
    if (slave.memory.on && slave.memory_space == VmeAddressSize::A16)
        return "Mem: XXXX-XXXX";
    return "Mem: " + range_text(slave.memory, address_digits(slave.memory_space));
}

} // namespace tracova
