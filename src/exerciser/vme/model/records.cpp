/*
 * Converts the command and slave parameter records to and from the fixed blocks exchanged with the
 * tracer. Values are stored little-endian, one behind the other, with no padding or field marks.
 * The encoder and decoder of a record must therefore name the same fields in the same order and
 * widths. Stored choices are checked on the way in, while plain numbers are taken as they are.
 */
#include "exerciser/vme/model/records.h"

#include "records/bytes.h"

#include <algorithm>

namespace tracova {
namespace {

// Choices are numbered from 1 without gaps, and last is the highest allowed. Anything outside,
// such as 0, becomes the first choice, so that no undefined enumerator reaches the code behind.
template <typename Choice>
Choice choice_up_to(Choice last, int stored)
{
    return static_cast<Choice>(stored >= 1 && stored <= static_cast<int>(last) ? stored : 1);
}

template <typename... Fields>
void write_bytes(ByteWriter& out, Fields... fields)
{
    (out.u8(static_cast<std::uint8_t>(fields)), ...);
}

// The unused rest of the block stays zero. What was written must fit into the block, because the
// copy does not check its length.
template <typename Block>
Block block_of(const ByteWriter& out)
{
    Block block{};
    std::ranges::copy(out.bytes, block.begin());
    return block;
}

// A window takes 12 bytes: a 16-bit switch, two 32-bit addresses and a 16-bit size choice.
void write_window(ByteWriter& out, const SlaveWindow& window)
{
    out.le<std::uint16_t>(window.on);
    out.le(window.base);
    out.le(window.end);
    out.le(static_cast<std::uint16_t>(window.size_choice));
}

// Any switch value but 0 counts as on.
SlaveWindow read_window(ByteReader& in)
{
    return {.on = in.le<std::uint16_t>() != 0,
            .base = in.le<std::uint32_t>(),
            .end = in.le<std::uint32_t>(),
            .size_choice = choice_up_to(SlaveWindow::kLargest, in.le<std::uint16_t>())};
}

} // namespace

// The record takes 39 bytes. The width of each le() call comes from the member's type, so changing
// a type in the record also moves everything behind it.
DriveBlock encode_cycle_params(const VmeCycleParams& params)
{
    ByteWriter out;
    write_bytes(out, params.request_level, params.release_mode, params.address_size, params.single_modifier,
                params.block_modifier, params.alignment);
    out.le(params.start);
    out.le(params.end);
    write_bytes(out, params.cycle, params.data_size, params.pattern);
    out.le(params.data);
    out.u8(params.generator);
    out.le(params.block_length);
    out.le(params.tenure_length);
    write_bytes(out, params.execution);
    out.le(params.repeat_count);
    out.le(params.increment);
    return block_of<DriveBlock>(out);
}

VmeCycleParams decode_cycle_params(const DriveBlock& block)
{
    ByteReader in(block);
    // The reads depend on braces evaluating their initializers from left to right; the same reads
    // as function arguments would have no fixed order.
    return {.request_level = in.u8(),
            .release_mode = in.u8(),
            .address_size = choice_up_to(VmeAddressSize::A16, in.u8()),
            .single_modifier = in.u8(),
            .block_modifier = in.u8(),
            .alignment = in.u8(),
            .start = in.le<std::uint32_t>(),
            .end = in.le<std::uint32_t>(),
            .cycle = choice_up_to(VmeCycle::BlockReadWrite, in.u8()),
            .data_size = choice_up_to(VmeDataSize::D8, in.u8()),
            .pattern = choice_up_to(VmePattern::Generated, in.u8()),
            .data = in.le<std::uint64_t>(),
            .generator = in.u8(),
            .block_length = in.le<std::uint16_t>(),
            .tenure_length = in.le<std::uint16_t>(),
            .execution = choice_up_to(VmeExecution::Loop, in.u8()),
            .repeat_count = in.le<std::uint32_t>(),
            .increment = in.le<std::uint32_t>()};
}

// Two windows and three 16-bit values make 30 bytes. The memory window is followed by its space
// and access, the DTACK window by its delay.
SlaveBlock encode_slave_params(const VmeSlaveParams& params)
{
    ByteWriter out;
    write_window(out, params.memory);
    out.le(static_cast<std::uint16_t>(params.memory_space));
    out.le(static_cast<std::uint16_t>(params.memory_access));
    write_window(out, params.dtack);
    out.le(params.dtack_delay);
    return block_of<SlaveBlock>(out);
}

VmeSlaveParams decode_slave_params(const SlaveBlock& block)
{
    ByteReader in(block);
    return {.memory = read_window(in),
            .memory_space = choice_up_to(VmeAddressSize::A16, in.le<std::uint16_t>()),
            .memory_access = in.le<std::uint16_t>(),
            .dtack = read_window(in),
            .dtack_delay = in.le<std::uint16_t>()};
}

} // namespace tracova
