#pragma once

#include "records/bytes.h"

namespace tracova {

/// CRC-16/XMODEM. Over bytes that end in their own CRC, high byte first, it gives 0.
constexpr std::uint16_t crc16(ByteView bytes)
{
    constexpr unsigned kPolynomial = 0x1021;
    unsigned crc = 0;
    for (const unsigned byte : bytes) {
        crc ^= byte << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? crc << 1 ^ kPolynomial : crc << 1;
    }
    return static_cast<std::uint16_t>(crc);
}

} // namespace tracova
