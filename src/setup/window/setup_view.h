#pragma once

// Keeping the two halves of a setup window, the event table and the program, in step with its setup.

#include "grid/grid.h"
#include "records/messages.h"
#include "records/model_record.h"
#include "records/setup_record.h"
#include "shell/messages.h"

#include <optional>

namespace tracova {

/// A setup window with the records behind it. Make one where it is needed.
struct SetupView : Grid {
    SetupRecord& setup;
    const ModelRecord& model;
};

/// Nothing for no window, a closed one or one of another kind.
std::optional<SetupView> setup_view(Window* window);

/// The setup window that a command works on. When it is none, says so: `wrong_kind` goes to the status line,
/// and a missing window or record is shown as `missing` asks. Nothing, too, while a cell cannot be left.
std::optional<SetupView> command_view(Window* window, Msg wrong_kind, MessageKind missing);

/// Whether the window shows the current setup of a target that is acquiring or counting.
bool is_running_setup(const WindowHub& hub);

/// Whether the program has the focus, and not the table.
bool sequencer_has_focus(const Window& window);

/// Whether the program can take the focus: the model has a sequencer and the window has room for it.
bool sequencer_is_usable(const Window& window);

/// Moves the focus to the program, unless the user prefers to stay in single-event mode. Tells whether it
/// did.
bool focus_sequencer(const SetupView& view);

/// Moves the focus back to the table's cursor.
void focus_table(const SetupView& view);

/// Puts the cursor on the first field of event `index`, counted from 0.
void put_cursor_on_event(const SetupView& view, int index);

/// In single-event mode, makes the event of the cursor's row the trigger.
void follow_cursor_with_trigger(const SetupView& view);

/// Shows the program or the trigger anew after a change of the settings. A failure is shown.
void redisplay_program(const SetupView& view);

/// Tells the tracer, through their flags, when the events of a setup may hold ranges.
void mark_range_events(const SetupView& view);

/// Shows a setup whose lists have been replaced from its start, with nothing to undo.
Msg rebuild_setup_view(const SetupView& view);

/// The identification of the `Pci` tracer that cannot sample transfers.
inline constexpr int kClockOnlyPciTracer = 6;

/// Whether the tracer is that one, or one of the two `Pci752` tracers like it.
bool is_clock_only_tracer();

} // namespace tracova
