#include "exerciser/files/memory_file.h"

#include "exerciser/files/text_file.h"
#include "exerciser/hex_text.h"
#include "platform/system/text.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::string_view kPciHeading = "PCI MEMORY VERSION 1";
constexpr std::string_view kLocalHeading = "LOCAL MEMORY VERSION 1";
constexpr std::string_view kStartLabel = "START: ";
constexpr std::string_view kEndLabel = "END  : ";
constexpr std::size_t kHeaderLines = 3;

/// Even, so that no byte is split between two packets.
constexpr std::size_t kLongestDataLine = 198;
constexpr std::uint32_t kLocalMemorySize = 0x200000;

std::optional<MemoryRange> parse_range(std::string_view start_text, std::string_view end_text)
{
    const auto start = parse_hex(start_text);
    const auto end = parse_hex(end_text);
    if (!start || !end)
        return std::nullopt;
    const bool wide = std::max(start_text.size(), end_text.size()) > kDigits32;
    return MemoryRange{*start, *end, wide ? PciAddressSize::Bits64 : PciAddressSize::Bits32};
}

std::string_view value_after(std::string_view label, std::string_view line)
{
    return line.starts_with(label) ? trimmed(line.substr(label.size())) : std::string_view{};
}

} // namespace

std::uint32_t byte_count(const MemoryRange& range)
{
    const std::uint64_t count = range.end - range.start + 1;
    const bool fits = count <= std::numeric_limits<std::uint32_t>::max();
    return fits || range.address_size == PciAddressSize::Bits32 ? static_cast<std::uint32_t>(count) : 0;
}

std::optional<MemoryRange> parse_prompt_range(std::string_view text)
{
    const auto words = words_of(text);
    return words.size() >= 2 ? parse_range(words[0], words[1]) : std::nullopt;
}

std::optional<MemoryFile> parse_memory_file(std::string_view contents)
{
    const auto lines = lines_of(contents);
    if (lines.size() < kHeaderLines || (lines[0] != kPciHeading && lines[0] != kLocalHeading))
        return std::nullopt;
    const auto range = parse_range(value_after(kStartLabel, lines[1]), value_after(kEndLabel, lines[2]));
    if (!range)
        return std::nullopt;

    MemoryFile file{lines[0] == kPciHeading ? MemoryKind::Pci : MemoryKind::Local, *range, {}};
    for (std::size_t number = kHeaderLines; number < lines.size(); ++number) {
        const std::string_view line = trimmed(lines[number]);
        if (line.size() % 2 != 0 || !std::ranges::all_of(line, drive_is_hexdigit))
            return std::nullopt;
        for (std::size_t at = 0; at < line.size(); at += kLongestDataLine)
            file.data.emplace_back(line.substr(at, kLongestDataLine));
    }
    return file;
}

std::string memory_file_header(MemoryKind kind, const MemoryRange& range, int digits)
{
    const int width = range.address_size == PciAddressSize::Bits64 ? kDigits64 : digits;
    return fmt::format("{}\n{}{:0{}X}\n{}{:0{}X}\n", kind == MemoryKind::Pci ? kPciHeading : kLocalHeading,
                       kStartLabel, range.start, width, kEndLabel, range.end, width);
}

MemoryRange load_range(const MemoryFile& file, MemoryKind destination)
{
    if (destination == MemoryKind::Pci || file.kind == MemoryKind::Local)
        return file.range;
    const std::uint32_t count = byte_count(file.range);
    return {0, (count == 0 ? kLocalMemorySize : std::min(count, kLocalMemorySize)) - 1};
}

} // namespace tracova
