/*
 * Turns each Edit command into a column edit that is set up for the kind of the front window.
 * edit_front checks the kind, editor_of bundles the grid, the list to change, the clipboard type
 * and the function that shows the result, and the shared column operations do the rest. Search
 * patterns also have commands that work on events, and these need only the editor's grid. With a
 * window of another kind in front, a command changes nothing and returns the error.
 */
#include "display/menus/display_edit.h"

#include "display/list/list_layout.h"
#include "display/list/list_paging.h"
#include "display/trace_view.h"
#include "display/wave/wave_paging.h"
#include "grid/column_edit.h"
#include "grid/selection.h"
#include "records/display_data.h"
#include "records/trace_info.h"
#include "setup/table/event_table.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <ranges>

namespace tracova {
namespace {

/// The rows keep their texts, so a cut needs no samples.
void delete_selected_list_columns(Window& window)
{
    const Grid grid = *grid_of(window);
    for (const Side side : kBothSides) {
        const std::vector<int> selected = selected_columns(grid, side);
        // Goes backwards because a deletion moves the later columns down: with 2 and 4 selected,
        // deleting 2 first would turn 4 into 3.
        for (const int column : std::views::reverse(selected)) {
            const IndexCode code = indexlist_find(grid.hub.data->list_columns, side, column);
            // The kCodeSample column stays even when it is selected, and so does a position whose
            // code is not a column.
            if (code == kCodeSample || !is_column_code(code))
                continue;
            // Headings and texts are separate lists, so both must lose the column to stay in step.
            LST_DeleteColumns(grid.header(side), column);
            LST_DeleteColumns(grid.body(side), column);
        }
    }
}

Msg show_list_columns(Window& window, ColumnChange change)
{
    // Only inserted columns have no texts yet, so they need a rebuild, with 1 as the top row.
    // After other changes a new layout is enough.
    if (change == ColumnChange::Inserted)
        return list_rebuild(window, 1);
    listdlog_layout(*grid_of(window));
    return Msg::None;
}

Msg show_wave_rows(Window& window, ColumnChange)
{
    // The rows have changed even when the samples for a wider view could not be loaded.
    show_load_failure(window, wavedlog_redraw(window));
    return Msg::None;
}

Msg show_pattern_columns(Window& window, ColumnChange)
{
    return fill_event_table(window);
}

// Kinds other than List and Waveform end in the search pattern case, so the kind must be checked
// before the call, as edit_front does.
ColumnEditor editor_of(const Grid& grid)
{
    WindowHub& hub = grid.hub;
    if (hub.kind == WindowKind::List)
        return {grid, hub.data->list_columns, ClipType::ListColumns, show_list_columns,
                delete_selected_list_columns};
    // No delete function is given here, because show_wave_rows redraws the window whatever the
    // change was.
    if (hub.kind == WindowKind::Waveform)
        return {grid, hub.data->wave_rows, ClipType::WaveRows, show_wave_rows};
    return {grid, hub.trace->setup->columns, ClipType::SearchEvents, show_pattern_columns,
            // The cut goes on: a field that cannot be cleared leaves with its column.
            [](Window& window) { ignore(events_clear(window)); }};
}

/// Runs an edit on the front window, which must be of this kind.
template <typename Edit>
Msg edit_front(WindowKind kind, Edit edit)
{
    // The front window is dereferenced only after the check has succeeded.
    const auto hub = hub_of_kind(WND_Front(), {kind});
    return hub ? edit(editor_of(*grid_of(*WND_Front()))) : hub.error();
}

Msg insert_into(WindowKind kind, std::span<const IndexNode> nodes)
{
    return edit_front(kind, [&](const ColumnEditor& editor) {
        // The caller's nodes are read-only, so the attributes are set on a copy.
        IndexList inserted(nodes.begin(), nodes.end());
        if (kind == WindowKind::List)
            set_inserted_attributes(inserted, *editor.grid.hub.trace->model);
        return insert_columns(editor, inserted);
    });
}

void use_clipboard(const WindowHub& hub, std::vector<EventClipEntry>& events, ClipOperation operation)
{
    clipbook_access(events, operation, hub.trace->model->id, ClipType::SearchEvents);
}

Msg copy_patterns(const ColumnEditor& editor)
{
    WindowHub& hub = editor.grid.hub;
    std::vector<EventClipEntry> copies;
    for (const int row : selected_rows(editor.grid)) {
        if (const auto event = eventlist_find(hub.trace->setup->events, row))
            copies.push_back({*event, {row}});
    }
    // Leaves before the undo record is reset and the clipboard written, so an empty selection
    // costs neither.
    if (copies.empty())
        return Msg::NothingSelected;
    *hub.undo = {};
    use_clipboard(hub, copies, ClipOperation::Put);
    return Msg::None;
}

Msg paste_pattern(const ColumnEditor& editor)
{
    WindowHub& hub = editor.grid.hub;
    std::vector<EventClipEntry> copies;
    use_clipboard(hub, copies, ClipOperation::Get);
    const std::vector<int> rows = selected_rows(editor.grid);
    if (copies.empty() || rows.empty())
        return Msg::NothingSelected;

    EventList& patterns = hub.trace->setup->events;
    // Row 1 stands for the first pattern and a later row for the last one. Only the first selected
    // row counts, so with rows 1 and 2 selected the first pattern is replaced. The list of
    // patterns must not be empty.
    EventRecord& target = rows.front() == 1 ? patterns.front() : patterns.back();
    // The target keeps its own name and takes the rest of the event from the copy.
    copies.front().event.name = target.name;
    eventlist_copy({&target, 1}, {&copies.front().event, 1});
    *hub.undo = {};
    // Puts the entries back on the clipboard, the first one now under the target's name.
    use_clipboard(hub, copies, ClipOperation::Put);
    return fill_event_table(editor.grid.window);
}

Msg clear_patterns(const ColumnEditor& editor)
{
    return events_clear(editor.grid.window);
}

} // namespace

Msg listcolumn_insert(std::span<const IndexNode> columns)
{
    return insert_into(WindowKind::List, columns);
}

Msg listcolumn_cut()
{
    return edit_front(WindowKind::List, cut_columns);
}

Msg listcolumn_copy()
{
    return edit_front(WindowKind::List, copy_columns);
}

Msg listcolumn_paste()
{
    return edit_front(WindowKind::List, paste_columns);
}

Msg listcolumn_undo()
{
    return edit_front(WindowKind::List, undo_columns);
}

Msg waverow_insert(std::span<const IndexNode> rows)
{
    return insert_into(WindowKind::Waveform, rows);
}

Msg waverow_cut()
{
    return edit_front(WindowKind::Waveform, cut_columns);
}

Msg waverow_copy()
{
    return edit_front(WindowKind::Waveform, copy_columns);
}

Msg waverow_paste()
{
    return edit_front(WindowKind::Waveform, paste_columns);
}

Msg waverow_undo()
{
    return edit_front(WindowKind::Waveform, undo_columns);
}

Msg srcfield_insert(std::span<const IndexNode> columns)
{
    return insert_into(WindowKind::SearchPattern, columns);
}

Msg srcfield_cut()
{
    return edit_front(WindowKind::SearchPattern, cut_columns);
}

Msg srcfield_copy()
{
    return edit_front(WindowKind::SearchPattern, copy_columns);
}

Msg srcfield_paste()
{
    return edit_front(WindowKind::SearchPattern, paste_columns);
}

Msg srcfield_undo()
{
    return edit_front(WindowKind::SearchPattern, undo_columns);
}

Msg src_copy()
{
    return edit_front(WindowKind::SearchPattern, copy_patterns);
}

Msg src_paste()
{
    return edit_front(WindowKind::SearchPattern, paste_pattern);
}

Msg src_clear()
{
    return edit_front(WindowKind::SearchPattern, clear_patterns);
}

} // namespace tracova
