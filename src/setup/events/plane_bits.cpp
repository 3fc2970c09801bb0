/*
 * Gathers one sample bit from the four planes of an event and writes it back, ignoring numbers
 * outside the planes.
 */
#include "setup/events/plane_bits.h"

#include "records/model_record.h"

namespace tracova {
namespace {

bool within_planes(int number)
{
    return number >= 0 && number < static_cast<int>(kPlaneBytes) * 8;
}

} // namespace

EventBit get_event_bit(const EventRecord& event, int number)
{
    if (!within_planes(number))
        return {};
    // The order must follow the members of EventBit; as all are bool, a swap would compile.
    return {sample_bit(event.value, number), sample_bit(event.care, number), sample_bit(event.range, number),
            sample_bit(event.negate, number)};
}

// Overwrites all four planes, so a caller that wants to keep one must read the bit first.
void put_event_bit(EventRecord& event, int number, EventBit bit)
{
    if (!within_planes(number))
        return;
    set_sample_bit(event.value, number, bit.value);
    set_sample_bit(event.care, number, bit.care);
    set_sample_bit(event.range, number, bit.range);
    set_sample_bit(event.negate, number, bit.negate);
}

} // namespace tracova
