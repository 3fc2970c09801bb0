/*
 * Edits a copy of the index list, which `replace_list` swaps in and has the window show; if that
 * fails, the old list returns. Insert and cut then record what changed in the hub's undo record
 * and on the clipboard, so a failed edit leaves both alone. Paste is an insertion of the
 * clipboard's entries, and undo runs the opposite edit from the record. The selection decides
 * where edits apply: columns of both sides, or the rows of a waveform, which count as its right
 * side.
 */
#include "grid/column_edit.h"

#include "grid/selection.h"
#include "records/trace_info.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tracova {
namespace {

using Entries = std::vector<ClipEntry>;

bool edits_rows(const ColumnEditor& editor)
{
    return editor.grid.hub.kind == WindowKind::Waveform;
}

/// What is selected, from left to right, the leading and the spare columns included.
Entries selected_entries(const ColumnEditor& editor)
{
    const Grid& grid = editor.grid;
    Entries entries;
    for (const Side side : kBothSides) {
        const bool rows = edits_rows(editor) && side == Side::Right;
        for (const int position : rows ? selected_rows(grid) : selected_columns(grid, side)) {
            // The code lookup also answers for the spare cell, with `kCodePaneEnd`, so an entry
            // need not be a column. Inserting relies on this; cutting and copying filter with
            // `movable`.
            entries.push_back({.code = indexlist_find(editor.list, side, position),
                               .side = side,
                               .position = position,
                               .attribute = indexlist_findflag(editor.list, side, position)});
        }
    }
    return entries;
}

Entries movable(Entries entries)
{
    std::erase_if(entries, [](const ClipEntry& entry) {
        return entry.code == kCodeSample || !is_column_code(entry.code);
    });
    return entries;
}

IndexList nodes_of(const Entries& entries)
{
    IndexList nodes;
    for (const ClipEntry& entry : entries)
        nodes.push_back({entry.code, entry.attribute});
    return nodes;
}

void use_clipboard(const ColumnEditor& editor, Entries& entries, ClipOperation operation)
{
    clipbook_access(entries, operation, editor.grid.hub.trace->model->id, editor.clip_type);
}

void record_edit(const ColumnEditor& editor, EditKind kind, Entries entries)
{
    // The clipboard call comes first because the next statement moves the entries away.
    use_clipboard(editor, entries, ClipOperation::Put);
    *editor.grid.hub.undo = {.kind = kind, .entries = std::move(entries)};
}

/// Shrinks the selection to the cursor, on a cell that the changed list still has.
void settle_cursor(const ColumnEditor& editor)
{
    GridState& state = editor.grid.state;
    const Side side = edits_rows(editor) ? Side::Right : editor.grid.panes.side_of(state.cursor.pane);
    // The spare cell after the last column can hold the cursor too, hence the 1. With 3 columns
    // left on the side, a cursor at 6 goes to 4, and one at 2 stays.
    const int spare = static_cast<int>(indexlist_side(editor.list, side).size()) + 1;
    int& position = edits_rows(editor) ? state.cursor.row : state.cursor.column;
    position = std::min(position, spare);
    state.anchor = state.cursor;
    state.selection = SelectionState::Cell;
}

/// The columns on screen and the list must never disagree, so a failure takes the change back.
Msg replace_list(const ColumnEditor& editor, IndexList changed, ColumnChange change)
{
    IndexList before = std::exchange(editor.list, std::move(changed));
    settle_cursor(editor);
    const Msg result = editor.show(editor.grid.window, change);
    if (result != Msg::None)
        editor.list = std::move(before);
    init_scroll(editor.grid.window, false, true);
    return result;
}

Msg remove_entries(const ColumnEditor& editor, const Entries& entries)
{
    // This must come before `replace_list`, which shrinks the selection to the cursor.
    if (editor.before_cut)
        editor.before_cut(editor.grid.window);
    IndexList changed = editor.list;
    // Going from the last entry to the first keeps the remaining positions valid. Cutting position
    // 2 before 4 would move the column at 4 to 3, and the wrong one would go.
    for (const auto& entry : std::views::reverse(entries))
        indexlist_cut(changed, entry.side, entry.position);
    return replace_list(editor, std::move(changed), ColumnChange::Removed);
}

Msg undo_cut(const ColumnEditor& editor, const Entries& cut)
{
    IndexList changed = editor.list;
    for (const Side side : kBothSides) {
        // Each side goes back as one block, placed by its first entry alone: a cut of positions 2
        // and 5 returns at 2 and 3.
        Entries entries = cut;
        std::erase_if(entries, [&](const ClipEntry& entry) { return entry.side != side; });
        if (entries.empty())
            continue;
        if (const Msg error = indexlist_insert(changed, side, entries.front().position, nodes_of(entries));
            error != Msg::None)
            return error;
    }
    return replace_list(editor, std::move(changed), ColumnChange::Inserted);
}

// Needs at least one entry for `front` and `back`, which `undo_columns` checks.
Msg undo_insertion(const ColumnEditor& editor, const Entries& inserted)
{
    // They are neighbours on one side, and `before_cut` looks for them in the selection.
    const ColumnRange range{inserted.front().position, inserted.back().position};
    const bool left = inserted.front().side == Side::Left;
    select_range(editor.grid, left ? range : ColumnRange{}, left ? ColumnRange{} : range);
    return remove_entries(editor, inserted);
}

} // namespace

