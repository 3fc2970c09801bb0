#pragma once

// The link's whole state, in one object that the program makes at start-up and installs for as long as
// it runs. The operations of the link reach it through `the_link()`; tests make and install their own.

#include "link/comm_settings.h"
#include "link/link_events.h"
#include "link/targets.h"
#include "link/tracer_status.h"
#include "link/wire/wire.h"
#include "records/tracer_config.h"

#include <deque>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace tracova {

/// What the link knows of the tracer's activity.
struct TracerActivity {
    TracerStatus status{};
    std::array<bool, kBusKindCount> run_flags{}; ///< The targets that have a statistics run.
    bool cannot_continue_statistics = false;
    bool self_test_running = false;
    bool board_temp_ok = true;
    bool tuning_lost = false;
    bool console_wait_reply = false;
    SelectedModels selected{}; ///< The targets as they were when the tracer last came on line.
};

/// What the loaded models depend on.
using ConfigSnapshot = std::tuple<MainProduct, PiggybackFlags, std::uint8_t, char, std::uint8_t>;

/// How far the connection has come.
enum class ConnectionPhase { StatusPending, StatusLoading, Connected };

struct Connection {
    ConnectionPhase phase = ConnectionPhase::StatusPending;
    bool reload_requested = false;
    unsigned outages_handled = 0;
    unsigned restarts_told = 0;
    std::deque<std::function<void()>> idle_actions;
    std::optional<ConfigSnapshot> models_loaded_for;
};

struct Link {
    LinkEvents events;
    CommSettings comm_settings;
    Wire wire;
    TracerActivity tracer;
    Connection connection;
    std::vector<TracerCommand> awaited; ///< The types that the waits in progress await, the outermost first.
};

/// The installed link. Only while one is installed may the link's operations be called.
Link& the_link();

/// Installs a link for its lifetime, and then the one that was installed before.
class InstalledLink {
public:
    explicit InstalledLink(Link& link);
    ~InstalledLink();
    InstalledLink(const InstalledLink&) = delete;
    InstalledLink& operator=(const InstalledLink&) = delete;

private:
    Link* previous_;
};

} // namespace tracova
