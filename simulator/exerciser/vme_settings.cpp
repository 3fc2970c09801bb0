/*
 * Keeps the exerciser's settings as the raw records that the program sends and asks for, and
 * decodes them on demand. The constructor fills in the defaults, `handle` returns or overwrites
 * records, and the other methods read their values from fixed places at the time of the call. A
 * written record thus takes effect at the next lookup, and odd choices are dealt with in decoding
 * rather than on arrival.
 */
#include "simulator/exerciser/vme_settings.h"

#include <algorithm>
#include <utility>

namespace tracova::sim {
namespace {

constexpr std::uint8_t kAskCommand = 0xCC;
constexpr std::uint8_t kCommandRecord = 0xC3;
constexpr std::uint8_t kSlave = 0xC6;
constexpr std::uint8_t kFairness = 0xC7;
constexpr std::uint8_t kInterrupts = 0xC8;
constexpr std::uint8_t kTemplates = 0xCA;
constexpr std::uint8_t kSystemController = 0xCD;

/// The request that asks for a record, and the type of the packets that carry it either way.
constexpr std::pair<std::uint8_t, std::uint8_t> kRecordTypes[] = {
    {0x49, kSlave}, {0x4A, kFairness}, {0x4B, kInterrupts}, {0x4D, kTemplates}, {0x4F, kSystemController}};

// The sum of the fields that `initial_command` writes: 14 bytes up to the end address, 12 for the
// cycle, size, source, value and generator, and 13 for the rest.
constexpr std::uint8_t kCommandRecordSize = 39;
constexpr int kGenerators = 4; ///< In the order of `Pattern`.
constexpr std::int64_t kTemplateSamples = 16'384;

// The choices of a command's record, which count from 1.
enum Cycle : std::uint8_t { Read = 1, Write, FillWrite, ReadWrite, BlockRead, BlockWrite, BlockReadWrite };
enum DataSize : std::uint8_t { D64 = 1, D32, D16, D8 };
enum DataSource : std::uint8_t { NoData = 1, Value, Generated };

// Places in the slave record, which begins with its length.
constexpr std::size_t kMemoryWindowOffset = 1;
// The length byte and the 16 bytes of the memory window come before it.
constexpr std::size_t kDtackWindowOffset = 17;

struct CommandDefaults {
    std::uint8_t code;
    VmeOperation operation;
    Cycle cycle;
};

constexpr std::uint8_t kBlocksCode = 6;
constexpr std::uint8_t kMbltCode = 105;

constexpr CommandDefaults kCommands[] = {
    {0, VmeOperation::Modify, ReadWrite},
    {1, VmeOperation::Display, Read},
    {2, VmeOperation::Fill, FillWrite},
    {3, VmeOperation::Test, ReadWrite},
    {4, VmeOperation::Cycles, Write},
    {5, VmeOperation::ReadModifyWrite, Write},
    {kBlocksCode, VmeOperation::Blocks, Write},
    {7, VmeOperation::Exercise, ReadWrite},
    {8, VmeOperation::ModifyLocal, ReadWrite},
    {100, VmeOperation::Modify, ReadWrite},
    {101, VmeOperation::Display, Read},
    {102, VmeOperation::Cycles, Write},
    {103, VmeOperation::ReadModifyWrite, Write},
    {104, VmeOperation::Blocks, Write},
    {kMbltCode, VmeOperation::Blocks, Write},
};

// Must write the fields in the order and widths in which `VmeSettings::command` reads them.
Bytes initial_command(const CommandDefaults& command)
{
    using enum VmeOperation;
    const bool local = command.operation == ModifyLocal;
    const bool mblt = command.code == kMbltCode;
    // This comparison and the next rely on the order of the values in `VmeOperation`.
    const bool interactive = local || command.operation <= Display;
    const bool sequence = command.operation >= Cycles && command.operation <= Blocks;

    ByteWriter out;
    out.append(local ? Bytes{1, 1, 1, 0, 0, 1}
                     : Bytes{4, 1, 1, 0x0D, static_cast<std::uint8_t>(mblt ? 0x0C : 0x0F), 1});
    out.le<std::uint32_t>(0);
    out.le<std::uint32_t>(local ? 0x3FFFF : 0);
    out.u8(command.cycle);
    out.u8(mblt ? D64 : D32);
    out.u8(interactive ? NoData : Value);
    out.le<std::uint64_t>(0);
    // Stored in any case, but it has an effect only once the data source is `Generated`.
    out.u8(interactive ? 1 : 3); // Generator
    out.le<std::uint16_t>(command.operation == Blocks ? 32 : 0);
    out.le<std::uint16_t>(command.operation == Blocks ? 128 : 0);
    out.u8(static_cast<std::uint8_t>(VmeMode::Run));
    out.le<std::uint32_t>(1);
    // With 0, a sequence repeats at the same address.
    out.le<std::uint32_t>(sequence ? 0 : 1);
    return out.bytes;
}

Bytes initial_templates()
{
    ByteWriter out;
    for (const int value : {0, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0})
        out.be<std::int32_t>(value);
    return out.bytes;
}

// Forces a byte into the range from 1 to `last`, so the cast cannot give a value beyond it: for
// `D8`, which is 4, a 0 becomes 1 and a 9 becomes 4.
template <typename Choice>
Choice choice(ByteReader& in, Choice last)
{
    return static_cast<Choice>(std::clamp<int>(in.u8(), 1, static_cast<int>(last)));
}

VmeWindow read_window(ByteReader& in)
{
    // Braces evaluate their elements from left to right, which keeps these reads in the order of
    // the record. Arguments in parentheses would not promise that.
    const VmeWindow window{in.le<std::uint16_t>() != 0, in.le<std::uint32_t>(), in.le<std::uint32_t>()};
    in.skip(2);
    return window;
}

} // namespace

VmeSettings::VmeSettings()
{
    for (const CommandDefaults& command : kCommands)
        commands_[command.code] = initial_command(command);
    // clang-format off
    records_[kSlave] = {30,
                        0, 0,  0, 0, 4, 0,  0xFF, 0xFF, 7, 0,  1, 0,  1, 0,  1, 0, // Memory window
                        0, 0,  0, 0, 0, 0,  0xFF, 0xFF, 3, 0,  1, 0,  30, 0};      // DTACK window
    // clang-format on
    records_[kFairness] = {0, 3, 0, 28};
    // Two bytes for each of seven levels, all zero, so no interrupt is pending.
    records_[kInterrupts] = Bytes(14);
    records_[kTemplates] = initial_templates();
    records_[kSystemController] = {1, 0, 1, 0, 2};
}

bool VmeSettings::handle(const Packet& request, std::vector<Packet>& replies)
{
    if (request.type == kAskCommand || request.type == kCommandRecord) {
        ByteReader in(request.data);
        const auto record = commands_.find(in.u8());
        Bytes reply = record == commands_.end() ? Bytes{} : record->second;
        // A reply begins with its length, so an unknown code is answered with a single 0.
        reply.insert(reply.begin(), static_cast<std::uint8_t>(reply.size()));
        if (request.type == kAskCommand)
            replies.push_back({kCommandRecord, reply});
        else if (record != commands_.end() && in.u8() == kCommandRecordSize)
            in.read(record->second);
        return true;
    }
    for (const auto& [ask, type] : kRecordTypes) {
        Bytes& record = records_[type];
        if (request.type == ask)
            replies.push_back({type, record});
        else if (request.type == type) // Whether the board is the system controller cannot be written.
            ByteReader(request.data).read(std::span(record).subspan(type == kSystemController ? 1 : 0));
        else
            continue;
        return true;
    }
    return false;
}

std::optional<VmeCommand> VmeSettings::command(std::uint8_t code) const
{
    // Finding the code here first guarantees that `at` below succeeds, because the constructor
    // stores a record for every entry of `kCommands`.
    const auto* known = std::ranges::find(kCommands, code, &CommandDefaults::code);
    if (known == std::end(kCommands))
        return std::nullopt;

    ByteReader in(commands_.at(code));
    VmeCommand command{known->operation};
    in.skip(2);
    command.space = choice(in, VmeSpace::A16);
    if (command.operation == VmeOperation::ModifyLocal)
        command.space = VmeSpace::Local;
    const std::uint8_t single_modifier = in.u8();
    const std::uint8_t block_modifier = in.u8();
    in.skip(1);
    in.read_le(command.start);
    in.read_le(command.end);
    const Cycle cycle = choice(in, BlockReadWrite);
    // The modifier for blocks applies to the block cycles, and to this one command whatever its
    // cycle.
    command.modifier = cycle >= BlockRead || code == kBlocksCode ? block_modifier : single_modifier;
    command.writes = cycle != Read && cycle != BlockRead;
    // A read-modify-write reads even if its record asks for a plain write.
    command.reads = !command.writes || cycle == ReadWrite || cycle == BlockReadWrite ||
                    command.operation == VmeOperation::ReadModifyWrite;
    // The choices 1 to 4 become 8, 4, 2 and 1 bytes.
    command.bytes = 16U >> choice(in, D8);
    const bool generated = in.u8() == Generated;
    in.read_le(command.value);
    // The generator is read even when it is not used, to keep the following fields in place. It
    // counts from 1, `Pattern` from 0, so 3 selects the pattern with value 2.
    if (const int generator = choice(in, kGenerators); generated)
        command.pattern = static_cast<Pattern>(generator - 1);
    // At least 1, since the run compares its unit count with this length before the first cycle,
    // and 0 would match at once.
    command.block_length = std::max<std::uint32_t>(in.le<std::uint16_t>(), 1);
    in.skip(2);
    command.mode = choice(in, VmeMode::Loop);
    in.read_le(command.repeat_count);
    in.read_le(command.increment);
    return command;
}

VmeWindow VmeSettings::dtack_window() const
{
    ByteReader in(records_.at(kSlave));
    in.skip(kDtackWindowOffset);
    return read_window(in);
}

VmeWindow VmeSettings::memory_window(VmeSpace space) const
{
    ByteReader in(records_.at(kSlave));
    in.skip(kMemoryWindowOffset);
    const VmeWindow window = read_window(in);
    // The number of the space follows the window's 12 bytes. Any other space gets a default
    // window.
    return in.le<std::uint16_t>() == static_cast<int>(space) ? window : VmeWindow{};
}

// A level, from 1 to 7, has a pending flag and a vector; level 3 has them in bytes 4 and 5. Taking
// the request clears the flag but keeps the vector, so a second acknowledge finds nothing until
// the record is written again.
std::optional<std::uint8_t> VmeSettings::acknowledge(std::size_t level)
{
    const auto request = std::span(records_[kInterrupts]).subspan(2 * (level - 1), 2);
    return std::exchange(request[0], 0) != 0 ? std::optional(request[1]) : std::nullopt;
}

bool VmeSettings::templates_fit() const
{
    // Adds up every number in the record in 64 bits, so the sum of 32-bit values does not
    // overflow. The initial templates give 8 + 8 + 8 + 2 = 26.
    std::int64_t samples = 0;
    for (ByteReader in(records_.at(kTemplates)); !in.at_end();)
        samples += in.be<std::int32_t>();
    return samples <= kTemplateSamples;
}

} // namespace tracova::sim
