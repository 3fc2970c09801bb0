#pragma once

namespace tracova {

/// What has broken the link, for the user to decide whether to connect again.
enum class LinkFault { RingBufferOverflow = 0, PacketBufferOverflow = 1, TooManyNaks = 2 };

} // namespace tracova
