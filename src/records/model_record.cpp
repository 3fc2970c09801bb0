/*
 * Looks up fields and columns of a `ModelRecord` and moves field values into and out of raw
 * samples. Searches by name return the first match, and the pointers they give point into the
 * model, so they hold only until its lists change. The value functions follow a field's bit list
 * one bit at a time, so its bits may be scattered over the sample.
 */
#include "records/model_record.h"

#include <algorithm>

namespace tracova {

std::optional<std::size_t> find_field_index(const ModelRecord& model, std::string_view name)
{
    const FieldDef* field = find_field(model, name);
    if (!field)
        return std::nullopt;
    // The fields lie in one array, so the distance from its start is the field number.
    return static_cast<std::size_t>(field - model.fields.data());
}

const FieldDef* find_field(const ModelRecord& model, std::string_view name)
{
    const auto found = std::ranges::find(model.fields, name, &FieldDef::name);
    return found == model.fields.end() ? nullptr : &*found;
}

const FieldDef* field_at(const ModelRecord& model, std::size_t index)
{
    return index < model.fields.size() ? &model.fields[index] : nullptr;
}

std::optional<int> find_field_bit(const ModelRecord& model, std::string_view name)
{
    const FieldDef* field = find_field(model, name);
    // A field without bits counts as not found, which keeps `front` off an empty list.
    if (!field || field->bits.empty())
        return std::nullopt;
    return field->bits.front();
}

const ByteMap* byte_map_of(const ModelRecord& model, IndexCode code)
{
    switch (code) {
    case kCodeAddress: return &model.address;
    case kCodeData: return &model.data;
    case kCodeAdda: return &model.adda;
    default: return nullptr;
    }
}

const std::string* column_name(const ModelRecord& model, IndexCode code)
{
    // Byte map codes are tested first; what remains is taken as a field number, and `field_at`
    // turns one out of range into null.
    if (const ByteMap* map = byte_map_of(model, code))
        return &map->name;
    const FieldDef* field = field_at(model, code);
    return field ? &field->name : nullptr;
}

const ValueName* find_value_name(std::span<const ValueName> names, std::uint32_t value)
{
    // Bits outside the mask do not count: value 5 with mask 0xD matches 5 and 7. A mask of 0
    // matches everything, so such an entry hides those after it.
    const auto found = std::ranges::find_if(
        names, [value](const ValueName& name) { return (name.value & name.mask) == (value & name.mask); });
    return found == names.end() ? nullptr : &*found;
}

void set_sample_bit(std::span<std::uint8_t> sample, int bit, bool level)
{
    // Bit 13 is mask 0x20 in byte 1. The index is not checked, so the caller must keep `bit`
    // within the sample.
    std::uint8_t& byte = sample[static_cast<std::size_t>(bit) / 8];
    const unsigned mask = 1U << (bit % 8);
    byte = static_cast<std::uint8_t>(level ? byte | mask : byte & ~mask);
}

std::uint32_t field_value(const FieldDef& field, std::span<const std::uint8_t> sample)
{
    std::uint32_t value = 0;
    // The place in the list sets the weight: with bits {9, 3}, sample bit 9 adds 1 and sample bit
    // 3 adds 2.
    for (std::size_t i = 0; i < field.bits.size(); ++i)
        value |= static_cast<std::uint32_t>(sample_bit(sample, field.bits[i])) << i;
    return value;
}

void set_field_value(const FieldDef& field, std::span<std::uint8_t> sample, std::uint32_t value)
{
    // The inverse of `field_value`. Other sample bits stay as they are, and bits of `value` beyond
    // the field's width are ignored.
    for (std::size_t i = 0; i < field.bits.size(); ++i)
        set_sample_bit(sample, field.bits[i], (value >> i & 1) != 0);
}

} // namespace tracova
