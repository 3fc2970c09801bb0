/*
 * Turns the address and data byte lanes of the loaded samples into hexadecimal text, with dots for
 * the bytes that a bus cycle did not use. adda_decode picks the path by model: VMEbus, VSB and PCI
 * state models have a decoder each, and other models get plain hexadecimal. A bus decoder first
 * looks up its fields by name and then lets ColumnFinder::make_text call back for each sample.
 * That order matters: a missing field ends in no column before a callback could index an empty
 * span. Nothing is kept between calls.
 */
#include "records/display_options.h"
#include "records/trace_info.h"
#include "tracedata/decode/columns.h"
#include "tracedata/decode/decode.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr std::size_t kWordBytes = 4;
constexpr unsigned kAllBytes = 0xF;

/// Up to four lanes of one sample as a number.
std::uint32_t word_of(std::span<const ByteLane> lanes, std::size_t sample)
{
    // The first lane is the most significant: lanes 12, 34, 56, 78 give 0x12345678. Fewer than
    // four lanes fill the low bytes, and none give 0.
    std::uint32_t word = 0;
    for (const ByteLane& lane : lanes.first(std::min(lanes.size(), kWordBytes)))
        word = word << 8 | lane[sample];
    return word;
}

struct WordPair {
    std::uint32_t first;
    std::uint32_t second;
};

// Needs at least four lanes, since a subspan that starts past the end is undefined; both callers
// have checked for eight.
WordPair words_of(std::span<const ByteLane> lanes, std::size_t sample)
{
    return {word_of(lanes, sample), word_of(lanes.subspan(kWordBytes), sample)};
}

/// Eight digits, with dots in place of byte n (0 is the lowest) when `unused` has bit n.
std::string hex_word(std::uint32_t word, unsigned unused = 0)
{
    std::string text = fmt::format("{:08X}", word);
    // Byte n stands at character 2 * (3 - n), so the mask 0b1100 turns 12345678 into ....5678.
    for (std::size_t byte = 0; byte < kWordBytes; ++byte) {
        if (unused >> byte & 1)
            text.replace(2 * (kWordBytes - 1 - byte), 2, "..");
    }
    return text;
}

std::string two_words(const std::string& left, const std::string& right)
{
    return left + "  " + right;
}

// Two words of eight digits and two blanks make 18 characters, and make_text cuts a cell to one
// less than the width. The layouts of vme_text and pci_text all fill these 18.
constexpr int kTwoWordWidth = 19;

struct VmeSample {
    std::uint32_t address;
    std::uint32_t data;
    std::uint32_t am;
    std::uint32_t size;
    std::uint32_t lword;
    bool iack;
    bool data_phase; ///< Of a multiplexed 64-bit cycle.
};

// Bits 5 and 4 of the address modifier select the space: 0x29 gives entry 2, which dots the upper
// two bytes, and 0x39 gives entry 3, which dots the top one.
unsigned unused_address_bytes(std::uint32_t am)
{
    constexpr std::array<unsigned, 4> kBySpace{0, 0, 0b1100, 0b1000}; // A32, user, A16, A24
    return kBySpace[am >> 4 & 3];
}

unsigned unused_data_bytes(std::uint32_t size)
{
    // By DS1*, DS0* and LWORD*. With all three low, A01 tells bytes 1 and 2 from a whole longword.
    constexpr std::array<unsigned, 8> kByStrobes{0b1001, 0b1100, 0b0001,    0b1101,
                                                 0b1000, 0b1110, kAllBytes, kAllBytes};
    // Bit 3 matters only in the test for zero: 0 is a whole longword, while 8 falls to entry 0 and
    // keeps just the middle bytes, as in ..3456.. for 12345678.
    return (size & 0xF) == 0 ? 0 : kByStrobes[size & 7];
}

