/*
 * Builds window records with the parts that are common to them, and leaves the rest null for
 * others to fill.
 */
#include "records/window_hub.h"

#include "records/factory.h"

namespace tracova {

// Defined here because the header only declares the types that the `unique_ptr` members must
// destroy.
WindowHub::WindowHub() = default;
WindowHub::~WindowHub() = default;

std::unique_ptr<WindowHub> windowhub_create(bool with_options)
{
    // Shared by all calls and never reset, which keeps the numbers unique.
    static int next_number = 1000;

    auto hub = create_struc<WindowHub>();
    hub->number = next_number++;
    hub->trace = create_struc<TraceInfo>();
    hub->undo = create_struc<UndoRecord>();
    hub->grid = create_struc<GridState>();
    if (with_options)
        hub->options = create_struc<DisplayOptions>();
    return hub;
}

} // namespace tracova
