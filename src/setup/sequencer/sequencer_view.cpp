/*
 * Shows a setup's trigger program, or a description of its single trigger event, in one text item
 * and turns input on that item into editor commands. Commands from keys, the menu and double
 * clicks run through `run_command`, which lets the editor change the setup's record and then
 * prints the text anew from that record. The editor and the reported slots are shared by all
 * windows, so `editable_view` first makes sure that the editor works on the window at hand.
 * Opening a window or changing its mode goes through `sequencer_adjust` or `sequencersem_adjust`
 * instead.
 */
#include "setup/sequencer/sequencer_view.h"

#include "grid/grid.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/lists.h"
#include "records/grid_state.h"
#include "records/trace_info.h"
#include "setup/sampling/sampling_menus.h"
#include "setup/sequencer/editor.h"
#include "setup/sequencer/sequencer_dialogs.h"
#include "setup/sequencer/single_event.h"
#include "setup/window/setup_view.h"
#include "shell/documents.h"
#include "shell/messages.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {

namespace {

constexpr std::array kTableItems{kSetupPanes.left_body, kSetupPanes.right_body, kSetupPanes.left_header,
                                 kSetupPanes.right_header};

constexpr int kMinLines = 3;
constexpr int kMinColumns = 10;
constexpr int kFramePixels = 3;

/// The slot that each bus kind's sequencer was last reported in, by `bus_index`. A program printed anew
/// while its target runs keeps the mark, which the tracer sends again only when the slot changes.
auto reported_slots = [] {
    std::array<std::uint8_t, kBusKindCount> none;
    // Any value from `kSeqStates` up means that no slot is to be marked, which `running_slot`
    // relies on until the first report.
    none.fill(UINT8_MAX);
    return none;
}();

// The page keys move by a single line, just as the arrow keys do.
constexpr std::pair<Key, SeqCommand> kCommandKeys[] = {
    {Key::Up, SeqCommand::PreviousLine},    {Key::PageUp, SeqCommand::PreviousLine},
    {Key::Down, SeqCommand::NextLine},      {Key::PageDown, SeqCommand::NextLine},
    {Key::Left, SeqCommand::PreviousField}, {Key::Right, SeqCommand::NextField},
    {Key::Home, SeqCommand::Home},          {Key::End, SeqCommand::End},
    {Key::Return, SeqCommand::Edit},        {Key::Insert, SeqCommand::Insert},
    {Key::Delete, SeqCommand::Delete},
};

/// One editor serves all windows; it starts afresh whenever it is used in another one.
SeqEditor editor;
// The window that the editor was last started for; `editable_view` compares it to decide on a
// restart.
int editor_window_number = 0;

/// A setup window with the parts of its record that the sequencer uses.
struct View {
    // These are references into the window's records, so a mode change made by a command shows
    // through a view taken before it.
    Window& window;
    WindowHub& hub;
    SetupRecord& setup;
    const ModelRecord& model;

