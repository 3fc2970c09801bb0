#include "records/window_hub.h"

#include "records/clip_entry.h"
#include "records/console_record.h"
#include "records/display_data.h"
#include "records/grid_state.h"
#include "records/search_state.h"
#include "records/stat_window.h"
#include "records/trace_info.h"
#include "records/violation_list.h"

namespace tracova {

WindowHub::WindowHub() = default;
WindowHub::~WindowHub() = default;

std::unique_ptr<WindowHub> windowhub_create(bool with_options)
{
    static int next_number = 1000;

    auto hub = std::make_unique<WindowHub>();
    hub->number = next_number++;
    hub->trace = std::make_unique<TraceInfo>();
    hub->undo = std::make_unique<UndoRecord>();
    hub->grid = std::make_unique<GridState>();
    if (with_options)
        hub->options = std::make_unique<DisplayOptions>();
    return hub;
}

} // namespace tracova
