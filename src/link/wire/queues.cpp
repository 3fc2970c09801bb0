#include "link/wire/queues.h"

#include "link/wire/comm_status.h"
#include "link/wire/protocol.h"

#include <algorithm>
#include <deque>

namespace tracova {
namespace {

using PacketQueue = std::deque<PacketPtr>;

enum class TransmitLock { Open, AfterSettings, Locked };

PacketQueue input;
PacketQueue output;
PacketPtr transmit_register;
TransmitLock transmit_lock = TransmitLock::Open;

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
    input.clear();
    output.clear();
    transmit_register.reset();
    transmit_lock = TransmitLock::Open;
}

bool xsend(PacketPtr packet)
{
    if (!link_usable() || is_stale(packet))
        return false;
    queue_put(output, std::move(packet));
    stimul_transmit();
    return true;
}

std::size_t packets_waiting_for_output()
{
    return output.size() + (transmit_register ? 1 : 0);
}

PacketPtr receive(const std::function<bool(TracerCommand)>& wanted)
{
    if (!link_usable())
        return nullptr;
    const auto found = std::ranges::find_if(input, wanted, &Packet::type);
    if (found == input.end())
        return nullptr;
    PacketPtr packet = std::move(*found);
    input.erase(found);
    return packet;
}

PacketPtr get_next_input_packet(TracerCommand type)
{
    return receive([type](TracerCommand other) { return other == type; });
}

void stimul_transmit()
{
    if (!transmit_register && !output.empty()) {
        transmit_register = std::move(output.front());
        output.pop_front();
    }
    if (transmit_register && transmit_lock != TransmitLock::Locked)
        transmit(*transmit_register);
}

void irq_send(PacketPtr packet)
{
    if (!transmit_register)
        transmit_register = std::move(packet);
    stimul_transmit();
}

void transmit_ok()
{
    if (transmit_lock == TransmitLock::AfterSettings &&
        transmit_register->type == TracerCommand::CommSettings)
        transmit_lock = TransmitLock::Locked;
    transmit_register.reset();
    stimul_transmit();
}

void receive_ok(PacketPtr packet)
{
    queue_put(input, std::move(packet));
}

void lock_after_settings()
{
    transmit_lock = TransmitLock::AfterSettings;
}

void unlock_transmition()
{
    transmit_lock = TransmitLock::Open;
    stimul_transmit();
}

} // namespace tracova
