/*
 * Finds entries in the hook tables of the link, shell and setup code that no binding function has
 * filled. unfilled_hooks reduces each entry to a Slot, a printable name and a flag, and collects
 * the names whose flag is false; check_hooks passes these to program_fault. The entries are listed
 * by hand, and static assertions compare the tables' sizes with the expected counts. The tables
 * are read as they stand at the call, so calling too early reports hooks that are merely not bound
 * yet.
 */
#include "app/bindings/bindings.h"
#include "link/link_events.h"
#include "platform/system/program_faults.h"
#include "setup/window/hooks.h"
#include "shell/hooks.h"

#include <array>
#include <span>

#include <fmt/core.h>

namespace tracova {
namespace {

struct Slot {
    const char* name;
    bool filled;
};

// Each table's size says when a hook is added that the lists below do not know yet.
constexpr std::size_t kLinkHooks = 30;
// The array in unfilled_hooks does not take its length from these two counts, so a new shell or
// setup hook needs both a higher count and a row there.
constexpr std::size_t kShellHooks = 3;
constexpr std::size_t kSetupHooks = 2;
// Works because the table holds nothing but hooks of one size: 30 entries must take exactly 30
// times the room of one LinkHook, whatever their signatures.
static_assert(sizeof(LinkEvents) == kLinkHooks * sizeof(LinkHook<void()>), "a link hook is not checked");
static_assert(sizeof(ShellHooks) == kShellHooks * sizeof(void (*)()), "a shell hook is not checked");
static_assert(sizeof(SetupHooks) == kSetupHooks * sizeof(void (*)()), "a setup hook is not checked");

// Add a row whenever kLinkHooks goes up: a short list still compiles, and the blank slot would
// have a null name and count as unfilled.
std::array<Slot, kLinkHooks> link_slots(const LinkEvents& hooks)
{
    return {{{"link_events().status_message", hooks.status_message.filled()},
             {"link_events().message_box", hooks.message_box.filled()},
             {"link_events().tracer_error", hooks.tracer_error.filled()},
             {"link_events().not_connected", hooks.not_connected.filled()},
             {"link_events().went_off_line", hooks.went_off_line.filled()},
             {"link_events().came_on_line", hooks.came_on_line.filled()},
             {"link_events().ask_reconnect", hooks.ask_reconnect.filled()},
             {"link_events().port_in_use", hooks.port_in_use.filled()},
             {"link_events().choose_port", hooks.choose_port.filled()},
             {"link_events().status_load_progress", hooks.status_load_progress.filled()},
             {"link_events().models_known", hooks.models_known.filled()},
             {"link_events().board_revision_known", hooks.board_revision_known.filled()},
             {"link_events().filter_progress", hooks.filter_progress.filled()},
             {"link_events().close_all_windows", hooks.close_all_windows.filled()},
             {"link_events().user_events", hooks.user_events.filled()},
             {"link_events().on_line", hooks.on_line.filled()},
             {"link_events().off_line", hooks.off_line.filled()},
             {"link_events().sampling_status", hooks.sampling_status.filled()},
             {"link_events().seq_state", hooks.seq_state.filled()},
             {"link_events().terminal_text", hooks.terminal_text.filled()},
             {"link_events().tracer_alarm", hooks.tracer_alarm.filled()},
             {"link_events().board_status", hooks.board_status.filled()},
             {"link_events().stat_data", hooks.stat_data.filled()},
             {"link_events().stat_restart", hooks.stat_restart.filled()},
             {"link_events().violation_data", hooks.violation_data.filled()},
             {"link_events().vgxr_statusinfo", hooks.vgxr_statusinfo.filled()},
             {"link_events().console_prompt", hooks.console_prompt.filled()},
             {"link_events().console_status", hooks.console_status.filled()},
             {"link_events().console_text", hooks.console_text.filled()},
             {"link_events().option_boards_known", hooks.option_boards_known.filled()}}};
}

} // namespace

std::vector<std::string> unfilled_hooks()
{
    const ShellHooks& shell = shell_hooks();
    // Until start-up fills them, the setup's hooks are the table's own defaults.
    const SetupHooks& setup = setup_hooks();
    // Differing from a fresh table is what counts as filled, so assigning a default to its own
    // hook again would still be reported.
    const SetupHooks defaults;
    const Slot others[] = {
        {"shell_hooks().poll_link", shell.poll_link != nullptr},
        {"shell_hooks().reset_statusbar", shell.reset_statusbar != nullptr},
        {"shell_hooks().adjust_bars", shell.adjust_bars != nullptr},
        {"setup_hooks().statistics_owner", setup.statistics_owner != defaults.statistics_owner},
        {"setup_hooks().update_stat_event_names",
         setup.update_stat_event_names != defaults.update_stat_event_names},
    };
    // Kept in a named variable because the spans below only point into it and must not outlive it.
    const std::array link = link_slots(link_events());
    std::vector<std::string> unfilled;
    for (const std::span<const Slot> slots : {std::span<const Slot>(link), std::span<const Slot>(others)}) {
        for (const Slot& slot : slots) {
            if (!slot.filled)
                unfilled.emplace_back(slot.name);
        }
    }
    return unfilled;
}

void check_hooks()
{
    for (const std::string& name : unfilled_hooks())
        program_fault(fmt::format("start-up left the hook {} unfilled", name));
}

} // namespace tracova