    bool in_program_mode() const { return setup.seq.mode == SeqMode::Program; }
};

std::optional<View> view_of(Window& window)
{
    WindowHub* hub = hub_of(window);
    // The tests run from left to right, so the trace is looked at only in a setup window. Callers
    // may use both records without further checks.
    if (!hub || hub->kind != WindowKind::Setup || !hub->trace->setup || !hub->trace->model)
        return std::nullopt;
    return View{window, *hub, *hub->trace->setup, *hub->trace->model};
}

SeqTarget target_of(const View& view)
{
    return {.max_seq_events = view.model.seqevents,
            .speed_names = BuildFreqStrings(view.model),
            .pci_sampling = is_pci_state_model(view.model.id),
            .fixed_sampling = is_state_only(view.model),
            .clock_period = usable_clock_period(view.setup, view.model.id)};
}

ProgramText program_of(const View& view)
{
    const SeqTarget target = target_of(view);
    return PrintSeqData(view.setup.seq, vocabulary_of(view.setup, target));
}

void set_text(Window& window, int item, const std::string& text)
{
    // An equal text is not written again, so repeated refreshes leave the item alone.
    if (DLG_GetText(window, item) != text)
        DLG_SetText(window, item, text);
}

std::optional<int> running_slot(const View& view)
{
    const BusKind bus = model_info(view.model.id).bus_kind;
    const SamplingState state = check_targetstate(view.model.id);
    const bool runs = state == SamplingState::WaitingForTrigger || state == SamplingState::TriggerFound;
    // The bus test must stand before the last one, which uses the bus as an index into
    // `reported_slots`.
    if (!runs || !view.setup.is_current || !is_selected_target(view.model.id) || bus >= BusKind::Timing ||
        reported_slots[bus_index(bus)] >= kSeqStates)
        return std::nullopt;
    return reported_slots[bus_index(bus)];
}

void show_program(const View& view)
{
    // One printed program serves both calls below. The text goes in before the selection, because
    // the cursor's span is worked out for this text and not for the former one.
    const ProgramText text = program_of(view);
    set_text(view.window, kSequencerItem, get_sequencer_string(text, running_slot(view)));
    select_span(view.window, kSequencerItem, get_current_cursor(text, editor.cursor));
}

bool start_editor(const View& view)
{
    editor_window_number = view.hub.number;
    return init_sequencer_progr(editor, view.setup, target_of(view),
                                dialog_prompts(view.window, kSequencerItem));
}

/// The window's view with the editor working on it, or why there is no program to edit.
Result<View> editable_view(Window& window)
{
    const auto view = view_of(window);
    if (!view)
        return Msg::NoWindowData;
    if (!view->in_program_mode())
        return Msg::SingleEventMode;
    // In the same window the editor is left running, which keeps its cursor from one key or click
    // to the next.
    if (editor_window_number != view->hub.number)
        start_editor(*view);
    return *view;
}

void return_to_event_table(const View& view)
{
    // Index 0 makes the first event the trigger, and the table's cursor is put on that same event
    // below.
    show_failure(sequencersem_adjust(view.window, 0), MessageKind::Box);
    const SetupView table = *setup_view(&view.window);
    focus_table(table);
    put_cursor_on_event(table, 0);
}

Msg run_command(Window& window, SeqCommand command)
{
    const Result<View> view = editable_view(window);
    if (!view)
        return view.error();
    const Msg result = process_seq_input(editor, command, view->setup, target_of(*view),
                                         dialog_prompts(window, kSequencerItem));
    // The mode is asked again because the command itself may have left program mode. The program
    // text is then replaced by the trigger's description, provided that the window is still open.
    if (view->in_program_mode())
        show_program(*view);
    else if (WND_IsOpen(window))
        return_to_event_table(*view);
    return result;
}

Msg press_key(Window& window, Key key)
{
    const auto entry = std::ranges::find(kCommandKeys, key, &std::pair<Key, SeqCommand>::first);
    if (entry != std::end(kCommandKeys))
        return run_command(window, entry->second);
    // Escape is accepted and does nothing, while other keys outside the table are reported as a
    // bad value.
    return key == Key::Escape ? Msg::None : Msg::BadValue;
}

Msg click(Window& window, const Event& event)
{
    const Result<View> view = editable_view(window);
    if (!view)
        return view.error();
    const ProgramText text = program_of(*view);
    // The editor's cursor is moved and shown before the double click is looked at, so the command
    // below acts on the place that was clicked.
    editor.cursor = cursor_at(text, DLG_OffsetAt(window, kSequencerItem, event.where));
    show_program(*view);
    if (!event.double_click)
        return Msg::None;
    const bool after_program = editor.cursor.line == count_statement_lines(text);
    return run_command(window, after_program ? SeqCommand::Insert : SeqCommand::Edit);
}

bool has_room(const Window& window)
{
    // The first character's box serves as the measure. If it is 16 high and 8 wide, the item needs
    // more than 3 * 16 + 3 = 51 pixels in height and more than 80 in width.
    const Rect room = DLG_GetRect(window, kSequencerItem);
    const Rect character = DLG_CharacterRect(window, kSequencerItem, 0);
    return room.height() > kMinLines * character.height() + kFramePixels &&
           room.width() > kMinColumns * character.width();
}

} // namespace

int sequencer_create(Window& window)
{
    const auto view = view_of(window);
    if (!view)
        return 0;
    DLG_SetEnabled(window, kSequencerItem, !lacks_sequencer(view->model));
    if (view->in_program_mode()) {
        show_failure(sequencer_adjust(window, false), MessageKind::Box);
        return 0;
    }
    // Event numbers count from 1 and indexes from 0, so number 3 gives index 2. The lower bound
    // turns a number of 0 into the first event.
    const int trigger_event = std::max(event_number(view->setup.events, view->setup.seq.slots[0]) - 1, 0);
    show_failure(sequencersem_adjust(window, trigger_event), MessageKind::Box);
    return trigger_event;
}

