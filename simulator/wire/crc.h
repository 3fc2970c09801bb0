#pragma once

#include "records/bytes.h"

namespace tracova::sim {

/// CRC-16/XMODEM, bit by bit. A block followed by its CRC, high byte first, gives 0.
inline std::uint16_t crc16(ByteView bytes)
{
    constexpr unsigned kPolynomial = 0x1021;
    unsigned crc = 0;
    for (const unsigned byte : bytes) {
        crc ^= byte << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc << 1 ^ (crc & 0x8000 ? kPolynomial : 0)) & 0xFFFF;
    }
    return static_cast<std::uint16_t>(crc);
}

} // namespace tracova::sim
