/*
 * Translates between the sample bits that code a bus cycle and a `Bus64Status`, and carries
 * patterns over when the cycle kind changes. The getters test bits with `is_specified`, which
 * makes a don't care bit differ from both levels, and the putters write the coding back. A change
 * of status on PCI is looked up in `kSizeRules`, whose step flags `rewrite_columns` and then
 * `rewrite_fields` carry out. The VMEbus reader also writes to the event, so reading a status
 * through `get_bus64_status` is not free of side effects.
 */
#include "setup/events/bus64_status.h"

#include "setup/events/adda_pattern.h"
#include "setup/events/field_pattern.h"
#include "setup/events/plane_bits.h"

#include <algorithm>
#include <array>

namespace tracova {
namespace {

using enum Bus64Status;

// Bit numbers count through the sample as byte * 8 + bit, so this is bit 6 of byte 12, number 102.
constexpr int kVmeNot64 = 12 * 8 + 6;
constexpr int kVmeDataPhase = 12 * 8 + 4;
constexpr int kVmeLongWord = 14 * 8 + 2;
constexpr int kVmeLowestBit = 0;

constexpr int kPciOnePhase = 13 * 8 + 7;
constexpr int kPciWide = 8 * 8 + 1;
constexpr int kPciDataReady = 13 * 8;
constexpr int kPciAddressPhase = 13 * 8 + 2;
// A care bit in one of these bytes makes an otherwise uncoded event `Plain`. Bytes 8 and 13, which
// hold the four status bits above, must stay out of the list, or a status bit would itself count
// as a transfer.
constexpr std::array<std::size_t, 9> kPciTransferBytes{0, 1, 2, 3, 4, 5, 6, 7, 12};

// False for a don't care bit at either level. `!is_specified(event, n, false)` therefore does not
// mean that the bit is 1, and callers that need three outcomes ask twice.
bool is_specified(const EventRecord& event, int number, bool level)
{
    const EventBit bit = get_event_bit(event, number);
    return bit.care && bit.value == level;
}

bool is_address_phase(Bus64Status status)
{
    return status == Address64 || status == Address32;
}

bool is_data_phase(Bus64Status status)
{
    return status == Data64 || status == Data32;
}

// The steps of the size rule, in the order in which they are carried out.
enum SizeStep : unsigned {
    AddressFromData = 1 << 0,
    DataFromAddress = 1 << 1,
    ClearAddress = 1 << 2,
    ClearData = 1 << 3,
    ClearAdda = 1 << 4,
    CommandToSecond = 1 << 5,
    SecondToCommand = 1 << 6,
    ClearSecond = 1 << 7,
    ClearCommand = 1 << 8,
    DualAddressCommand = 1 << 9,
    ClearByteEnables = 1 << 10,
};

// One row of the table. `steps` apply to each change from `from` to `to`; `move_steps` join them
// when the caller wants patterns to follow their bus lines.
struct SizeRule {
    Bus64Status from;
    Bus64Status to;
    unsigned steps;
    unsigned move_steps = 0;
};

// Used where nothing of the old pattern fits the new cycle: address, data and byte enables are
// cleared, while the command stays.
constexpr unsigned kStartOver = ClearAdda | ClearByteEnables;
constexpr unsigned kMoveToAddress = AddressFromData | ClearData;
constexpr unsigned kMoveToData = DataFromAddress | ClearAddress;

// `Any` changes as `Plain` does.
constexpr SizeRule kSizeRules[] = {
    {Plain, Any, kStartOver},
    {Plain, Address64, CommandToSecond | DualAddressCommand, ClearData},
    {Plain, Data64, ClearCommand, kMoveToAddress},
    {Plain, Address32, ClearData | ClearSecond},
    {Plain, Data32, ClearAddress | ClearCommand},
    {Address64, Any, kStartOver},
    {Address64, Data64, kStartOver},
    {Address64, Data32, kStartOver},
    {Address64, Address32, ClearData | SecondToCommand | ClearSecond},
    {Address64, Plain, SecondToCommand | ClearSecond, ClearData},
    {Data64, Any, kStartOver},
    {Data64, Address32, kStartOver},
    {Data64, Address64, ClearAdda | ClearSecond | DualAddressCommand},
    {Data64, Data32, ClearCommand, kMoveToData},
    {Data64, Plain, ClearCommand, kMoveToData},
    {Address32, Any, kStartOver},
    {Address32, Address64, CommandToSecond | DualAddressCommand},
    {Address32, Data64, kMoveToAddress | ClearByteEnables},
    {Address32, Data32, ClearAddress | ClearCommand},
    {Data32, Any, kStartOver},
    {Data32, Address64, ClearData | ClearSecond | DualAddressCommand},
    {Data32, Data64, 0, kMoveToAddress},
    {Data32, Address32, ClearData | ClearSecond},
};

// Each copy must come before the clears. `kMoveToAddress` copies data into address and then clears
// data; the other way round it would copy a column that is already empty.
void rewrite_columns(const ModelRecord& model, EventRecord& event, unsigned steps)
{
    if (steps & AddressFromData)
        string_to_adda(event, model, kCodeAddress, adda_to_string(event, model, kCodeData, true));
    if (steps & DataFromAddress)
        string_to_adda(event, model, kCodeData, adda_to_string(event, model, kCodeAddress, true));
    if (steps & ClearAddress)
        clear_adda(event, model, kCodeAddress);
    if (steps & ClearData)
        clear_adda(event, model, kCodeData);
    if (steps & ClearAdda)
        clear_adda(event, model, kCodeAdda);
}

// The order of the writes matters, because each `read` sees what earlier writes left. From `Plain`
// to `Address64`, a command of 0110 first goes to "Command2", and then "Command" becomes 1101;
// reversed, both would hold 1101. In the same way "Command2" is copied back before it is cleared.
void rewrite_fields(const ModelRecord& model, EventRecord& event, unsigned steps)
{
    const auto read = [&](std::string_view name) {
        const FieldDef* field = find_field(model, name);
        return field ? get_binary(event, *field) : "";
    };
    // Does nothing when the model lacks the field or the step is not set, so the calls below need
    // no tests of their own.
    const auto write = [&](SizeStep step, std::string_view name, std::string_view text) {
        if (const FieldDef* field = find_field(model, name); field && (steps & step))
            set_binary(event, *field, text);
    };
    write(CommandToSecond, "Command2", read("Command"));
    write(SecondToCommand, "Command", read("Command2"));
    write(ClearSecond, "Command2", "XXXX");
    write(ClearCommand, "Command", "XXXX");
    write(DualAddressCommand, "Command", "1101");
    write(ClearByteEnables, "BE#", "XXXXXXXX");
}

} // namespace

// The first bit is active low: unless it is specified as 0, the cycle is not known to be 64 bits
// wide and the result is `Any`. The data phase bit then decides, with 0 for `Address64`, 1 for
// `Data64` and don't care for `Any64`.
Bus64Status get_vme64_status(EventRecord& event)
{
    if (!is_specified(event, kVmeNot64, false))
        return Any;
    if (is_specified(event, kVmeDataPhase, false))
        return Address64;
    if (!is_specified(event, kVmeDataPhase, true))
        return Any64;
    // With LWORD* don't care, bit 0 stays as it is. `put_vme64_status` copies in the opposite
    // direction.
    if (const EventBit long_word = get_event_bit(event, kVmeLongWord); long_word.care) {
        EventBit lowest = get_event_bit(event, kVmeLowestBit);
        lowest.care = true;
        lowest.value |= long_word.value;
        put_event_bit(event, kVmeLowestBit, lowest);
    }
    return Data64;
}

// A status that is not 64 bits wide just makes the first bit don't care; the phase bit then keeps
// its content, as it does for `Any64`.
void put_vme64_status(EventRecord& event, Bus64Status status)
{
    const bool wide = status == Address64 || status == Data64 || status == Any64;
    put_event_bit(event, kVmeNot64, wide ? specified_bit(false) : EventBit{});
    if (status == Address64 || status == Data64)
        put_event_bit(event, kVmeDataPhase, specified_bit(status == Data64));
    if (status == Data64) {
        // The bit is read first and two members are replaced, so that whatever else `EventBit`
        // holds for LWORD* survives.
        EventBit long_word = get_event_bit(event, kVmeLongWord);
        long_word.value = get_event_bit(event, kVmeLowestBit).value;
        long_word.care = get_event_bit(event, kVmeLowestBit).care;
        put_event_bit(event, kVmeLongWord, long_word);
    }
}

// Never yields `Any64`: a wide event whose phase is not settled reads as `Any`. An address phase
// needs two bits, address phase 1 and data ready 0, whereas a data phase is recognized by address
// phase 0 alone.
Bus64Status get_pci64_status(const EventRecord& event)
{
    if (is_specified(event, kPciOnePhase, true)) {
        const bool wide = is_specified(event, kPciWide, true);
        if (is_specified(event, kPciAddressPhase, false))
            return wide ? Data64 : Data32;
        if (is_specified(event, kPciAddressPhase, true) && is_specified(event, kPciDataReady, false))
            return wide ? Address64 : Address32;
        if (wide)
            return Any;
    }
    // Reached also with the one-phase bit at 1, if the event is not wide and its phase is open.
    // Such an event is `Plain` as soon as one transfer byte has a care bit.
    const bool transfer =
        std::ranges::any_of(kPciTransferBytes, [&](auto byte) { return event.care[byte] != 0; });
    return transfer || is_specified(event, kPciOnePhase, false) ? Plain : Any;
}

// `Any` and `Plain` leave the address phase and data ready bits untouched, and a data phase leaves
// data ready untouched. `Any64` writes the first two bits and does not settle the phase.
void put_pci64_status(EventRecord& event, Bus64Status status)
{
    if (status == Any || status == Plain) {
        put_event_bit(event, kPciOnePhase, status == Plain ? specified_bit(false) : EventBit{});
        put_event_bit(event, kPciWide, {});
        return;
    }
    put_event_bit(event, kPciOnePhase, specified_bit(true));
    put_event_bit(event, kPciWide, specified_bit(status != Address32 && status != Data32));
    if (status != Any64)
        put_event_bit(event, kPciAddressPhase, specified_bit(is_address_phase(status)));
    if (is_address_phase(status))
        put_event_bit(event, kPciDataReady, specified_bit(false));
}

Bus64Status get_bus64_status(EventRecord& event, ModelId model)
{
    if (is_vme_state_model(model))
        return get_vme64_status(event);
    return is_pci_state_model(model) ? get_pci64_status(event) : Any;
}

void put_bus64_status(EventRecord& event, ModelId model, Bus64Status status)
{
    if (is_vme_state_model(model))
        put_vme64_status(event, status);
    else if (is_pci_state_model(model))
        put_pci64_status(event, status);
}

// Fills in bits that the reader took for granted. With one-phase 1, address phase 0 and the wide
// bit don't care, the event reads as `Data32`, and the wide bit is then written as 0.
void normalize_pci64_status(EventRecord& event, ModelId model)
{
    if (is_pci_state_model(model))
        put_pci64_status(event, get_pci64_status(event));
}

std::optional<IndexCode> column_at_status(IndexCode code, Bus64Status status)
{
    if ((code == kCodeAddress && is_data_phase(status)) || (code == kCodeData && is_address_phase(status)))
        return std::nullopt;
    if (code == kCodeAddress && status == Address64)
        return kCodeAddress64;
    if (code == kCodeData && status == Data64)
        return kCodeData64;
    return code;
}

bool is_blank_pci_field(const FieldDef& field, Bus64Status status)
{
    if (field.name == "Command")
        return is_data_phase(status);
    return (field.name == "Status" || field.name == "BE#") && is_address_phase(status);
}

const FieldDef* shown_pci_field(const ModelRecord& model, const FieldDef& field, Bus64Status status)
{
    return field.name == "Command" && status == Address64 ? find_field(model, "Command2") : &field;
}

// Rewrites patterns and leaves the status bits to the caller. A pair without a row, such as
// `Data32` to `Plain`, changes nothing. With `move`, `Data64` to `Plain` clears the command,
// copies the address column into data and then clears address.
void update_event_from_size(const ModelRecord& model, EventRecord& event, Bus64Status from, Bus64Status to,
                            bool move)
{
    if (!is_pci_state_model(model.id) || from == to)
        return;
    for (const SizeRule& rule : kSizeRules) {
        // `Any` is replaced by `Plain` on the `from` side alone, since the table has rows that
        // lead to `Any`. Each pair occurs once, so at most one rule acts although the loop runs
        // on.
        if (rule.from != (from == Any ? Plain : from) || rule.to != to)
            continue;
        const unsigned steps = rule.steps | (move ? rule.move_steps : 0);
        rewrite_columns(model, event, steps);
        rewrite_fields(model, event, steps);
    }
}

} // namespace tracova