std::string vme_text(const VmeSample& s)
{
    if (s.iack)
        return two_words(fmt::format("IACK={}  ", s.address >> 1 & 7), hex_word(s.data));

    const auto address = [&] { return hex_word(s.address, unused_address_bytes(s.am)); };
    const auto address64 = [&] { return hex_word(s.data + s.lword) + hex_word(s.address) + " ."; };
    // In a 64-bit data phase the address lines carry the upper half of the data. They have no bit
    // 0, so LWORD* supplies it.
    const auto data64 = [&] { return ". " + hex_word(s.address + s.lword) + hex_word(s.data); };
    // A modifier must be listed here for its address phase to be told from its data phase. The
    // default form shows both words as one cycle, dotted by address space and by strobes.
    switch (s.am) {
    case 0x00: // A64 with 64-bit data
    case 0x06: return s.data_phase ? data64() : address64();
    case 0x01: // A64 single and block transfers with 32-bit data
    case 0x03: return s.data_phase ? two_words(hex_word(0, kAllBytes), hex_word(s.data)) : address64();
    case 0x07: // A32 and A24 with 64-bit data
    case 0x08:
    case 0x0C:
    case 0x38:
    case 0x3C: return s.data_phase ? data64() : two_words(address(), hex_word(0, kAllBytes));
    default: return two_words(address(), hex_word(s.data, unused_data_bytes(s.size)));
    }
}

std::optional<ColumnText> vme_adda_decode(const DisplayData& data, bool decode)
{
    if (data.adda_lanes.size() != 2 * kWordBytes)
        return std::nullopt;
    ColumnFinder find(data);
    const auto iack = find("IACK*");
    const auto sync = find("sync");
    const auto size = find("Size");
    const auto am = find("AM");
    const auto rmw = find("rmw");
    const auto lword = find("lword*");
    return find.make_text(kTwoWordWidth, [&](std::size_t i) {
        const auto [address, word] = words_of(data.adda_lanes, i);
        if (!decode || sync[i] == 0)
            return two_words(hex_word(address), hex_word(word));
        return vme_text({address, word, am[i], size[i], lword[i], iack[i] == 0, rmw[i] != 0});
    });
}

std::optional<ColumnText> vsb_adda_decode(const DisplayData& data, bool decode)
{
    if (data.adda_lanes.size() < kWordBytes)
        return std::nullopt;
    ColumnFinder find(data);
    const auto sync = find("sync");
    const auto form = find("form");
    const auto strobe = find("DS*");
    return find.make_text(static_cast<int>(data.adda_lanes.size()) * 2 + 1, [&](std::size_t i) {
        std::string text = hex_word(word_of(data.adda_lanes, i));
        for (std::size_t byte = 0; byte < kWordBytes; ++byte) {
            // Byte 0 is the leftmost pair here, the reverse of hex_word, and a set bit of the form
            // keeps its byte: 0b0011 turns 12345678 into 1234.... while DS* is low.
            if (decode && sync[i] != 0 && strobe[i] == 0 && !(form[i] >> byte & 1))
                text.replace(2 * byte, 2, "..");
        }
        return text;
    });
}

struct PciSample {
    WordPair words;
    std::uint32_t size;
    std::uint32_t byte_enables;
    bool transferred; ///< Initiator and target were both ready.
    bool high_address_missing;
};

