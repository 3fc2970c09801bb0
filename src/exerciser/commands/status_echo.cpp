/*
 * Recognises a status text by the keyword it contains and writes the values behind that keyword
 * into the settings or the DMA flag. The keyword tests run in a fixed order and the first match
 * decides. Options and target echoes are split into words and padded to a fixed count, so a short
 * echo can be indexed like a full one.
 */
#include "exerciser/commands/status_echo.h"

#include "exerciser/hex_text.h"
#include "platform/system/text.h"

#include <algorithm>
#include <bit>

namespace tracova {
namespace {

constexpr std::size_t kVersionOffset = 16;
constexpr std::size_t kVersionLength = 20;

long long decimal(std::string_view word)
{
    return leading_number(word).value_or(0);
}

PgxrOptions read_options(std::string_view values)
{
    auto words = words_of(values);
    words.resize(6);
    const auto cacheline = std::ranges::find(kCachelineTexts, words[1]);

    PgxrOptions options;
    options.latency = static_cast<std::uint8_t>(decimal(words[0]));
    // Choices count from 1, so the text at index 2 gives choice 3. A text that is not listed
    // leaves the default.
    if (cacheline != kCachelineTexts.end())
        options.cacheline_choice = static_cast<std::uint8_t>(cacheline - kCachelineTexts.begin() + 1);
    options.fast_back_to_back = decimal(words[2]) != 0;
    options.generate_serr = decimal(words[3]) != 0;
    options.parity_checking = decimal(words[4]) != 0;
    // A reported 0 becomes choice 1 and 7 becomes 8; 65535 wraps to 0.
    options.retry_choice = static_cast<std::uint16_t>(static_cast<std::uint16_t>(decimal(words[5])) + 1);
    return options;
}

void read_target(std::string_view values, DriveSlave& target)
{
    auto words = words_of(values);
    words.resize(3);
    target.on = decimal(words[0]) != 0;
    target.base = static_cast<std::uint32_t>(parse_hex(words[1]).value_or(target.base));

    const auto reported_size = parse_hex(words[2]);
    // Without a readable size, a target that is off has no window, while one that is on counts as
    // whole memory.
    if (!reported_size && !target.on) {
        target.size_choice = DriveSlave::kNoWindow;
        return;
    }
    const auto size =
        static_cast<std::uint32_t>(reported_size.value_or(target_window_size(DriveSlave::kWholeMemory)));
    // Counts the doublings from the smallest window: eight times that size leaves 8, which has
    // three trailing zero bits, so the choice lies three above kSmallestWindow unless the cap is
    // lower.
    const int doublings = std::countr_zero(size / target_window_size(DriveSlave::kSmallestWindow));
    target.end = target.base + size - 1;
    target.size_choice = std::min(DriveSlave::kSmallestWindow + doublings, DriveSlave::kLargestReported);
}

PgxrInterrupts read_interrupt_lines(std::string_view values)
{
    std::string letters;
    for (const std::string_view word : words_of(values))
        letters += word;

    unsigned lines = 0;
    for (const char letter : letters.substr(0, kInterruptLetters.size())) {
        // The place of a letter in kInterruptLetters is its bit number: the third letter sets bit
        // 2, value 4.
        if (const auto bit = kInterruptLetters.find(letter); bit != std::string_view::npos)
            lines |= 1U << bit;
    }
    return static_cast<PgxrInterrupts>(lines);
}

} // namespace

void apply_status_echo(std::string_view text, PciSettings& settings, bool& dma_running)
{
    std::string_view values;
    const auto has = [&](std::string_view word) {
        if (!contains(text, word))
            return false;
        values = text.substr(text.find(word) + word.size());
        return true;
    };

    // Since "intoff" contains "int", it has to be tested first, or switching lines off would
    // replace the whole set.
    if (has("DMA"))
        dma_running = decimal(values) != 0;
    else if (has("ver"))
        settings.version = text.substr(std::min(kVersionOffset, text.size()), kVersionLength);
    else if (has("opt"))
        settings.options = read_options(values);
    else if (has("target"))
        read_target(values, settings.target);
    else if (has("intoff"))
        settings.interrupts &= static_cast<PgxrInterrupts>(~read_interrupt_lines(values));
    else if (has("int"))
        settings.interrupts = read_interrupt_lines(values);
}

} // namespace tracova
