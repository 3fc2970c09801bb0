#include "exerciser/files/parameter_file.h"

#include "exerciser/commands/command_rules.h"
#include "platform/system/text.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr std::string_view kMagic = "Tracova Exerciser Parameter V";
constexpr std::size_t kLongestName = 99;
constexpr std::size_t kLongestVersion = 53;
constexpr std::size_t kUnusedDataBytes = 12;

constexpr std::array kStoredSlots = {
    PciSlot::Display,  PciSlot::Modify,       PciSlot::Write,       PciSlot::Fill,
    PciSlot::Dma,      PciSlot::Test,         PciSlot::Compare,     PciSlot::CycleSequence,
    PciSlot::Exercise, PciSlot::LocalDisplay, PciSlot::LocalModify, PciSlot::LocalFill,
};

template <typename... Choices>
void write_choices(ByteWriter& out, Choices... choices)
{
    (out.u8(static_cast<std::uint8_t>(choices)), ...);
}

template <typename... Numbers>
void write_words(ByteWriter& out, Numbers... numbers)
{
    (out.le(static_cast<std::uint16_t>(numbers)), ...);
}

void write_command(ByteWriter& out, const PciCommandParams& params)
{
    write_choices(out, params.address_size, params.space, params.command, params.write_command);
    out.le(params.start);
    out.le(params.end);
    out.le(params.local_address);
    write_choices(out, params.cycle, params.data_size, params.output);
    out.le(static_cast<std::uint32_t>(params.data));
    out.append(Bytes(kUnusedDataBytes));
    out.le(params.count);
}

void write_history(ByteWriter& out, const CommandHistory& history)
{
    write_words(out, history.head, history.tail, history.browse);
    for (const ConsoleLine& slot : history.slots)
        out.text({slot.data(), slot.size()});
}

/// Reads the fields of a file and remembers whether any was out of range.
struct FieldReader {
    ByteReader in;
    bool in_range = true;

    int within(int value, int lowest, int highest)
    {
        in_range = in_range && value >= lowest && value <= highest;
        return value;
    }

    template <typename Choice>
    Choice choice(Choice last)
    {
        return static_cast<Choice>(within(in.u8(), 1, static_cast<int>(last)));
    }

    int word(int lowest, int highest) { return within(in.le<std::uint16_t>(), lowest, highest); }
    bool flag() { return in.le<std::uint16_t>() != 0; }

    std::string text(std::size_t longest)
    {
        std::string value = in.c_string();
        in_range = in_range && value.size() <= longest;
        return value;
    }

    bool ok() const { return in.ok() && in_range; }
};

PciCommandParams read_command(FieldReader& fields)
{
    PciCommandParams params;
    params.address_size = fields.choice(PciAddressSize::Bits64);
    params.space = fields.choice(PciSpace::Configuration);
    params.command = fields.choice(PciBusCommand::WriteInvalidate);
    params.write_command = fields.choice(PciBusCommand::WriteInvalidate);
    fields.in.read_le(params.start);
    fields.in.read_le(params.end);
    fields.in.read_le(params.local_address);
    params.cycle = fields.choice(PciCycle::Burst);
    params.data_size = fields.choice(PciDataSize::Quad);
    params.output = fields.choice(PciOutput::LocalMemory);
    params.data = fields.in.le<std::uint32_t>();
    fields.in.skip(kUnusedDataBytes);
    fields.in.read_le(params.count);
    return params;
}

DriveSlave read_target(FieldReader& fields)
{
    return {.on = fields.flag(),
            .base = fields.in.le<std::uint32_t>(),
            .end = fields.in.le<std::uint32_t>(),
            .size_choice = fields.word(DriveSlave::kNoWindow, DriveSlave::kLargestReported)};
}

PgxrOptions read_options(FieldReader& fields)
{
    // Values that no dialog gives would reach the exerciser in the "opt" line sent on loading.
    const std::uint8_t latency = fields.in.u8();
    fields.in_range = fields.in_range && fit_latency(latency) == latency;
    return {.latency = latency,
            .cacheline_choice = fields.choice(std::uint8_t{kCachelineTexts.size()}),
            .retry_choice = static_cast<std::uint16_t>(fields.word(1, kRetryChoices)),
            .fast_back_to_back = fields.flag(),
            .generate_serr = fields.flag(),
            .parity_checking = fields.flag()};
}

CommandHistory read_history(FieldReader& fields)
{
    CommandHistory history;
    for (int* position : {&history.head, &history.tail, &history.browse})
        *position = fields.word(0, CommandHistory::kSlots - 1);
    // A control character could hide a second command in a recalled line.
    const auto printable = [](std::uint8_t byte) { return byte < ' ' ? ' ' : static_cast<char>(byte); };
    for (ConsoleLine& slot : history.slots)
        std::ranges::transform(fields.in.take(slot.size()), slot.begin(), printable);
    return history;
}

bool is_known_version(std::string_view version)
{
    const auto numbers = split(version, '.');
    return numbers.size() >= 2 && leading_number(numbers[0]) == 1 && leading_number(numbers[1]) == 1;
}

} // namespace

Bytes encode_parameter_file(const ExerciserParamFile& file)
{
    ByteWriter out;
    out.text(kMagic);
    out.c_string("1.1");
    for (const std::string_view name :
         {std::string_view(file.record_script), std::string_view(file.run_script)})
        out.c_string(name.size() <= kLongestName ? name : "");
    for (const PciSlot slot : kStoredSlots)
        write_command(out, file.commands.at(slot));

    write_words(out, file.target.on);
    out.le(file.target.base);
    out.le(file.target.end);
    write_words(out, file.target.size_choice);

    const PgxrOptions& options = file.options;
    write_choices(out, options.latency, options.cacheline_choice);
    write_words(out, options.retry_choice, options.fast_back_to_back, options.generate_serr,
                options.parity_checking);

    out.u8(file.interrupts);
    write_history(out, file.command_history);
    write_history(out, file.reply_history);
    out.le(file.loop_count);
    return out.bytes;
}

Result<ExerciserParamFile> parse_parameter_file(ByteView bytes)
{
    FieldReader fields{ByteReader(bytes)};
    if (text_of(fields.in.take(kMagic.size())) != kMagic)
        return Msg::NotSetupFile;
    const std::string version = fields.text(kLongestVersion);
    if (fields.ok() && !is_known_version(version))
        return Msg::SetupFileVersion;

    ExerciserParamFile file;
    file.record_script = fields.text(kLongestName);
    file.run_script = fields.text(kLongestName);
    for (const PciSlot slot : kStoredSlots)
        file.commands[slot] = read_command(fields);
    file.target = read_target(fields);
    file.options = read_options(fields);
    constexpr int kAllLines = (1 << kInterruptLetters.size()) - 1;
    file.interrupts = static_cast<PgxrInterrupts>(fields.within(fields.in.u8(), 0, kAllLines));
    file.command_history = read_history(fields);
    file.reply_history = read_history(fields);
    fields.in.read_le(file.loop_count);
    if (!fields.ok())
        return Msg::NotSetupFile;
    return file;
}

} // namespace tracova
