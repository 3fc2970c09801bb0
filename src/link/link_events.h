#pragma once

#include "records/bytes.h"
#include "records/messages.h"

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

/// What the link calls in the floors above it. Each floor's bindings fill their own slots.
struct LinkEvents {
    // The connection.
    LinkHook<void()> on_line;  ///< The tracer's status has been loaded.
    LinkHook<void()> off_line; ///< The tracer is gone, or is about to be loaded afresh.

    // Acquisitions and utilities.
    LinkHook<void()> sampling_status;         ///< `get_status_info` has news.
    LinkHook<void(ByteView slots)> seq_state; ///< One sequencer slot for each bus kind.
    LinkHook<void(ByteView text)> terminal_text;
    LinkHook<void()> tracer_alarm;
    LinkHook<void(bool temperature_ok)> board_status;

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
