#pragma once

// All state lists of one model and program share one search pattern window, whichever trace they show.

#include "records/result.h"
#include "records/search_state.h"
#include "records/window_hub.h"

namespace tracova {

class Window;

/// The rows of a search pattern window.
enum class PatternKind { Search = 0, Extract = 1 };

/// A state list with its search pattern window, if that is open.
struct SearchPair {
    Window& list;
    WindowHub& hub; ///< The list's.
    Window* pattern_window = nullptr;

    /// The pattern as the window shows it, else as the list last used it.
    EventRecord pattern(PatternKind kind) const;

    bool search_on() const { return hub.search && hub.search->search_on; }
    bool extract_on() const { return hub.search && hub.search->extract_on; }
};

/// The pair that a state list or a search pattern window belongs to. `Msg::NoWindow` for a pattern window
/// whose lists have all been closed.
Result<SearchPair> find_search_pair(Window* window);

} // namespace tracova
