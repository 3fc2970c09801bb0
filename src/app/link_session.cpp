#include "app/link_session.h"

#include "exerciser/vme/status_line.h"
#include "link/comm.h"
#include "link/connection.h"
#include "link/tracer_status.h"
#include "monitors/statistics/windows.h"
#include "monitors/violations/window.h"
#include "records/trace_info.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "shell/settings/options.h"

#include <algorithm>

namespace tracova {
namespace {

/// These statistics fill the trace buffer before they show anything, which takes a while.
bool gathering_slow_statistics()
{
    const WindowHub* parent = get_parent();
    if (!parent || !parent->trace->setup || !check_statrunning())
        return false;
    const StatFunction function = parent->trace->setup->stat.function;
    return function == StatFunction::BusTransferRate || function == StatFunction::PciProfile;
}

/// Restores what is known of the board until a tracer tells it itself.
void alloc_tq_data()
{
    const BoardRevision revision = GetPCB_ECO();
    tracer_config().pcb_revision = revision.pcb;
    tracer_config().eco_level = static_cast<std::uint8_t>(revision.eco);
}

} // namespace

void start_link()
{
    alloc_tq_data();
    init_event_mgr();
    init_comm();
}

void reset_statusbar()
{
    if (gathering_slow_statistics())
        show_msg(Msg::StatisticsRunning);
    else
        statusbar_adjustmess("");
}

Msg show_option_boards()
{
    const bool exerciser = isPiggy(piggy::kAnyVmeExerciser);
    const bool monitor = !exerciser && isPiggy(piggy::kAnyMonitor);
    Window* monitor_window = get_vqzm_window();
    if (monitor && monitor_window) {
        update_VQZM_window(*hub_of(monitor_window));
        return Msg::None;
    }
    dlog_dispose(monitor_window);
    vgxr_remove_status_line();
    // A board without analyzers has nothing else to show.
    if (monitor && std::ranges::none_of(get_all_models_info(), &ModelInfo::present))
        vqzm_fnc({});
    return exerciser ? update_vgxr_slave() : Msg::None;
}

} // namespace tracova
