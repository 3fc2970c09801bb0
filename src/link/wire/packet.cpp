#include "link/wire/packet.h"

#include "link/wire/comm_status.h"

namespace tracova {
namespace {

constexpr int kPoolSize = 128;
constexpr int kCommandLimit = 93;
constexpr int kComfortable = 112; // With more in use, the tracer is asked to wait.

unsigned pool_generation = 0;
int in_use = 0;

} // namespace

void PoolTicket::operator()(Packet* packet) const
{
    std::default_delete<Packet>()(packet);
    if (generation == pool_generation && --in_use <= kComfortable)
        set_comm_status(kLowOnBuffers, false);
}

void init_buf_system()
{
    ++pool_generation;
    in_use = 0;
}

PacketPtr create_buf(TracerCommand type)
{
    if (in_use >= kPoolSize) {
        set_comm_status(kPacketOverflow);
        return nullptr;
    }
    if (in_use >= kCommandLimit && type != TracerCommand::None && type != TracerCommand::Ping)
        return nullptr;
    set_comm_status(kLowOnBuffers, in_use > kComfortable);
    ++in_use;
    return {new Packet{.type = type}, {pool_generation}};
}

void free_buf(PacketPtr& packet)
{
    packet.reset();
}

bool is_stale(const PacketPtr& packet)
{
    return packet.get_deleter().generation != pool_generation;
}

} // namespace tracova