Msg insert_columns(const ColumnEditor& editor, std::span<const IndexNode> nodes)
{
    // This also holds for empty `nodes`, so a paste that got no entries from the clipboard ends
    // here.
    if (std::ranges::none_of(nodes, is_column_code, &IndexNode::code))
        return Msg::NoMemory;
    const Entries selected = selected_entries(editor);
    // The leading column is passed over, but the spare cell counts as a place: with that cell
    // selected, the columns are appended to its side.
    const auto place =
        std::ranges::find_if(selected, [](const ClipEntry& at) { return at.code != kCodeSample; });
    if (place == selected.end())
        return Msg::NothingSelected;

    IndexList changed = editor.list;
    if (const Msg error = indexlist_insert(changed, place->side, place->position, nodes); error != Msg::None)
        return error;
    if (const Msg error = replace_list(editor, std::move(changed), ColumnChange::Inserted);
        error != Msg::None)
        return error;

    // Positions are counted without the markers, as `indexlist_insert` leaves those out. Inserting
    // three columns at 3 records 3, 4 and 5, which `undo_insertion` later selects and cuts.
    Entries inserted;
    int position = place->position;
    for (const IndexNode& node : nodes) {
        if (is_column_code(node.code))
            inserted.push_back({node.code, place->side, position++, node.attribute});
    }
    record_edit(editor, EditKind::Insert, std::move(inserted));
    return Msg::None;
}

Msg cut_columns(const ColumnEditor& editor)
{
    const Entries selected = selected_entries(editor);
    if (selected.empty())
        return Msg::NothingSelected;
    Entries cut = movable(selected);
    if (const Msg error = remove_entries(editor, cut); error != Msg::None)
        return error;
    record_edit(editor, EditKind::Cut, std::move(cut));
    return Msg::None;
}

Msg copy_columns(const ColumnEditor& editor)
{
    const Entries selected = selected_entries(editor);
    if (selected.empty())
        return Msg::NothingSelected;
    Entries copied = movable(selected);
    use_clipboard(editor, copied, ClipOperation::Put);
    *editor.grid.hub.undo = {};
    return Msg::None;
}

Msg paste_columns(const ColumnEditor& editor)
{
    Entries entries;
    use_clipboard(editor, entries, ClipOperation::Get);
    return insert_columns(editor, nodes_of(entries));
}

Msg undo_columns(const ColumnEditor& editor)
{
    UndoRecord& undo = *editor.grid.hub.undo;
    // A copy, because the record is emptied before the clipboard call at the end still needs the
    // entries. If undoing fails, the record stays for another try.
    Entries entries = undo.entries;
    // A record without entries means there is nothing to undo, as after `copy_columns` or an
    // earlier undo.
    if (entries.empty())
        return Msg::NoMemory;
    const Msg result =
        undo.kind == EditKind::Cut ? undo_cut(editor, entries) : undo_insertion(editor, entries);
    if (result != Msg::None)
        return result;
    undo = {};
    use_clipboard(editor, entries, ClipOperation::Clear);
    return Msg::None;
}

} // namespace tracova
