#pragma once

// The value of a field as a state list and a waveform both write it.

#include "records/model_record.h"

#include <cstdint>
#include <span>
#include <string>

namespace tracova {

/// The first name that stands for a value, or null. A mask's top bit also covers all higher bits.
const ValueName* find_display_name(std::span<const ValueName> names, std::uint32_t value);

/// Hexadecimal or binary digits, and inverted or not, as the field's flags ask.
std::string value_digits(std::uint32_t value, int bit_count, std::uint32_t flags);

} // namespace tracova
