#include "simulator/exerciser/pci_arguments.h"

#include "platform/system/text.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace tracova::sim {
namespace {

constexpr std::uint64_t kDefaultSpan = 0xFF;

template <typename T>
bool read_choice(std::string_view word, T& out, std::initializer_list<std::pair<std::string_view, T>> choices)
{
    for (const auto& [spelling, value] : choices) {
        if (word == spelling) {
            out = value;
            return true;
        }
    }
    return false;
}

template <typename T>
bool read_number(std::string_view word, T& out, int base = 16)
{
    const auto value = parse_number(word, base);
    out = static_cast<T>(value.value_or(0));
    return value == out;
}

bool read_data(std::string_view word, PciArguments& out)
{
    out.pattern.reset();
    out.from_local = word == "l";
    return out.from_local || read_number(word, out.value) ||
           read_choice<std::optional<Pattern>>(word, out.pattern,
                                               {{"z", Pattern::WalkingZeros},
                                                {"o", Pattern::WalkingOnes},
                                                {"s", Pattern::Address},
                                                {"r", Pattern::Random}});
}

bool read_argument(char kind, std::string_view word, PciArguments& out)
{
    using enum PciSpace;
    switch (kind) {
    case 's':
        out.wide = word.size() > 8;
        out.end = parse_number(word).value_or(0) + kDefaultSpan;
        return read_number(word, out.start);
    case 'e': return read_number(word, out.end);
    case 'd': return read_data(word, out);
    case 'n': return read_number(word, out.count, 10);
    case 'p': return read_choice(word, out.space, {{"m", Memory}, {"i", Io}, {"c", Configuration}});
    case 'z': return read_choice(word, out.bytes, {{"1", 1U}, {"2", 2U}, {"4", 4U}, {"0", 8U}});
    case 'y': return read_choice(word, out.burst, {{"s", false}, {"b", true}});
    case 'c':
        return read_choice(word, out.writes,
                           {{"r", false}, {"rm", false}, {"rl", false}, {"w", true}, {"wi", true}});
    case 'w': return word == "w" || word == "wi";
    default: return read_number(word, out.local_address);
    }
}

} // namespace

std::optional<std::uint64_t> parse_number(std::string_view word, int base)
{
    std::uint64_t value = 0;
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value, base);
    const bool whole = parsed.ec == std::errc{} && parsed.ptr == word.data() + word.size();
    return whole ? std::optional(value) : std::nullopt;
}

std::optional<PciArguments> parse_pci_arguments(std::string_view signature, Words words)
{
    if (words.size() > signature.size())
        return std::nullopt;
    PciArguments arguments;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char kind = to_lower(signature[i]);
        const bool optional = kind == signature[i];
        if (i < words.size() ? !read_argument(kind, words[i], arguments) : !optional)
            return std::nullopt;
    }
    return arguments.start <= arguments.end ? std::optional(arguments) : std::nullopt;
}

std::string address_text(const PciArguments& arguments, std::uint64_t address)
{
    return arguments.wide ? fmt::format("{:016X}", address) : fmt::format("{:08X}", cut_to(4, address));
}

} // namespace tracova::sim
