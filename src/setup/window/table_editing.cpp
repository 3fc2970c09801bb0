/*
 * Edits the events of a setup by whole rows, and hands column edits to shared functions through
 * one editor description. Cuts and insertions take the same path: change the list, put the touched
 * events on the clipboard and in the undo record, then refill the table with the selection reduced
 * to one cell. Undo keeps a single step and runs the opposite edit on the rows recorded with the
 * events. Row numbers count from 1 and are also the events' numbers in the list.
 */
#include "setup/window/table_editing.h"

#include "grid/column_edit.h"
#include "grid/selection.h"
#include "setup/editors/event_name_dialog.h"
#include "setup/sequencer/sequencer_view.h"
#include "setup/table/event_table.h"
#include "setup/window/hooks.h"
#include "shell/messages.h"

#include <algorithm>

namespace tracova {
namespace {

using EventEntries = std::vector<EventClipEntry>;

// "AnyThing" and one event that can be edited.
constexpr std::size_t kFewestEvents = 2;

// "AnyThing" takes no part in any edit.
std::vector<int> selected_event_rows(const SetupView& view)
{
    std::vector<int> rows = selected_rows(view);
    std::erase(rows, 1);
    return rows;
}

void use_clipboard(const SetupView& view, EventEntries& entries, ClipOperation operation)
{
    clipbook_access(entries, operation, view.model.id, ClipType::SetupEvents);
}

void record_edit(const SetupView& view, EditKind kind, EventEntries entries)
{
    // The clipboard comes first because the entries are then moved into the undo record.
    use_clipboard(view, entries, ClipOperation::Put);
    *view.hub.undo = {.kind = kind, .events = std::move(entries)};
}

// The selection shrinks to the cursor's row, which is at most `last_row`.
Msg show_changed_events(const SetupView& view, int last_row)
{
    // With the cursor in row 6 and five events left it goes to row 5; a cursor higher up stays.
    view.state.cursor.row = std::min(view.state.cursor.row, last_row);
    view.state.anchor = view.state.cursor;
    view.state.selection = SelectionState::Cell;
    const Msg result = fill_event_table(view.window);
    init_scroll(view.window, false, true);
    // Also with the cursor in a header, since the trigger event may be gone.
    if (view.setup.seq.mode == SeqMode::SingleEvent)
        show_failure(sequencersem_adjust(view.window, view.state.cursor.row - 1), MessageKind::Box);
    return result;
}

bool is_used_by_program(const SetupRecord& setup, EventId event)
{
    // The slots count only in Program mode; in another mode they keep no event from being cut.
    return setup.seq.mode == SeqMode::Program && std::ranges::count(setup.seq.slots, event) != 0;
}

void close_up_counted_events(SetupRecord& setup)
{
    // The remaining ids move forward in their order and the tail is filled up: 4, 7, 9 without
    // event 7 becomes 4, 9, kNoEvent.
    const auto gone = std::ranges::remove_if(setup.stat.counted,
                                             [&](EventId id) { return !event_by_id(setup.events, id); });
    std::ranges::fill(gone, kNoEvent);
}

Msg cut_rows(const SetupView& view, std::span<const int> rows)
{
    SetupRecord& setup = view.setup;
    EventEntries cut;
    for (const int row : rows) {
        // Each cut moves the later events up by one, so the rows must ascend. With rows 3, 5 and
        // 6, cutting 3 puts the others at 4 and 5. If the program uses the event at 4, it stays
        // and the last one is still found at 5.
        const int number = row - static_cast<int>(cut.size());
        // Checked before each cut, so a selection of all events still leaves two.
        if (setup.events.size() <= kFewestEvents || number > std::ssize(setup.events))
            break;
        if (is_used_by_program(setup, event_id_at(setup.events, number)))
            show_msg(Msg::EventInUse);
        else
            cut.push_back({*eventlist_cut(setup.events, number), {row}});
    }
    // Or-ing keeps an earlier modification when nothing could be cut.
    setup.modified |= !cut.empty();
    close_up_counted_events(setup);
    record_edit(view, EditKind::Cut, std::move(cut));
    const Msg result = show_changed_events(view, static_cast<int>(setup.events.size()));
    notify_events_changed();
    return result;
}

Msg insert_at(const SetupView& view, std::span<const EventRecord> events, int row)
{
    // Nothing to insert leaves the modified mark, the clipboard and the undo record as they were.
    if (events.empty())
        return Msg::None;
    view.setup.modified = true;
    eventlist_insert(view.setup.events, events, row);
    // Each event is recorded with the row it now has, since undo cuts exactly those: three events
    // inserted at row 4 are recorded as 4, 5 and 6.
    EventEntries inserted;
    for (const EventRecord& event : events)
        inserted.push_back({event, {row++}});
    record_edit(view, EditKind::Insert, std::move(inserted));
    return show_changed_events(view, view.state.cursor.row);
}

// The events of the entries under names that are free; those for which the user gives none are left out.
EventList with_free_names(const EventList& list, EventEntries entries)
{
    // Accepted events join this working list, so a later entry is also checked against the earlier
    // ones and not just against the setup.
    EventList all = list;
    for (EventClipEntry& entry : entries) {
        const NameCheck check = check_dupl_eventname(all, entry.event.name);
        if (check == NameCheck::Accepted ||
            (check == NameCheck::AskAgain && evname_edit(all, entry.event, "Event Name")))
            all.push_back(entry.event);
    }
    // Only the additions are returned: with five events in the setup and two accepted, those from
    // index 5 on.
    return {all.begin() + std::ssize(list), all.end()};
}

ColumnEditor column_editor(const SetupView& view)
{
    return {.grid = view,
            .list = view.setup.columns,
            .clip_type = ClipType::SetupEvents,
            .show = [](Window& window, ColumnChange) { return fill_event_table(window); },
            // The cut goes on: a field that cannot be cleared leaves with its column.
            .before_cut = [](Window& window) { ignore(events_clear(window)); }};
}

} // namespace

Msg events_cut(const SetupView& view)
{
    const std::vector<int> rows = selected_event_rows(view);
    return rows.empty() ? Msg::NothingSelected : cut_rows(view, rows);
}

Msg events_copy(const SetupView& view)
{
    EventEntries copied;
    for (const int row : selected_event_rows(view)) {
        // A selected row without an event behind it is skipped.
        if (const auto event = eventlist_find(view.setup.events, row))
            copied.push_back({*event, {row}});
    }
    if (copied.empty())
        return Msg::NothingSelected;
    // Copying also empties the undo record, so an undo right after it finds nothing to take back.
    use_clipboard(view, copied, ClipOperation::Put);
    *view.hub.undo = {};
    return Msg::None;
}

Msg events_paste(const SetupView& view)
{
    EventEntries entries;
    use_clipboard(view, entries, ClipOperation::Get);
    // The first selected row is the place of insertion. As row 1 never counts, nothing can be
    // pasted above "AnyThing".
    const std::vector<int> rows = selected_event_rows(view);
    if (entries.empty() || rows.empty())
        return Msg::NothingSelected;
    return insert_at(view, with_free_names(view.setup.events, std::move(entries)), rows.front());
}

Msg events_insert(const SetupView& view, std::span<const EventRecord> events)
{
    const std::vector<int> rows = selected_event_rows(view);
    return rows.empty() ? Msg::NothingSelected : insert_at(view, events, rows.front());
}

Msg events_undo(const SetupView& view)
{
    // Works on a copy because the opposite edit below records itself and overwrites the hub's undo
    // record.
    UndoRecord undo = *view.hub.undo;
    if (undo.events.empty())
        return Msg::NothingSelected;
    std::vector<int> rows;
    rows.reserve(undo.events.size());
    for (const EventClipEntry& entry : undo.events)
        rows.push_back(entry.position.row);
    // Events cut from rows 3 and 5 come back in rows 3 and 4, after their names are checked again.
    // Taking back an insertion is an ordinary cut, so an event that the program uses by now stays.
    const Msg result = undo.kind == EditKind::Cut
                           ? insert_at(view, with_free_names(view.setup.events, undo.events), rows.front())
                           : cut_rows(view, rows);
    *view.hub.undo = {};
    // The opposite edit has put its events on the clipboard; clearing it and the undo record keeps
    // an undo from being undone in turn.
    use_clipboard(view, undo.events, ClipOperation::Clear);
    return result;
}

Msg eventsfield_cut(const SetupView& view)
{
    return cut_columns(column_editor(view));
}

Msg eventsfield_copy(const SetupView& view)
{
    return copy_columns(column_editor(view));
}

Msg eventsfield_paste(const SetupView& view)
{
    return paste_columns(column_editor(view));
}

// Takes its columns from the caller, where pasting has none to pass.
Msg eventsfield_insert(const SetupView& view, std::span<const IndexNode> columns)
{
    return insert_columns(column_editor(view), columns);
}

Msg eventsfield_undo(const SetupView& view)
{
    return undo_columns(column_editor(view));
}

} // namespace tracova
