/*
 * Makes a line fault that passes a byte unchanged or else drops it, flips one bit or doubles it.
 */
#include "simulator/faults.h"

#include "simulator/bus/traffic.h"

namespace tracova::sim {

LineFault noisy_line(std::uint64_t seed, std::uint32_t one_in)
{
    // The closure holds the generator by value, so its state advances from byte to byte.
    return [random = Random{seed}, one_in](Direction, std::uint8_t byte) mutable -> Bytes {
        if (random.below(one_in) != 0)
            return {byte};
        switch (random.below(3)) {
        case 0: return {};
        case 1: return {static_cast<std::uint8_t>(byte ^ 1 << random.below(8))};
        default: return {byte, byte};
        }
    };
}

} // namespace tracova::sim
