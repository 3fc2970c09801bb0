#pragma once

// The text of the memory window, and how it steps through the addresses.

#include "exerciser/vme/model/commands.h"
#include "exerciser/vme/model/reports.h"

#include <functional>
#include <string>

namespace tracova {

/// The codes by which the exerciser is told where to go.
enum class MemoryStep : std::uint8_t { Previous = '<', Same = '=', Next = '>', Quit = 27 };

struct MemoryView {
    MemoryView(VmeCommand command, const VmeCycleParams& params);

    VmeCommand command;
    VmeCycle cycle;
    std::uint32_t unit;      ///< In bytes.
    int digits;              ///< Of an address.
    std::uint32_t address;   ///< Just behind what was shown last.
    std::uint32_t shown = 0; ///< The bytes of the last unit or page.
    std::string text;

    bool shows_pages() const { return command == VmeCommand::Display; }
    bool editable() const { return !shows_pages() && cycle != VmeCycle::Read; }
};

/// Waits for the next packet of memory data; empty when none comes.
using MemorySource = std::function<Bytes()>;

/// Adds a line for the next unit, or replaces the text with the next page.
void show_memory(MemoryView& view, const MemorySource& receive);

/// Adds the outcome of the access that `show_memory` has shown.
void show_access_status(MemoryView& view, VmeError error);

/// Moves the view and gives the address to ask for. `typed` is what the address field holds.
std::uint32_t step_memory_view(MemoryView& view, MemoryStep step, std::uint32_t typed);

} // namespace tracova