Msg sequencer_adjust(Window& window, bool deselect)
{
    const auto view = view_of(window);
    if (!view)
        return Msg::NoWindowData;
    // Noted before the editor starts, as starting it may prompt the user.
    const bool table_has_focus = std::ranges::count(kTableItems, DLG_GetFocus(window)) > 0;
    // A refused start returns before the text, the title or the table's selection is touched.
    if (!start_editor(*view))
        return Msg::SeqCancelled;
    show_program(*view);
    // Comes after the start, which can switch the setup to program mode and so change the wording.
    SetSequencerTitle(window);
    // While the table keeps the focus, its selection stays and the program's is collapsed.
    if (table_has_focus && !deselect) {
        sequencer_exit(window);
        return Msg::None;
    }
    // The selection now belongs to the program, so the marks are taken off all four lists of the
    // table.
    for (const int item : kTableItems)
        LST_TurnOffFlags(LST_Get(window, item), kCellSelected);
    return Msg::None;
}

Msg sequencersem_adjust(Window& window, int event)
{
    const auto view = view_of(window);
    if (!view)
        return Msg::NoWindowData;
    if (view->in_program_mode())
        return Msg::NotSingleEventMode;
    // A negative index such as `kSameTriggerEvent` skips this step. Otherwise the event must be
    // set before the description, which reads it back from the record.
    if (event >= 0)
        set_trigger_event(view->setup, view->model, event);
    // On failure the old text and title stay, although a new trigger event is already in the
    // record.
    const Result<std::string> text = describe_single_event(view->setup, view->model);
    if (!text)
        return text.error();
    set_text(window, kSequencerItem, *text);
    SetSequencerTitle(window);
    return Msg::None;
}

void sequencer_exit(Window& window)
{
    // A selection from 12 to 17 becomes 12 to 12. The editor's own cursor is untouched, so the
    // next `show_program` selects its span again.
    const int start = DLG_GetSelection(window, kSequencerItem).start;
    DLG_SetSelection(window, kSequencerItem, {start, start});
}

void sequencer_actionproc(Window& window, Event& event)
{
    if (event.kind == EventKind::KeyDown)
        show_failure(press_key(window, event.key));
    else if (event.kind == EventKind::MouseUp)
        show_failure(click(window, event));
}

Msg seq_undo(Window& window)
{
    return run_command(window, SeqCommand::Undo);
}

Msg seq_delete(Window& window)
{
    return run_command(window, SeqCommand::Delete);
}

Msg seq_insert(Window& window)
{
    return run_command(window, SeqCommand::Insert);
}

void SetSequencerTitle(Window& window)
{
    const auto view = view_of(window);
    if (!view)
        return;
    const std::string_view subject = view->in_program_mode()        ? "Sequencer"
                                     : lacks_sequencer(view->model) ? "Trigger Condition"
                                                                    : "Sequencer - Single Event Mode";
    // The trailing space joins the excuse to the name: a hidden item on a model named AB gives
    // "Window too Small to Display AB Sequencer" in program mode.
    const std::string_view excuse =
        DLG_IsVisible(window, kSequencerItem) ? "" : "Window too Small to Display ";
    set_text(window, kSequencerTitleItem, fmt::format("{}{} {}", excuse, view->model.name, subject));
}

void redraw_seq(Window& window)
{
    // Visibility has to be settled before the title, which reads it to choose its wording.
    DLG_SetVisible(window, kSequencerItem, has_room(window));
    SetSequencerTitle(window);
    // Selecting again scrolls the cursor back into view.
    if (DLG_GetFocus(window) == kSequencerItem)
        DLG_SetSelection(window, kSequencerItem, DLG_GetSelection(window, kSequencerItem));
}

void sequencer_state(Window& window, int slot)
{
    const auto view = view_of(window);
    if (!view || !view->in_program_mode() || slot >= kSeqStates)
        return;
    // Writing a text can disturb the selection, so it is noted here and put back below if it
    // differs.
    const TextRange selection = DLG_GetSelection(window, kSequencerItem);
    set_text(window, kSequencerItem, get_sequencer_string(program_of(*view), slot));
    if (DLG_GetSelection(window, kSequencerItem) != selection)
        DLG_SetSelection(window, kSequencerItem, selection);
}

void set_seq_state(ByteView slots)
{
    // Stored even if no window is open, so that a program printed later gets its mark. A report of
    // 2 slots replaces the first 2 entries and leaves the others, and surplus slots are dropped.
    std::copy_n(slots.begin(), std::min(slots.size(), reported_slots.size()), reported_slots.begin());
    for (Window* window : WND_List()) {
        const auto view = view_of(*window);
        if (!view || !view->setup.is_current || !is_selected_target(view->model.id))
            continue;
        const BusKind bus = model_info(view->model.id).bus_kind;
        // A window whose bus kind lies beyond the end of a short report keeps its text.
        if (bus < BusKind::Timing && bus_index(bus) < slots.size())
            sequencer_state(*window, slots[bus_index(bus)]);
    }
}

} // namespace tracova
