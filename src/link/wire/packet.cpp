#include "link/wire/packet.h"

#include "link/wire/comm_status.h"

namespace tracova {
namespace {

constexpr int kPoolSize = 128;
constexpr int kCommandLimit = 93;
constexpr int kComfortable = 112; // With more in use, the tracer is asked to wait.

Wire& wire()
{
    return the_link().wire;
}

} // namespace

void PoolTicket::operator()(Packet* packet) const
{
    std::default_delete<Packet>()(packet);
    // The wire outlives its packets: a link lets its queues go before its pool.
    if (wire && generation == wire->pool_generation && --wire->in_use <= kComfortable)
        wire->comm_status = static_cast<std::uint16_t>(wire->comm_status & ~kLowOnBuffers);
}

void init_buf_system()
{
    ++wire().pool_generation;
    wire().in_use = 0;
}

PacketPtr create_buf(TracerCommand type)
{
    Wire& pool = wire();
    int& in_use = pool.in_use;
    if (in_use >= kPoolSize) {
        set_comm_status(kPacketOverflow);
        return nullptr;
    }
    if (in_use >= kCommandLimit && type != TracerCommand::None && type != TracerCommand::Ping)
        return nullptr;
    set_comm_status(kLowOnBuffers, in_use > kComfortable);
    ++in_use;
    return {new Packet{.type = type}, {&pool, pool.pool_generation}};
}

void free_buf(PacketPtr& packet)
{
    packet.reset();
}

bool is_stale(const PacketPtr& packet)
{
    const PoolTicket& ticket = packet.get_deleter();
    return ticket.wire != &wire() || ticket.generation != wire().pool_generation;
}

} // namespace tracova
