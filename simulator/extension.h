#pragma once

#include "simulator/bus/cycle.h"
#include "simulator/wire/packet.h"

#include <memory>
#include <optional>
#include <vector>

namespace tracova::sim {

struct Board;
struct Target;
struct Tracer;

/// A function of the tracer beside acquisition, with state of its own: statistics, a violation
/// monitor, an exerciser. It answers with `send` and finds the present time in `Tracer::now`.
class Extension {
public:
    virtual ~Extension() = default;

    /// Is offered every request before the analyzer is. True when nobody else need see it.
    virtual bool handle(Tracer& tracer, const Packet& request) = 0;

    /// When `wake` wants to be called; asked again after everything that happens.
    virtual std::optional<Time> next_wake() const { return std::nullopt; }
    virtual void wake(Tracer&) {}

    /// An acquisition has been started on the target.
    virtual void on_run(Tracer&, Target&) {}

    /// A cycle has been put on the main bus by `inject_cycle`.
    virtual void on_injected(Tracer&, const BusCycle&) {}
};

/// The extensions that the board carries. They are made afresh at every reset.
std::vector<std::unique_ptr<Extension>> make_extensions(const Board& board);

} // namespace tracova::sim
