#include "link/wire/queues.h"

#include "link/wire/comm_status.h"
#include "link/wire/protocol.h"
#include "link/wire/wire.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace tracova {
namespace {

using PacketQueue = std::deque<PacketPtr>;

Wire& wire()
{
    return the_link().wire;
}

bool has_priority(const PacketPtr& packet)
{
    return packet->type == TracerCommand::TerminalText || packet->type == TracerCommand::State;
}

void queue_put(PacketQueue& queue, PacketPtr packet)
{
    const auto place = has_priority(packet) ? std::ranges::find_if_not(queue, has_priority) : queue.end();
    queue.insert(place, std::move(packet));
}

} // namespace

void init_queues()
{
    wire().input.clear();
    wire().output.clear();
    wire().transmit_register.reset();
    wire().transmit_lock = TransmitLock::Open;
}

bool xsend(PacketPtr packet)
{
    if (!link_usable() || is_stale(packet))
        return false;
    queue_put(wire().output, std::move(packet));
    stimul_transmit();
    return true;
}

std::size_t packets_waiting_for_output()
{
    return wire().output.size() + (wire().transmit_register ? 1 : 0);
}

PacketPtr receive(const std::function<bool(TracerCommand)>& wanted)
{
    if (!link_usable())
        return nullptr;
    const auto found = std::ranges::find_if(wire().input, wanted, &Packet::type);
    if (found == wire().input.end())
        return nullptr;
    PacketPtr packet = std::move(*found);
    wire().input.erase(found);
    return packet;
}

PacketPtr get_next_input_packet(TracerCommand type)
{
    return receive([type](TracerCommand other) { return other == type; });
}

void stimul_transmit()
{
    if (!wire().transmit_register && !wire().output.empty()) {
        wire().transmit_register = std::move(wire().output.front());
        wire().output.pop_front();
    }
    if (wire().transmit_register && wire().transmit_lock != TransmitLock::Locked)
        transmit(*wire().transmit_register);
}

void drop_output()
{
    wire().output.clear();
    // The exchange in progress may be that of the packet in the register.
    if (std::exchange(wire().transmit_register, nullptr))
        reset_receive();
}

void irq_send(PacketPtr packet)
{
    if (!wire().transmit_register)
        wire().transmit_register = std::move(packet);
    stimul_transmit();
}

void transmit_ok()
{
    if (wire().transmit_lock == TransmitLock::AfterSettings &&
        wire().transmit_register->type == TracerCommand::CommSettings)
        wire().transmit_lock = TransmitLock::Locked;
    wire().transmit_register.reset();
    stimul_transmit();
}

void receive_ok(PacketPtr packet)
{
    queue_put(wire().input, std::move(packet));
}

void lock_after_settings()
{
    wire().transmit_lock = TransmitLock::AfterSettings;
}

void unlock_transmition()
{
    wire().transmit_lock = TransmitLock::Open;
    stimul_transmit();
}

} // namespace tracova
