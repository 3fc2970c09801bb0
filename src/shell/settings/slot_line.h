#pragma once

// A window slot and its line in the settings file.

#include "platform/toolkit/windows.h"
#include "records/display_options.h"
#include "records/index_list.h"
#include "shell/settings/window_slots.h"

#include <array>

namespace tracova {

struct WindowSlot {
    bool valid = false;
    /// Only its model is kept in a slot that belongs to a kind of window.
    RememberedWindow window;
    Rect rect;
    WindowState state = WindowState::Normal;
    int wave_scale = kDefaultWaveScale;
    bool decoding = false;
    /// The columns or rows of the two programs; empty where none are stored.
    std::array<IndexList, 2> lists;
};

enum class SlotForm {
    ByKind,   ///< The slot belongs to one kind of window.
    BySource, ///< The slot remembers a window by what it showed.
};

std::string format_slot_line(const WindowSlot& slot, SlotForm form);

/// A line that is cut short holds no setting, and a list that is cut short is left out.
WindowSlot parse_slot_line(std::string_view line, SlotForm form);

} // namespace tracova
