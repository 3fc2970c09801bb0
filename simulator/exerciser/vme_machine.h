#pragma once

#include "simulator/exerciser/vme_bus.h"

#include <utility>
#include <vector>

namespace tracova::sim {

/// Carries out the commands of a VMEbus exerciser. The program waits for its packets in a fixed order.
class VmeMachine {
public:
    /// False for a request that is not the exerciser's.
    bool handle(const Packet& request);

    /// Whether a command is running by itself, and `run_slice` should be called.
    bool running() const { return run_ && !run_->waiting; }
    void run_slice();

    /// The bus cycles made since the last call.
    std::vector<BusCycle> take_cycles() { return std::exchange(bus_.cycles, {}); }

    std::vector<Packet> output;

private:
    enum class Fault : std::uint8_t { None, WrongData, BusError = 4, TemplateTooLong };

    /// A command that makes cycles by itself.
    struct Run {
        VmeCommand command;
        std::uint32_t repetition = 0;
        std::uint64_t unit = 0;   ///< Within the repetition.
        std::uint32_t cycles = 0; ///< Made so far.
        bool waiting = false;     ///< For a key.
        std::optional<Packet> error = {};
    };

    void start(std::uint8_t code);
    void show_memory(std::uint32_t address);
    void step_memory(ByteReader request);
    void report_access(Fault fault);

    void make_cycle();
    void press_key(std::uint8_t key);
    void acknowledge_next();

    VmeBus bus_;
    std::optional<VmeCommand> viewing_; ///< A memory command; its start is the address on show.
    std::optional<Run> run_;
    std::vector<std::size_t> levels_to_acknowledge_; ///< The next one last.
};

} // namespace tracova::sim
