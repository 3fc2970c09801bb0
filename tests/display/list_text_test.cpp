/*
 * Checks how the loaded samples of a list become text: line numbers, field cells, column headings,
 * and the digits and names of values. The ListText fixture fills a fresh hub with a model of two
 * fields and two samples; each test alters that hub and decodes it again, so later expectations in
 * a test rest on the earlier changes. The ValueText tests call the helpers directly and need no
 * hub.
 */
#include "display/list/list_text.h"

#include "display/value_text.h"
#include "records/display_options.h"
#include "records/trace_info.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using ::testing::ElementsAre;

constexpr IndexNode kDecodedField{0, kAttributeDecoded};

/// Two samples of one 4-bit field, with the values 5 and 6; only the first is synchronous.
class ListText : public ::testing::Test {
protected:
    ListText()
    {
        hub->trace->model = std::make_shared<ModelRecord>();
        model().id = ModelId::Vme;
        model().fields = {{.name = "Cycle", .values = {{"READ", 5, 0xF}, {"WR", 6, 0xF}}}, {.name = "sync"}};
        hub->options->decoding = true;
        hub->data = std::make_unique<DisplayData>();
        hub->data->count = 2;
        hub->data->columns = {{"Cycle", 4, {5, 6}}, {"sync", 1, {1, 0}}};
    }

    ModelRecord& model() { return *hub->trace->model; }
    std::vector<std::string> cells(IndexNode column = kDecodedField)
    {
        return field_decode(*hub, column).cells;
    }

    std::unique_ptr<WindowHub> hub = windowhub_create(true);
};

TEST_F(ListText, LineZeroTellsHowTheTraceEnded)
{
    hub->data->line_numbers = {-3, 0};
    EXPECT_THAT(static_decode(*hub).cells, ElementsAre("      -3:", "    HALT:"));
    hub->trace->trigger = 7;
    EXPECT_THAT(static_decode(*hub).cells, ElementsAre("      -3:", "    TRIG:"));
}

TEST_F(ListText, ALongLineNumberWidensItsColumn)
{
    hub->data->line_numbers = {-16'000'000, 1};
    const ColumnText column = static_decode(*hub);
    EXPECT_THAT(column.cells, ElementsAre("-16000000:", "        1:"));
    EXPECT_EQ(column.width, 11);
}

TEST_F(ListText, AFieldWithoutRadixAlwaysShowsItsNames)
{
    hub->options->decoding = false;
    EXPECT_THAT(cells({0}), ElementsAre("READ", "WR  "));
    // With its name gone, 6 falls back to binary, one digit for each of the four bits.
    model().fields[0].values.pop_back();
    EXPECT_THAT(cells({0}), ElementsAre("READ", "0110"));
}

TEST_F(ListText, ANumericFieldIsNamedOnlyInSynchronousSamplesWithBothSwitchesOn)
{
    // Sync is 1 and then 0, so on this model only the 5 gets its name; the 6 is still padded to
    // the length of READ.
    model().fields[0].flags = kFieldHex;
    EXPECT_THAT(cells(), ElementsAre("READ", "6   "));
    EXPECT_THAT(cells({0}), ElementsAre("5", "6"));

    model().id = ModelId::Pci;
    EXPECT_THAT(cells(), ElementsAre("READ", "WR  "));
    hub->options->decoding = false;
    EXPECT_THAT(cells(), ElementsAre("5", "6"));
}

TEST_F(ListText, SyncAsTheFirstFieldCountsAsAbsent)
{
    model().fields[0].flags = kFieldHex;
    // Only the model's fields change places, not the loaded columns, so 5 and 6 can still come out
    // only if the values are not taken by position.
    std::swap(model().fields[0], model().fields[1]);
    EXPECT_THAT(cells({1, kAttributeDecoded}), ElementsAre("5", "6"));
}

TEST_F(ListText, BitsThatTheTimeTagTookAreDots)
{
    model().fields[0].flags = kFieldTimeTagBits;
    hub->trace->mantissa = true;
    EXPECT_THAT(cells(), ElementsAre("....", "...."));
}

TEST_F(ListText, HeadingsEndEachSideAndRefuseAnUnknownField)
{
    hub->data->list_columns = {{240}, {243}, {253}, {254}, {0}, {253}, {255}};
    EXPECT_THAT(*get_listheader_arraystrpool(*hub), ElementsAre("  Sample", "  TimeRel", "", "Cycle", ""));
    EXPECT_EQ(get_listdata_arraystrpool(*hub).size(), 5U);
    // The model has fields 0 and 1, so code 2 is one past the end and fails the whole heading.
    hub->data->list_columns[4].code = 2;
    EXPECT_EQ(get_listheader_arraystrpool(*hub).error(), Msg::BadField);
}

TEST(ValueText, DigitsFollowRadixAndPolarity)
{
    // Active low inverts within the field's own bits: 0x1F of 5 bits becomes 00, not E0. The
    // 32-bit case guards the full width, where shifting a 32-bit one by the bit count would be
    // undefined.
    const struct {
        std::uint32_t value;
        int bits;
        std::uint32_t flags;
        const char* expected;
    } cases[] = {
        {0x1F, 5, kFieldHex, "1F"},
        {0x1F, 5, kFieldHex | kFieldActiveLow, "00"},
        {0x1234, 16, kFieldHex | kFieldActiveLow, "EDCB"},
        {1, 32, kFieldHex | kFieldActiveLow, "FFFFFFFE"},
        {5, 3, kFieldActiveLow, "010"},
    };
    for (const auto& [value, bits, flags, expected] : cases)
        EXPECT_EQ(value_digits(value, bits, flags), expected);
}

TEST(ValueText, TheTopBitOfAMaskCoversTheBitsAboveIt)
{
    // Bit 15 tops the first mask, so bits 16 and up must be zero too: 0x10001 misses "wide" and
    // falls to "narrow". Where both match, as for 1, the earlier entry wins.
    const std::vector<ValueName> names{{"wide", 0x0001, 0x8001}, {"narrow", 0x0001, 0x0001}};
    EXPECT_EQ(find_display_name(names, 0x00001)->name, "wide");
    EXPECT_EQ(find_display_name(names, 0x10001)->name, "narrow");
    EXPECT_EQ(find_display_name(names, 2), nullptr);
}

} // namespace
} // namespace tracova
