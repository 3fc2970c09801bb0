#pragma once

// Editing the lists that say which columns or rows a grid window shows. A column is addressed by its
// side and its position there, counted from 1; position 1 of the left side is the leading column.

#include "records/clip_entry.h"
#include "records/index_list.h"
#include "records/messages.h"
#include "records/model_record.h"

#include <cstddef>
#include <optional>
#include <span>

namespace tracova {

/// True for the codes that stand for a column or row, false for the markers around them.
constexpr bool is_column_code(IndexCode code)
{
    return code < kCodePaneEnd;
}

/// The columns of one side, without markers; none when the list lacks that side.
std::span<const IndexNode> indexlist_side(const IndexList& list, Side side);

/// Where in the list the column at this position is.
std::optional<std::size_t> indexlist_scroll(const IndexList& list, Side side, int position);

/// Inserts `nodes`, less any markers, so that the first takes `position`: never before the leading
/// column, and at the end of the side when the position lies beyond it.
Msg indexlist_insert(IndexList& list, Side side, int position, std::span<const IndexNode> nodes);

/// Removes a column and returns it. The leading column cannot be removed.
std::optional<IndexNode> indexlist_cut(IndexList& list, Side side, int position);

/// The code at a position: `kCodePaneEnd` just past the last column, `kCodeEnd` anywhere else outside.
IndexCode indexlist_find(const IndexList& list, Side side, int position);

/// The attribute of the column at a position, or 0.
std::uint16_t indexlist_findflag(const IndexList& list, Side side, int position);

/// The number of cells in a row of the list: its columns and the spare one that ends each side.
int qtyindex_get(const IndexList& list);

/// The columns of a search pattern window for a state list with these columns.
IndexList indexlist_copy2setup(const IndexList& list, const ModelRecord& model);

/// The number of single-bit signals of a model. Their codes come before those of the bus rows.
int get_qtywave(const ModelRecord& model);

/// True when the list has the shape of a state list and the model has all its columns.
bool is_usable_column_list(const IndexList& list, const ModelRecord& model);

/// True when the list has the shape of a waveform's rows and the model has them all.
bool is_usable_row_list(const IndexList& list, const ModelRecord& model);

/// Sets how the columns of a new window are decoded.
void set_initial_attributes(std::span<IndexNode> nodes, const ModelRecord& model);

/// Sets how columns that the user inserts are decoded.
void set_inserted_attributes(std::span<IndexNode> nodes, const ModelRecord& model);

} // namespace tracova
