#pragma once

#include "records/model_file.h"

#include <numeric>

namespace tracova {

/// A model that comes with the program, with all its signals.
inline ModelRecord test_model(std::string_view file_name, ModelId id)
{
    ModelRecord model = *read_model_file(file_name);
    model.id = id;
    return model;
}

/// The column code of a model's field.
inline IndexCode code_of(const ModelRecord& model, std::string_view field)
{
    return static_cast<IndexCode>(find_field_index(model, field).value());
}

/// A field of consecutive sample bits.
inline FieldDef test_field(std::size_t bits, std::uint32_t flags, int first_bit = 0)
{
    FieldDef field{.name = "Field", .flags = flags, .bits = std::vector<int>(bits)};
    std::iota(field.bits.begin(), field.bits.end(), first_bit);
    return field;
}

} // namespace tracova
