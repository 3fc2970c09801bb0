#pragma once

// The program's own clipboard: one slot for columns or rows and one for events. What it holds is tied to
// the model and the kind of window it came from, and is handed out only where it fits.

#include "records/clip_entry.h"
#include "records/model_id.h"

#include <vector>

namespace tracova {

enum class ClipType { None = 0, WaveRows = 1, ListColumns = 2, SetupEvents = 3, SearchEvents = 6 };

enum class ClipOperation {
    Get = 1, ///< Copies the slot into the caller's entries, which must be empty.
    Put = 2,
    Clear = 3,
    Has = 4,
};

/// Works on the slot for this kind of entry. Tells whether it succeeded; for `Has`, whether `Get` would give
/// any.
bool clipbook_access(std::vector<ClipEntry>& entries, ClipOperation operation, ModelId owner, ClipType type);
bool clipbook_access(std::vector<EventClipEntry>& entries, ClipOperation operation, ModelId owner,
                     ClipType type);

/// Whether the slot for this kind of entry holds something that fits.
template <typename Entry>
bool clipbook_has(ModelId owner, ClipType type)
{
    std::vector<Entry> none;
    return clipbook_access(none, ClipOperation::Has, owner, type);
}

/// Both empty the clipboard.
void clipbook_init();
void clipbook_uninit();

} // namespace tracova
