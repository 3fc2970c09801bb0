#pragma once

// The pattern of one field of an event, to and from text. Active-low fields are shown inverted.

#include "records/event_record.h"
#include "records/model_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace tracova {

/// One character for each bit of the field.
std::string get_binary(const EventRecord& event, const FieldDef& field);

/// The field in hexadecimal or as a range. A negated field is never expanded.
std::string get_hex(const EventRecord& event, const FieldDef& field, bool expand);

/// The first value name that the pattern satisfies, else the field's digits or bits.
std::string get_mnem(const EventRecord& event, const FieldDef& field);

/// Writes a binary text into the field. Range bits stay as they are.
void set_binary(EventRecord& event, const FieldDef& field, std::string_view text);

/// Writes a hexadecimal, range or expanded text into the field.
void set_hex(EventRecord& event, const FieldDef& field, std::string_view text);

/// Makes every bit of the field don't care.
void clear_field(EventRecord& event, const FieldDef& field);

/// The binary pattern that a value name stands for.
std::string get_binarymnem(const FieldDef& field, const ValueName& name);

/// The hexadecimal pattern that a value name stands for.
std::string get_hexmnem(const FieldDef& field, const ValueName& name);

/// Gives the field the pattern of a value name, neither negated nor a range.
void set_binarymnem(EventRecord& event, const FieldDef& field, const ValueName& name);

/// The same three for the field's value number `index`, counted from 0. Nothing, or false, when it has none.
std::optional<std::string> get_binarymnem_index(const FieldDef& field, std::size_t index);
std::optional<std::string> get_hexmnem_index(const FieldDef& field, std::size_t index);
bool set_binarymnem_index(EventRecord& event, const FieldDef& field, std::size_t index);

/// And for the field's value of this name.
std::optional<std::string> get_binarymnem_char(const FieldDef& field, std::string_view name);
bool set_binarymnem_char(EventRecord& event, const FieldDef& field, std::string_view name);

} // namespace tracova
