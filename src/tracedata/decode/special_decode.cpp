/*
 * Writes the text of the special signal fields in VMEbus and PCI state lists. special_decode finds
 * the values by field name, bundles them with the trace in a SignalRequest and passes that on by
 * model and field name to a decoder, whose callback makes the cells. Many decoders read other
 * columns of the same sample, such as sync or Size, to tell whether the value means anything
 * there, and show dots or plain bits if not. An empty result leaves the field to the caller.
 */
#include "records/hw_dependent.h"
#include "tracedata/decode/decode.h"
#include "tracedata/decode/signal_request.h"
#include "tracedata/store_qualifiers.h"

#include <algorithm>

namespace tracova {
namespace {

constexpr std::string_view kNotApplicable = "....";

// In clock mode the two low bits of "Wait" tell the phase.
constexpr std::uint32_t kPhaseKnown = 0x1;
// A clear bit marks the clock with the upper half of an address.
constexpr std::uint32_t kNotHighAddress = 0x2;

/// Active-low lines: an asserted one shows its name, which counts up from `rightmost`.
std::string lines_text(std::uint32_t value, int bit_count, int rightmost, char idle)
{
    // With four bits, '0' as the rightmost name and '.' for idle, 0b1011 gives .2.. because only
    // bit 2 is low.
    std::string text;
    for (int bit = bit_count - 1; bit >= 0; --bit)
        text += value >> bit & 1 ? idle : static_cast<char>(rightmost + bit);
    return text;
}

// Cuts as well as pads, so a text longer than width - 1 loses its end.
std::string padded(std::string text, int width)
{
    text.resize(width - 1, ' ');
    return text;
}

std::string name_or(const FieldDef& field, std::uint32_t value, std::string_view otherwise)
{
    const ValueName* found = find_value_name(field.values, value);
    return found ? found->name : std::string(otherwise);
}

/// Room for the bits, the title and every value name of a field.
int width_for_names(const FieldDef& field)
{
    // The extra one added below is the position that padded and make_text leave free.
    std::size_t longest = std::max(field.bits.size(), field.name.size());
    for (const ValueName& value : field.values)
        longest = std::max(longest, value.name.size());
    return static_cast<int>(longest) + 1;
}

/// Early boards cannot follow the bus phases across samples that were not stored.
bool phases_are_lost(const SignalRequest& request)
{
    return is_early_pci_board() && isStoreQ(*request.trace.setup);
}

// Samples with sync at 0 show plain bits even when decoding is asked for.
std::optional<ColumnText> vme_lines_decode(const SignalRequest& request, char first_line)
{
    const int bits = request.bit_count();
    ColumnFinder find(request.data);
    const auto sync = find("sync");
    return find.make_text(bits + 1, [&](std::size_t i) {
        const std::uint32_t value = request.values[i];
        return request.decode && sync[i] != 0 ? lines_text(value, bits, first_line, '.')
                                              : bits_text(value, bits);
    });
}

std::optional<ColumnText> vme_special_decode(const SignalRequest& request)
{
    if (request.field.name == "BR3:0*")
        return vme_lines_decode(request, '0');
    if (request.field.name == "IRQ7:1*")
        return vme_lines_decode(request, '1');
    return std::nullopt;
}

// The letter belongs to the highest bit, and the rightmost one is derived from it: 'D' with four
// bits counts up from 'A', so 0b1110 gives ---A. No other column is read, so this works without
// sync.
std::optional<ColumnText> pci_lines_decode(const SignalRequest& request, char leftmost)
{
    const int bits = request.bit_count();
    return ColumnFinder(request.data).make_text(bits + 1, [&](std::size_t i) {
        const std::uint32_t value = request.values[i];
        return request.decode ? lines_text(value, bits, leftmost - bits + 1, '-') : bits_text(value, bits);
    });
}

std::optional<ColumnText> pci_int_decode(const SignalRequest& request)
{
    return pci_lines_decode(request, 'D');
}

std::optional<ColumnText> pci_gnt_decode(const SignalRequest& request)
{
    return pci_lines_decode(request, 'd');
}

std::optional<ColumnText> pci_be_decode(const SignalRequest& request)
{
    const std::string upper_half = "    ";
    const int bits = request.bit_count();
    const bool lost = phases_are_lost(request);
    ColumnFinder find(request.data);
    const auto size = find("Size");
    const auto start = find("Start#");
    const auto sync = find("sync");
    return find.make_text(bits + 1, [&](std::size_t i) {
        const std::uint32_t value = request.values[i];
        // The lines carry a command in this clock and not byte enables. When phases are lost this
        // stays false, and the size alone decides.
        const bool address_clock = sync[i] == 0 && start[i] == 0 && !lost;
        if (!request.decode || (!address_clock && is_pci_data64(size[i])))
            return bits_text(value, bits);
        // A 32-bit transfer uses the low enables only; the upper four places stay blank so that
        // the rest lines up with 64-bit rows. Eight bits of 0xF3 give four blanks and 0011.
        if (!address_clock && (size[i] < kPciData32 || is_pci_data32_only(size[i])))
            return upper_half + bits_text(value, bits - static_cast<int>(upper_half.size()));
        return upper_half + std::string(kNotApplicable);
    });
}

std::optional<ColumnText> pci_command_decode(const SignalRequest& request)
{
    const int width = width_for_names(request.field);
    ColumnFinder find(request.data);
    const auto command2 = find("Command2");
    const auto size = find("Size");
    return find.make_text(width, [&](std::size_t i) {
        if (!request.decode)
            return padded(bits_text(request.values[i], request.bit_count()), width);
        // Sizes below kPciData32 hold an address along with the data and so have a command;
        // samples with data only have none.
        if (size[i] >= kPciData32 && !is_pci_address_only(size[i]))
            return padded(std::string(kNotApplicable), width);
        // A 64-bit address takes two address phases. The first command merely announces the
        // second, so the real one comes from Command2.
        const std::uint32_t command = size[i] == kPciAddress64 ? command2[i] : request.values[i];
        const std::string name = name_or(request.field, command, bits_text(command, request.bit_count()));
        // The match is on the name from the field's value table, so a renamed entry there would no
        // longer be replaced. The width comes from that table too, and a longer text is cut.
        return padded(name == "Mem" ? "DualAdr" : name, width);
    });
}

std::optional<ColumnText> pci_status_decode(const SignalRequest& request)
{
    const int width = width_for_names(request.field);
    ColumnFinder find(request.data);
    const auto size = find("Size");
    return find.make_text(width, [&](std::size_t i) {
        if (!request.decode)
            return padded(bits_text(request.values[i], request.bit_count()), width);
        // An address without data has no transfer status yet, so its value is not looked up.
        return padded(is_pci_address_only(size[i]) ? ".." : name_or(request.field, request.values[i], ".."),
                      width);
    });
}

std::optional<ColumnText> pci_cbe_decode(const SignalRequest& request)
{
    // Returning nothing leaves undecoded fields and old traces to the caller's own form.
    if (!request.decode || request.is_old_trace())
        return std::nullopt;
    constexpr int kNameWidth = 8;
    const int width = std::max(kNameWidth, static_cast<int>(request.field.name.size()) + 1);
    const bool lost = phases_are_lost(request);
    ColumnFinder find(request.data);
    const auto start = find("Start#");
    const auto phase = find("Wait");
    return find.make_text(width, [&](std::size_t i) {
        const std::string bits = bits_text(request.values[i], request.bit_count());
        // C/BE# carries a command in the clock where Start# is low and again in the one with the
        // upper address half; at other times it holds byte enables and stays as bits. Without a
        // known phase the bits are shown too.
        const bool is_command =
            !lost && phase[i] & kPhaseKnown && (start[i] == 0 || !(phase[i] & kNotHighAddress));
        return padded(is_command ? name_or(request.field, request.values[i], bits) : bits, width);
    });
}

std::optional<ColumnText> pci_state_decode(const SignalRequest& request)
{
    // An old trace goes on even with decoding off, and then gets dots in every row, because it
    // counts as lost below.
    if (!request.decode && !request.is_old_trace())
        return std::nullopt;
    // For a field named State this leaves seven characters, enough for HiAddr and LoAddr.
    const int width = static_cast<int>(request.field.name.size()) + 3;
    const bool lost = phases_are_lost(request) || request.is_old_trace();
    const bool qualified = isStoreQ(*request.trace.setup);
    ColumnFinder find(request.data);
    const auto sync = find("sync");
    const auto phase = find("Wait");
    const auto command = find("C/BE#");
    return find.make_text(width, [&](std::size_t i) {
        // The first sample of a trace has no predecessor to derive its phase from, so it needs the
        // bit that says the phase is known.
        if (lost || sync[i] != 0 || (request.starts_trace(i) && !(phase[i] & kPhaseKnown)))
            return padded(std::string(kNotApplicable), width);
        // Comes before the name lookup, because the state value alone does not tell the upper half
        // of an address. With a store qualifier the phase bit is not used, and the name stands.
        if (!qualified && !(phase[i] & kNotHighAddress))
            return padded("HiAddr", width);
        const std::string name = name_or(request.field, request.values[i], kNotApplicable);
        // A dual address command on C/BE# means that this address clock carries the lower half
        // only; the upper half follows.
        return padded(name == "Addr" && command[i] == kPciDualAddress ? "LoAddr" : name, width);
    });
}

std::optional<ColumnText> pci_special_decode(const SignalRequest& request)
{
    struct Decoder {
        std::string_view field;
        std::optional<ColumnText> (*decode)(const SignalRequest&);
    };
    // Field names must match exactly. Both spellings of C/BE share a decoder, and a name not
    // listed gives no column.
    static constexpr std::array kDecoders{
        Decoder{"INTx#", pci_int_decode},       Decoder{"GNTx#", pci_gnt_decode},
        Decoder{"Wait", pci_wait_decode},       Decoder{"BE#", pci_be_decode},
        Decoder{"Command", pci_command_decode}, Decoder{"Status", pci_status_decode},
        Decoder{"C/BE#", pci_cbe_decode},       Decoder{"C/BE[7:0]#", pci_cbe_decode},
        Decoder{"State", pci_state_decode},
    };
    const auto decoder = std::ranges::find(kDecoders, request.field.name, &Decoder::field);
    return decoder == kDecoders.end() ? std::nullopt : decoder->decode(request);
}

} // namespace

std::string bits_text(std::uint32_t value, int bit_count)
{
    std::string text;
    // A count of 0 gives an empty text; counts above 32 must not be passed, since the shift would
    // be undefined. For example, 5 in four bits is 0101.
    for (int bit = bit_count - 1; bit >= 0; --bit)
        text += value >> bit & 1 ? '1' : '0';
    return text;
}

std::optional<ColumnText> special_decode(const WindowHub& hub, const FieldDef& field, bool decode)
{
    // A hub without data, an unknown field and a window without samples all end as an empty span,
    // and the function returns before it touches the trace.
    const auto values = hub.data ? ColumnFinder(*hub.data)(field.name) : std::span<const std::uint32_t>();
    if (values.empty())
        return std::nullopt;
    // From here on the hub must have a trace with its model and setup. The request only refers to
    // them and lives no longer than this call.
    const SignalRequest request{*hub.trace, *hub.data, field, values, decode};
    const ModelId model = hub.trace->model->id;
    if (is_vme_state_model(model))
        return vme_special_decode(request);
    return is_pci_state_model(model) ? pci_special_decode(request) : std::nullopt;
}

std::optional<std::string> special_rwave_decode(const WindowHub&, int, const FieldDef&, std::uint16_t)
{
    return std::nullopt;
}

} // namespace tracova
