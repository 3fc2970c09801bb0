#pragma once

#include "records/bytes.h"
#include "records/link_fault.h"
#include "records/messages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace tracova {

/// A slot of `LinkEvents`. Calling one that nobody has filled does nothing.
template <typename Signature>
class LinkHook;

template <typename R, typename... Args>
class LinkHook<R(Args...)> {
public:
    LinkHook& operator=(std::function<R(Args...)> procedure)
    {
        procedure_ = std::move(procedure);
        return *this;
    }

    R operator()(Args... args) const { return procedure_ ? procedure_(args...) : R(); }

    bool filled() const { return static_cast<bool>(procedure_); }

private:
    std::function<R(Args...)> procedure_;
};

/// What the link calls in the floors above it, so that the link itself knows no window. `app/` fills
/// the slots at start-up; tests fill what they watch.
struct LinkEvents {
    // What the user sees of the link, and is asked.
    LinkHook<void(Msg)> status_message;
    LinkHook<void(Msg)> message_box;
    LinkHook<void(Msg)> tracer_error;
    LinkHook<void()> not_connected;
    LinkHook<void()> went_off_line;
    LinkHook<void(bool tuning_lost)> came_on_line;
    LinkHook<bool(LinkFault)> ask_reconnect;
    LinkHook<void()> port_in_use; ///< Asks the user to free the port.
    LinkHook<void()> choose_port;
    LinkHook<void(int percent)> status_load_progress; ///< From 0, and always up to 100.
    LinkHook<void()> models_known;
    LinkHook<void(char pcb_revision, std::uint8_t eco_level)> board_revision_known; ///< To be kept.
    LinkHook<void(int percent)> filter_progress;
    LinkHook<void()> close_all_windows;
    LinkHook<void()> user_events; ///< One pass of the user interface.

    // The connection.
    LinkHook<void()> on_line;  ///< The tracer's status has been loaded.
    LinkHook<void()> off_line; ///< The tracer is gone, or is about to be loaded afresh.

    // Acquisitions and utilities.
    LinkHook<void()> sampling_status;         ///< `get_status_info` has news.
    LinkHook<void(ByteView slots)> seq_state; ///< One sequencer slot for each bus kind.
    LinkHook<void(ByteView text)> terminal_text;
    LinkHook<void()> tracer_alarm;
    LinkHook<void(bool temperature_ok, bool was_ok)> board_status; ///< `krn752_checktempstatusinfo` has news.

    // Statistics and the violation monitor.
    LinkHook<void(ByteView counters)> stat_data;
    LinkHook<void()> stat_restart; ///< A run starts: restart the engine and redraw its windows.
    LinkHook<void(ByteView status)> violation_data;

    // The exercisers.
    LinkHook<void(ByteView report)> vgxr_statusinfo;
    LinkHook<void(char prompt, std::optional<std::string_view> arguments)> console_prompt;
    LinkHook<void(std::string_view text)> console_status;
    LinkHook<void(std::string_view text, char end)> console_text;

    /// Brings the option boards' windows and status line up to date while the status is loaded.
    LinkHook<Msg()> option_boards_known;
};

/// The one table of hooks.
LinkEvents& link_events();

} // namespace tracova
