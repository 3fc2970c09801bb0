#pragma once

// Fields and address or data columns as the editors see them: something with a pattern text.

#include "records/event_record.h"
#include "records/model_record.h"

#include <string>
#include <string_view>

namespace tracova {

/// A column of an event table that holds a pattern.
struct PatternColumn {
    const ModelRecord* model = nullptr;
    IndexCode code = kCodeEnd;
    const FieldDef* field = nullptr; ///< Null for an address or data column.
};

/// The column with this code. Its `field` is null for a field number that the model lacks.
PatternColumn pattern_column(const ModelRecord& model, IndexCode code);

/// Whether the column's pattern is typed in hexadecimal and not bit by bit.
bool is_hex_column(const PatternColumn& column);

/// The column's pattern in hexadecimal, whatever its own notation.
std::string get_hex_pattern(const EventRecord& event, const PatternColumn& column, bool expand);
/// Writes a hexadecimal text into the column.
void set_hex_pattern(EventRecord& event, const PatternColumn& column, std::string_view text);

/// The column's pattern in the notation that it is typed in.
std::string get_pattern(const EventRecord& event, const PatternColumn& column, bool expand);
/// Writes a text in that notation into the column.
void set_pattern(EventRecord& event, const PatternColumn& column, std::string_view text);

/// Negates the column's pattern, or takes the negation away.
void set_negation(EventRecord& event, const PatternColumn& column, bool negated);

/// Whether every bit of the column is part of a range.
bool is_range_pattern(const EventRecord& event, const PatternColumn& column);

/// Whether the comparators can negate a text that is typed for this column. They negate whole nibbles, and
/// of an address or data column only certain groups of them.
bool passes_negation_rule(std::string_view text, const PatternColumn& column);

/// Whether the column allows negation and its present pattern passes the negation rule.
bool check_if_negatable(const EventRecord& event, const PatternColumn& column);

} // namespace tracova
