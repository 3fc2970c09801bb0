/*
 * Runs the exerciser's commands and queues their answers in `output`. `handle` either starts a
 * command, steps through memory, passes on a key or leaves the request to the settings. Commands
 * that view memory answer at once and keep their state in `viewing_`; the others become a `Run`,
 * which `run_slice` advances cycle by cycle until it ends or waits for a key. Interrupt
 * acknowledges form a third, separate sequence that Enter moves along.
 */
#include "simulator/exerciser/vme_machine.h"

#include <algorithm>
#include <utility>

namespace tracova::sim {
namespace {

constexpr std::uint8_t kInitialize = 0x4E;
constexpr std::uint8_t kStart = 0xC0;
constexpr std::uint8_t kMemoryStep = 0xC1;
constexpr std::uint8_t kMemoryData = 0xC2;
constexpr std::uint8_t kReport = 0xC4;
constexpr std::uint8_t kAcknowledge = 0xC9;

// The first byte of a report.
constexpr std::uint8_t kProgress = 1;
constexpr std::uint8_t kError = 2;
constexpr std::uint8_t kDone = 3;
constexpr std::uint8_t kAcknowledged = 6;
constexpr std::uint8_t kNoInterrupt = 7;
constexpr std::uint8_t kAcknowledgeError = 8;

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kRetry = 'R';

/// A requester with this vector does not answer, to make an acknowledge fail.
constexpr std::uint8_t kSilentVector = 0xFF;

constexpr std::uint32_t kPageBytes = 256;
constexpr std::uint32_t kLineBytes = 16;
constexpr int kCyclesPerSlice = 512;

bool covers_range(const VmeCommand& command)
{
    using enum VmeOperation;
    return command.operation == Fill || command.operation == Test || command.operation == Exercise;
}

// How many units `make_cycle` handles before it counts a repetition. A range from 0x100 to 0x10F
// in units of 4 bytes gives 15 / 4 + 1 = 4. An end below the start still gives one unit, and 64
// bits hold the 2^32 units of a full range of bytes.
std::uint64_t units_per_repetition(const VmeCommand& command)
{
    if (covers_range(command))
        return std::uint64_t{std::max(command.end, command.start) - command.start} / command.bytes + 1;
    return command.operation == VmeOperation::Blocks ? command.block_length : 1;
}

/// Such a loop stops for nothing, and tells of an error only when it is ended.
bool is_endless_loop(const VmeCommand& command)
{
    return command.mode == VmeMode::Loop && command.repeat_count == 0;
}

Packet error_report(std::uint8_t code, std::initializer_list<std::uint64_t> values)
{
    ByteWriter out{{kError, code}};
    for (const std::uint64_t value : values)
        out.be(static_cast<std::uint32_t>(value));
    return {kReport, out.bytes};
}

} // namespace

bool VmeMachine::handle(const Packet& request)
{
    ByteReader in(request.data);
    switch (request.type) {
    // Resets the settings alone: memory, a run and a view stay as they are.
    case kInitialize: bus_.settings = {}; break;
    case kStart: start(in.u8()); break;
    case kMemoryStep: step_memory(in); break;
    case type::kKey: press_key(in.u8()); break;
    case kAcknowledge:
        levels_to_acknowledge_.clear();
        // Levels are stored upwards and taken from the back, so the highest goes first: with 3 and
        // 5 requested, 5 is acknowledged now and 3 at the next Enter.
        for (std::size_t level = 1; level <= 7; ++level) {
            if (in.u8() != 0)
                levels_to_acknowledge_.push_back(level);
        }
        acknowledge_next();
        break;
    default: return bus_.settings.handle(request, output);
    }
    return true;
}

void VmeMachine::start(std::uint8_t code)
{
    using enum VmeOperation;
    // Whatever was active ends here, even if the code turns out to be unknown.
    viewing_.reset();
    run_.reset();
    const auto command = bus_.settings.command(code);
    if (!command)
        return;
    if (command->operation == Modify || command->operation == Display || command->operation == ModifyLocal) {
        viewing_ = command;
        show_memory(command->start);
    } else if (!bus_.settings.templates_fit()) {
        output.push_back(error_report(static_cast<std::uint8_t>(Fault::TemplateTooLong), {0, 0, 0, 0}));
    } else {
        // The run holds its own copy of the command, so a record written later does not change it.
        // In step mode it waits for Enter before the first cycle too.
        run_ = Run{.command = *command, .waiting = command->mode == VmeMode::Step};
    }
}

// Sends the memory at an address, then one report for all of it. A display makes 16 packets of 16
// bytes, each with its address and the page size; the other commands make a single packet with one
// unit.
void VmeMachine::show_memory(std::uint32_t address)
{
    const VmeCommand& command = *viewing_;
    viewing_->start = address;
    Fault fault = Fault::None;
    const auto append_unit = [&](ByteWriter& out, std::uint32_t at) {
        // A command that does not read shows zero and makes no bus cycle.
        const auto value = command.reads ? bus_.read(command, at) : 0;
        if (!value)
            fault = Fault::BusError;
        // A failed unit is sent as zeros, so the packets keep their length and the fault shows in
        // the final report.
        for (unsigned byte = command.bytes; byte-- > 0;)
            out.u8(static_cast<std::uint8_t>(value.value_or(0) >> 8 * byte));
    };

    const bool page = command.operation == VmeOperation::Display;
    const std::uint32_t packet_bytes = page ? kLineBytes : command.bytes;
    for (std::uint32_t offset = 0; offset < (page ? kPageBytes : packet_bytes); offset += packet_bytes) {
        ByteWriter out;
        out.be((address + offset) & last_address(command.space));
        if (page)
            out.be(kPageBytes);
        for (std::uint32_t column = 0; column < packet_bytes; column += command.bytes)
            append_unit(out, address + offset + column);
        output.push_back({kMemoryData, out.bytes});
    }
    report_access(bus_.settings.templates_fit() ? fault : Fault::TemplateTooLong);
}

void VmeMachine::step_memory(ByteReader request)
{
    const std::uint8_t step = request.u8();
    const auto address = request.be<std::uint32_t>();
    const bool write = request.u8() != 0;
    const auto value = request.be<std::uint32_t>();
    if (!viewing_ || !request.ok() || step == kEscape) {
        viewing_.reset();
        return;
    }
    if (write) {
        // Writes to the address on show, which `show_memory` replaces afterwards with the
        // requested one. Swapping the two steps would write to the wrong place.
        const bool acknowledged = bus_.write(*viewing_, viewing_->start, value);
        if (viewing_->operation == VmeOperation::Modify)
            report_access(acknowledged ? Fault::None : Fault::BusError);
    }
    show_memory(address);
}

void VmeMachine::report_access(Fault fault)
{
    output.push_back({kReport, {fault == Fault::None ? kDone : kError, static_cast<std::uint8_t>(fault)}});
}

void VmeMachine::run_slice()
{
    // Asking `running` before each cycle stops the slice as soon as the run ends or starts to
    // wait.
    for (int cycle = 0; cycle < kCyclesPerSlice && running(); ++cycle)
        make_cycle();
}

void VmeMachine::make_cycle()
{
    Run& run = *run_;
    const VmeCommand& command = run.command;
    // The end of a repetition is noticed at the start of the next cycle. A run that waits after
    // its last unit therefore reports that it is done only after the key.
    if (run.unit == units_per_repetition(command)) {
        run.unit = 0;
        // A count of 0 means no end; the second test keeps it so when the 32-bit repetition
        // counter wraps to 0.
        if (++run.repetition == command.repeat_count && command.repeat_count != 0) {
            output.push_back({kReport, {kDone}});
            run_.reset();
            return;
        }
    }

    // Range commands start over at the same address in each repetition, while the others move on
    // by the increment, counted in units. With 4 bytes, increment 2, repetition 3 and unit 1, this
    // gives 1 + 6 = 7 units, or 28 bytes past the start.
    const std::uint64_t units =
        run.unit++ + (covers_range(command) ? 0 : std::uint64_t{run.repetition} * command.increment);
    const auto address =
        static_cast<std::uint32_t>(command.start + units * command.bytes) & last_address(command.space);
    const std::uint64_t wanted = command.pattern ? pattern_value(*command.pattern, address, command.bytes)
                                                 : cut_to(command.bytes, command.value);
    const bool written = !command.writes || bus_.write(command, address, wanted);
    // Without a read, the wanted value stands in for the found one, so the checks below cannot
    // fail because of it.
    const auto found = command.reads ? bus_.read(command, address) : wanted;
    const bool checked = covers_range(command) && command.writes;
    ++run.cycles;

    if (!written || !found || (checked && *found != wanted)) {
        const Fault fault = written && found ? Fault::WrongData : Fault::BusError;
        // In an endless loop a later error replaces this one, and Escape sends the last. Any other
        // run sends it now and waits.
        run.error =
            error_report(static_cast<std::uint8_t>(fault), {address, run.cycles, found.value_or(0), wanted});
        run.waiting = !is_endless_loop(command);
        if (run.waiting)
            output.push_back(*run.error);
    } else if (command.mode == VmeMode::Trace || command.mode == VmeMode::Step) {
        ByteWriter out{{kProgress}};
        out.le(address);
        out.le(run.cycles);
        output.push_back({kReport, out.bytes});
        run.waiting = true;
    }
}

void VmeMachine::press_key(std::uint8_t key)
{
    if (key == kEscape) {
        if (run_ && is_endless_loop(run_->command))
            output.push_back(run_->error.value_or(Packet{kReport, {kDone}}));
        run_.reset();
        viewing_.reset();
        levels_to_acknowledge_.clear();
    } else if (run_ && run_->waiting && (key == kEnter || (key == kRetry && run_->error))) {
        // The failed cycle has already been counted, so stepping back makes the next one use the
        // same address. The unit is at least 1 here, as it returns to 0 only at the start of a
        // cycle that then counts it up again. Enter skips the failed unit instead.
        if (key == kRetry) {
            --run_->unit;
            --run_->cycles;
        }
        run_->error.reset();
        run_->waiting = false;
    } else if (key == kEnter) {
        acknowledge_next();
    }
}

void VmeMachine::acknowledge_next()
{
    // Handles one level per call; the rest wait for Enter, which a waiting run takes first.
    if (levels_to_acknowledge_.empty())
        return;
    const auto vector = bus_.settings.acknowledge(levels_to_acknowledge_.back());
    levels_to_acknowledge_.pop_back();
    const std::uint8_t kind = !vector                    ? kNoInterrupt
                              : *vector == kSilentVector ? kAcknowledgeError
                                                         : kAcknowledged;
    output.push_back({kReport, {kind, vector.value_or(0)}});
}

} // namespace tracova::sim
