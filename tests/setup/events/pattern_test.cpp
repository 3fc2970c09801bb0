/*
 * Converts between pattern text and the value, care, range and negate planes of an event, mostly
 * in both directions. Fields with a list of bits come first, then address and data columns, whose
 * bytes are placed by the model. The last test covers the separate rule on which patterns may be
 * negated.
 */
#include "setup/events/adda_pattern.h"
#include "setup/events/column_pattern.h"
#include "setup/events/field_pattern.h"
#include "test_models.h"

#include <gtest/gtest.h>

#include <random>

namespace tracova {
namespace {

TEST(FieldPattern, IsShownInEveryNotation)
{
    // Hex digits are formed from the right, so a six-bit field has a first digit of two bits:
    // 1xxxxx gives (XX1X)x, with X for the two missing bits. A digit known only in part is '$' in
    // short form and spelled out in bits when expanded. Active low inverts what is shown, so a
    // stored 3 reads 1100, or C.
    const struct {
        std::size_t bits;
        std::uint32_t flags;
        std::uint8_t value, care;
        const char *binary, *hex, *expanded;
    } cases[] = {
        {8, 0, 0xA0, 0xF0, "1010xxxx", "Ax", "Ax"},
        {8, 0, 0x28, 0x3C, "xx1010xx", "$$", "(XX10)(10XX)"},
        {6, 0, 0x2A, 0x3F, "101010", "2A", "2A"},
        {6, 0, 0x20, 0x20, "1xxxxx", "$x", "(XX1X)x"},
        {6, 0, 0x0A, 0x0F, "xx1010", "xA", "xA"},
        {4, kFieldActiveLow, 0x3, 0xF, "1100", "C", "C"},
        {4, kFieldActiveLow, 0x1, 0x3, "xx10", "$", "(XX10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary);
        const FieldDef field = test_field(c.bits, c.flags);
        const EventRecord event{.value = {c.value}, .care = {c.care}};
        EXPECT_EQ(get_binary(event, field), c.binary);
        EXPECT_EQ(get_hex(event, field, false), c.hex);
        EXPECT_EQ(get_hex(event, field, true), c.expanded);

        EventRecord from_binary;
        EventRecord from_hex;
        set_binary(from_binary, field, c.binary);
        // Takes the expanded form, because a '$' does not tell which bits are fixed.
        set_hex(from_hex, field, c.expanded);
        EXPECT_EQ(from_binary, event);
        EXPECT_EQ(from_hex, event);
    }
}

TEST(FieldPattern, RangeKeepsItsBoundsInTheValueAndCarePlanes)
{
    const FieldDef field = test_field(16, kFieldHex);
    EventRecord event;
    set_hex(event, field, "!1000-1ffe");
    // The low byte comes first in the planes. The lower bound 1000 is in value as 00 10, and the
    // upper bound 1FFE takes the place of the care bits as FE 1F. The range plane marks that care
    // has this other meaning.
    EXPECT_EQ(
        event,
        (EventRecord{
            .value = {0x00, 0x10}, .care = {0xFE, 0x1F}, .range = {0xFF, 0xFF}, .negate = {0xFF, 0xFF}}));
    EXPECT_EQ(get_hex(event, field, true), "!1000-1FFE");

    // A plain pattern must clear the range and negate planes, or the old marks would change its
    // meaning.
    set_hex(event, field, "12xx");
    EXPECT_EQ(event, (EventRecord{.value = {0, 0x12}, .care = {0, 0xFF}}));
}

TEST(FieldPattern, BitsBeyondThePlanesAreDontCare)
{
    // The field covers bits 124 to 131. The planes end after bit 127, so only the lower digit can
    // be stored and FF comes back as xF.
    const FieldDef field = test_field(8, kFieldHex, 124);
    EventRecord event;
    set_hex(event, field, "FF");
    EXPECT_EQ(get_hex(event, field, false), "xF");
}

TEST(FieldPattern, ValueNameNeedsEveryMaskedBit)
{
    FieldDef field = test_field(6, 0);
    // A name fits when the pattern fixes every bit of its mask to the right value; further fixed
    // bits do not matter. 101010 fits both names, as 2A & 33 is 22, so the first in the list wins.
    // 1xxx10 leaves a bit of mask 33 open and stays binary.
    field.values = {{"Exact", 0x2A, 0x3F}, {"Part", 0x22, 0x33}};
    const std::pair<const char*, const char*> cases[] = {
        {"101010", "Exact"}, {"10xx10", "Part"}, {"!100010", "!Part"}, {"1xxx10", "1xxx10"}, {"xxxxxx", "x"}};
    for (const auto& [bits, shown] : cases) {
        EventRecord event;
        set_binary(event, field, bits);
        EXPECT_EQ(get_mnem(event, field), shown);
    }
    EXPECT_EQ(get_binarymnem_char(field, field.values[1].name), "10xx10");
    EXPECT_EQ(get_hexmnem_index(field, 1), "2$");
    EXPECT_EQ(get_binarymnem_char(field, "Unknown"), std::nullopt);
    EXPECT_EQ(get_hexmnem(field, {"Top", 0x20, 0x2F}), "x0");

    // The digit that a value fixes only in part is written too.
    EventRecord event;
    // Starts from a negated pattern with other bits, so that the result 10xx10 also proves that
    // the '!' and the bits under xx were cleared. The refused index one past the end must not
    // disturb it.
    set_hex(event, field, "!15");
    EXPECT_TRUE(set_binarymnem_char(event, field, field.values[1].name));
    EXPECT_FALSE(set_binarymnem_index(event, field, field.values.size()));
    EXPECT_EQ(get_binary(event, field), "10xx10");
}

TEST(AddaPattern, FillsThePlanesMostSignificantByteFirst)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    // The first two digits of the text go into the highest of the four bytes, so A1B2C3x4 is
    // stored as 04 C3 B2 A1. The negate plane is not simply a copy of care: !1234xxxx sets 44 in
    // both bytes and !12xxxxxx sets 22, while !123xxxxx sets the same F0 and FF as care. In a
    // range, value and care hold the two bounds.
    const std::pair<const char*, EventRecord> cases[] = {
        {"A1B2C3x4", {.value = {0x04, 0xC3, 0xB2, 0xA1}, .care = {0x0F, 0xFF, 0xFF, 0xFF}}},
        {"xxxxxxx(1X0X)", {.value = {0x08}, .care = {0x0A}}},
        {"!1234xxxx",
         {.value = {0, 0, 0x34, 0x12}, .care = {0, 0, 0xFF, 0xFF}, .negate = {0, 0, 0x44, 0x44}}},
        {"!12xxxxxx", {.value = {0, 0, 0, 0x12}, .care = {0, 0, 0, 0xFF}, .negate = {0, 0, 0, 0x22}}},
        {"!123xxxxx",
         {.value = {0, 0, 0x30, 0x12}, .care = {0, 0, 0xF0, 0xFF}, .negate = {0, 0, 0xF0, 0xFF}}},
        {"00001000-00001FFF", {.value = {0, 0x10}, .care = {0xFF, 0x1F}, .range = {0xFF, 0xFF, 0xFF, 0xFF}}},
    };
    for (const auto& [text, planes] : cases) {
        EventRecord event;
        string_to_adda(event, model, kCodeAddress, text);
        EXPECT_EQ(event, planes) << text;
        EXPECT_EQ(adda_to_string(planes, model, kCodeAddress, true), text);
    }
}

TEST(AddaPattern, DollarKeepsTheDigitsBits)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    EventRecord event;
    string_to_adda(event, model, kCodeData, "(10XX)xxxxxxx");
    // The '$' stands for a digit whose bits the text cannot show. Writing it leaves 10XX alone
    // while the next digit becomes 1, so a short text can be edited without losing bits.
    string_to_adda(event, model, kCodeData, "$1xxxxxx");
    EXPECT_EQ(adda_to_string(event, model, kCodeData, true), "(10XX)1xxxxxx");
}

TEST(AddaPattern, TimingBoardsLeaveAddressBitZeroToItsOwnSignal)
{
    const ModelRecord model{.id = ModelId::WqnVme, .address = {.positions = {3, 2, 1, 0}}};
    // Bit 0 is set and cared for, yet the address shows only x. Writing a 4 sets the other three
    // bits of the digit and keeps bit 0, hence value 5 and care F, and the text still reads 4.
    EventRecord event{.value = {0x01}, .care = {0x01}};
    EXPECT_EQ(adda_to_string(event, model, kCodeAddress, false), "xxxxxxxx");
    string_to_adda(event, model, kCodeAddress, "xxxxxxx4");
    EXPECT_EQ(event, (EventRecord{.value = {0x05}, .care = {0x0F}}));
    EXPECT_EQ(adda_to_string(event, model, kCodeAddress, false), "xxxxxxx4");
}

TEST(AddaPattern, AnyPatternSurvivesItsExpandedText)
{
    const ModelRecord model = test_model("pci", ModelId::Pci);
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        EventRecord event;
        for (std::size_t byte = 0; byte < 8; ++byte) {
            event.care[byte] = static_cast<std::uint8_t>(random());
            // A value bit without its care bit has no form in the text and would come back as 0,
            // so the comparison needs it masked out.
            event.value[byte] = static_cast<std::uint8_t>(random()) & event.care[byte];
        }
        EventRecord copy;
        string_to_adda(copy, model, kCodeAdda, adda_to_string(event, model, kCodeAdda, true));
        ASSERT_EQ(copy, event);
    }
}