std::string pci_text(const PciSample& s, ModelId model, bool decode)
{
    // With decoding off the masks are dropped, but the layout still follows the size.
    const auto word = [decode](std::uint32_t value, unsigned unused) {
        return hex_word(value, decode ? unused : 0);
    };
    const auto [first, second] = s.words;
    if (s.size <= kPciNextData32) {
        // The second word holds the address and the first the data. BE# is active low, so a set
        // bit means an unused byte and the value serves directly as the mask: 0b1110 leaves only
        // the lowest byte.
        const bool has_data = s.size != kPciAddress32 && s.transferred;
        return two_words(word(second, is_pci_data32_only(s.size) ? kAllBytes : 0),
                         word(first, has_data ? s.byte_enables : kAllBytes));
    }
    if (is_pci_data64(s.size)) {
        // The model decides which word is the upper half. Bits 7 to 4 of the byte enables go with
        // that half and bits 3 to 0 with the other, as hex_word looks at four mask bits only.
        const bool second_is_high = model == ModelId::Pci752;
        return "  " + word(second_is_high ? second : first, s.byte_enables >> kWordBytes) +
               word(second_is_high ? first : second, s.byte_enables);
    }
    // The first word is the upper half of the address; it gets dots when Command2 holds the dual
    // address command itself.
    if (s.size == kPciAddress64)
        return word(first, s.high_address_missing ? kAllBytes : 0) + hex_word(second) + "  ";
    return two_words(word(second, kAllBytes), word(first, kAllBytes));
}

std::optional<ColumnText> pci_adda_decode(const DisplayData& data, ModelId model, bool decode)
{
    if (data.adda_lanes.size() != 2 * kWordBytes)
        return std::nullopt;
    ColumnFinder find(data);
    const auto enables = find("BE#");
    const auto irdy = find("IRDY#");
    const auto trdy = find("TRDY#");
    const auto size = find("Size");
    const auto command2 = find("Command2");
    return find.make_text(kTwoWordWidth, [&](std::size_t i) {
        return pci_text({words_of(data.adda_lanes, i), size[i], enables[i], irdy[i] == 0 && trdy[i] == 0,
                         command2[i] == kPciDualAddress},
                        model, decode);
    });
}

std::optional<ColumnText> generic_adda_decode(const DisplayData& data, ModelId model, IndexCode code)
{
    const std::span<const ByteLane> lanes = lanes_of(data, code);
    // This also turns away a column without lanes, since zero has no single bit set.
    if (!std::has_single_bit(lanes.size()))
        return std::nullopt;
    const int digits = static_cast<int>(lanes.size()) * 2;
    // Bit 0 of such an address is cleared before printing, so 0x1235 shows as 00001234.
    const bool lacks_bit_0 = code == kCodeAddress && is_vme_timing_model(model) && lanes.size() == kWordBytes;
    return ColumnFinder(data).make_text(digits + 1, [&](std::size_t i) {
        std::uint64_t value = 0;
        for (const ByteLane& lane : lanes)
            value = value << 8 | lane[i];
        return fmt::format("{:0{}X}", lacks_bit_0 ? value >> 1 << 1 : value, digits);
    });
}

/// A column that the list does not show, as in a comparison, has no switch of its own and is decoded.
bool decoding_is_on(const WindowHub& hub, std::uint16_t attribute)
{
    // A listed column is decoded only when its own attribute bit and the window's option are both
    // set.
    const IndexList& columns = hub.data->list_columns;
    return std::ranges::find(columns, kCodeAdda, &IndexNode::code) == columns.end() ||
           (attribute & kAttributeDecoded && hub.options->decoding);
}

} // namespace

std::optional<ColumnText> adda_decode(const WindowHub& hub, IndexCode code, std::uint16_t attribute)
{
    if (!hub.data || !hub.trace || !hub.trace->model)
        return std::nullopt;
    const ModelId model = hub.trace->model->id;
    // The generic path needs no options, so it comes before the check for them. It also takes
    // codes other than kCodeAdda, which the bus decoders do not.
    if (!is_vme_state_model(model) && !is_vsb_state_model(model) && !is_pci_state_model(model))
        return generic_adda_decode(*hub.data, model, code);
    if (code != kCodeAdda || !hub.options)
        return std::nullopt;

    const bool decode = decoding_is_on(hub, attribute);
    if (is_vme_state_model(model))
        return vme_adda_decode(*hub.data, decode);
    return is_vsb_state_model(model) ? vsb_adda_decode(*hub.data, decode)
                                     : pci_adda_decode(*hub.data, model, decode);
}

} // namespace tracova
