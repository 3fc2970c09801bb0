#pragma once

#include "simulator/exerciser/pci_bus.h"

#include <span>
#include <string>
#include <string_view>

namespace tracova::sim {

using Words = std::span<const std::string_view>;

/// The arguments of a memory command, with what holds where the line leaves one out.
struct PciArguments {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool wide = false; ///< The start was written with more than eight digits.
    PciSpace space = PciSpace::Memory;
    unsigned bytes = 4;
    bool burst = false;
    bool writes = false; ///< The bus command is one of the two that write.
    std::optional<Pattern> pattern = Pattern::WalkingOnes;
    bool from_local = false; ///< Without a pattern: the data come from local memory, not from `value`.
    std::uint64_t value = 0;
    std::uint64_t local_address = 0;
    std::uint32_t count = 1; ///< 0 repeats until a key is pressed.
};

/// The value of a word that is nothing but a number.
std::optional<std::uint64_t> parse_number(std::string_view word, int base = 16);

/// Reads the words after a command. `signature` has a letter for each argument, a capital where it is
/// required: start, end, data, n count, p space, z size, y cycle type, command, write command, local address.
std::optional<PciArguments> parse_pci_arguments(std::string_view signature, Words words);

/// An address with the digits that the command's start had.
std::string address_text(const PciArguments& arguments, std::uint64_t address);

} // namespace tracova::sim