TEST(NegationRule, AllowsOnlyTheGroupsThatTheComparatorsHave)
{
    const ModelRecord model;
    const FieldDef byte = test_field(8, kFieldBinary);
    const FieldDef six_bits = test_field(6, kFieldBinary);
    const struct {
        PatternColumn column;
        // Fixed digits must fill whole groups. In the address, 12 passes in the third or the last
        // pair of digits from the right but not in the leftmost pair or across two pairs, and a
        // digit fixed in part fails. Groups count from the right: in six bits xx0101 passes and
        // 0101xx does not. A leading '!' makes no difference. string_to_adda() does not apply this
        // rule, as it stores !12xxxxxx.
        std::vector<const char*> passing, failing;
    } cases[] = {
        {{&model, kCodeAddress},
         {"12345678", "xx12xxxx", "!xx12xxxx", "xxxxxx12", "1234xxxx", "xxxx1234", "xxx1xxxx"},
         {"xxxxxxxx", "12xxxxxx", "x12xxxxx", "x1234xxx", "123xxxxx", "xx1x2xxx", "1234567$"}},
        {{&model, kCodeAddress64}, {"0123456789ABCDEF"}, {"1xxxxxxxxxxxxxxx"}},
        {{&model, kCodeData64}, {}, {"0123456789ABCDEF"}},
        {{&model, 0, &byte}, {"0101xxxx", "xxxx0101", "!xxxx0101"}, {"x0101xxx", "01xxxx01", "xxxxxxxx"}},
        {{&model, 0, &six_bits}, {"01xxxx", "xx0101", "010101"}, {"0101xx", "xxxxxx"}},
    };
    for (const auto& c : cases) {
        for (const char* text : c.passing)
            EXPECT_TRUE(passes_negation_rule(text, c.column)) << text;
        for (const char* text : c.failing)
            EXPECT_FALSE(passes_negation_rule(text, c.column)) << text;
    }
}

} // namespace
} // namespace tracova
