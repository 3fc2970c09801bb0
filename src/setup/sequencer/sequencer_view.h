#pragma once

// The lower half of a setup window: the program with the editor's cursor, or in single-event mode a
// description of the trigger. The window places the two items and hands on their input.

#include "platform/toolkit/procedures.h"
#include "records/bytes.h"
#include "records/messages.h"

namespace tracova {

inline constexpr int kSequencerTitleItem = 3;
inline constexpr int kSequencerItem = 7; ///< A text view, which brings its own scroll bars.

/// For `sequencersem_adjust`: keep the trigger event and only describe it anew.
inline constexpr int kSameTriggerEvent = -1;

/// Fills the items of a new or reinitialised window. Gives the index, from 0, of the event to put the
/// table's cursor on: the single trigger event, else the first.
int sequencer_create(Window& window);

/// Restarts the editor on the window's setup and shows the program; with `deselect`, or when the table
/// lacks the focus, the selection moves from the table to the program's first field.
/// `Msg::SeqCancelled`, which is not to be shown, when the user prefers to stay in single-event mode.
Msg sequencer_adjust(Window& window, bool deselect);

/// Makes the event with this index, from 0, the single trigger event and describes the trigger.
/// `Msg::NotSingleEventMode` in program mode.
Msg sequencersem_adjust(Window& window, int event);

/// Hides the editor's cursor as the focus leaves the program.
void sequencer_exit(Window& window);

/// Acts on a key press or a mouse release while the program has the focus.
void sequencer_actionproc(Window& window, Event& event);

/// The Edit menu's commands while the program has the focus. The caller shows the result in the status line.
Msg seq_undo(Window& window);
Msg seq_delete(Window& window);
Msg seq_insert(Window& window);

/// Brings the title up to date with the mode and with whether the text has room.
void SetSequencerTitle(Window& window);

/// After the text item has been placed: hides it while it is too small to be of use.
void redraw_seq(Window& window);

/// Marks the lines of the state in `slot`, which the tracer's sequencer is in.
void sequencer_state(Window& window, int slot);

/// The same in every current setup's window, from the tracer's report of one slot for each bus kind.
void set_seq_state(ByteView slots);

} // namespace tracova
