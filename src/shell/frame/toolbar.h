#pragma once

// The toolbar shows one set of buttons at a time. The operations work on that set, and do nothing for a
// button that it lacks.

#include "shell/frame/tool_cells.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Bits of a button's state.
using ToolState = std::uint16_t;
constexpr ToolState kToolEnabled = 0x0001;
constexpr ToolState kToolDisabled = 0x0002;
constexpr ToolState kToolHidden = 0x0004;
constexpr ToolState kToolToggle = 0x0008;
constexpr ToolState kToolRadio = 0x0010;
constexpr ToolState kToolDown = 0x1000;
/// The three of which a button always has one.
constexpr ToolState kToolAvailability = kToolEnabled | kToolDisabled | kToolHidden;

struct ToolbarButton {
    ToolCell cell = ToolCell::Gap;
    /// The bound name of the menu procedure that a click calls, with `param` as the item.
    std::string action_proc;
    std::string help_text;
    std::string disabled_help_text;
    std::string down_help_text;
    int param = 0;
    ToolState state = kToolEnabled;
    /// Radio buttons with the same group release each other.
    int group = 0;
};

using ToolbarTable = std::vector<ToolbarButton>;

/// The name of a button's picture in the resource file.
std::string tool_picture(ToolCell cell);

/// Shows a set. It keeps its buttons' states while another one shows, and must outlive its use.
void toolbar_select(ToolbarTable* set);

/// Clears and then sets bits of a button's state. Ignored while the user holds a button down.
void TOOLBAR_SetAttrib(ToolCell cell, ToolState set, ToolState clear = kToolAvailability);
ToolState TOOLBAR_GetAttrib(ToolCell cell);

/// Shows a button enabled or disabled.
void toolbar_enable(ToolCell cell, bool enabled);

/// The same for a toggle or radio button, up or down.
void toolbar_enable(ToolCell cell, bool enabled, bool down);

void toolbar_hide(ToolCell cell);

int TOOLBAR_GetItemPar(ToolCell cell);
void TOOLBAR_SetItemPar(ToolCell cell, int value);
void TOOLBAR_SetActionProc(ToolCell cell, std::string_view bound_name);

/// Replaces the texts that are given.
void TOOLBAR_SetItemHelpText(ToolCell cell, std::optional<std::string_view> text,
                             std::optional<std::string_view> down_text = std::nullopt,
                             std::optional<std::string_view> disabled_text = std::nullopt);

} // namespace tracova
