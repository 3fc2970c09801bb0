/*
 * Checks how an event's bit planes become the cells of a row, and how that changes with the bus
 * status of 64-bit PCI and VME. The PCI tests share a fixture that fills one event with
 * recognisable digits, so that a row shows which pattern ended up in which cell. The VME tests
 * look at single fields, resets and the sample cell.
 */
#include "setup/events/event_cells.h"

#include "setup/events/adda_pattern.h"
#include "setup/events/bus64_status.h"
#include "setup/events/field_pattern.h"
#include "test_models.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

using enum Bus64Status;

class PciEvent : public testing::Test {
protected:
    const ModelRecord model = test_model("pci", ModelId::Pci);
    EventRecord event;

    // A memory read of one address and one datum.
    void start_as(Bus64Status status)
    {
        // Starts from an empty event, so that a loop can call this for case after case. The (1X0X)
        // digit is fixed only in part and shows as '$' in the rows.
        event = {};
        string_to_adda(event, model, kCodeAddress, "AAAAAAA(1X0X)");
        string_to_adda(event, model, kCodeData, "DDDDDDDD");
        set_binary(event, *find_field(model, "Command"), "0110");
        set_binary(event, *find_field(model, "BE#"), "11110000");
        put_pci64_status(event, status);
    }

    // Puts '|' after each cell, which keeps a blank cell, one that the event does not have, apart
    // from its neighbours.
    std::string row()
    {
        std::string text;
        for (const IndexCode code :
             {code_of(model, "Command"), kCodeAddress, kCodeData, code_of(model, "BE#")})
            text += *event_cell_text(model, event, code) + '|';
        return text;
    }
};

TEST_F(PciEvent, StatusDecidesWhichCellsItHas)
{
    // The planes stay the same, and the status decides how they are read. With Address64 the data
    // pattern serves as the upper half of the address, giving DDDDDDDDAAAAAAA$, and with Data64
    // the same sixteen digits are the datum. BE# shows its lower four bits, 0000, for 32-bit data
    // and all eight for Data64.
    const std::pair<Bus64Status, const char*> cases[] = {
        {Plain, "MemRd|AAAAAAA$|DDDDDDDD|0000|"},   {Address32, "MemRd|AAAAAAA$| | |"},
        {Address64, "xxxx|DDDDDDDDAAAAAAA$| | |"},  {Data32, " | |DDDDDDDD|0000|"},
        {Data64, " | |DDDDDDDDAAAAAAA$|11110000|"},
    };
    for (const auto& [status, cells] : cases) {
        start_as(status);
        EXPECT_EQ(get_pci64_status(event), status);
        EXPECT_EQ(row(), cells);
    }
}

TEST_F(PciEvent, PatternsFollowAChangeOfSize)
{
    const struct {
        Bus64Status from, to;
        const char* cells;
    } cases[] = {
        {Plain, Address64, "MemRd|xxxxxxxxAAAAAAA$| | |"},
        {Plain, Data64, " | |xxxxxxxxDDDDDDDD|11110000|"},
        {Any, Data32, " | |DDDDDDDD|0000|"},
        {Data64, Plain, "xxxx|xxxxxxxx|AAAAAAA$|0000|"},
        {Address64, Data64, " | |xxxxxxxxxxxxxxxx|xxxxxxxx|"},
        {Plain, Plain, "MemRd|AAAAAAA$|DDDDDDDD|0000|"},
    };
    for (const auto& c : cases) {
        // The event already has the new status when the update runs; the old one is known only
        // from the argument. From Plain to Data64 the datum DDDDDDDD moves to the lower half and
        // the upper half is cleared. From Data64 to Plain the lower half, AAAAAAA$, becomes the
        // datum.
        start_as(c.to);
        update_event_from_size(model, event, c.from, c.to, true);
        EXPECT_EQ(row(), c.cells);
    }
}

TEST_F(PciEvent, DualAddressCycleKeepsItsCommandSecondAndGivesItBack)
{
    start_as(Address64);
    update_event_from_size(model, event, Plain, Address64, true);
    // 1101 is the PCI command for a dual address cycle. The cell goes on showing MemRd, and
    // resetting Size brings MemRd back, so the update must keep the user's command elsewhere in
    // the event.
    EXPECT_EQ(get_binary(event, *find_field(model, "Command")), "1101");

    ASSERT_EQ(eventsfield_reset(model, event, code_of(model, "Size")), Msg::None);
    EXPECT_EQ(row(), "MemRd|AAAAAAA$|xxxxxxxx|0000|");
}

TEST(VmeEvent, WideDataCarriesItsLowestUpperBitOnLongWord)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    EventRecord event;
    string_to_adda(event, model, kCodeData64, "00000001FFFFFFFF");
    put_vme64_status(event, Data64);
    // A 64-bit VME transfer uses the address lines and LWORD* for the upper half of the data. Bit
    // 32 is the only upper bit set here, and it must turn up on LWORD*.
    EXPECT_EQ(get_binary(event, *find_field(model, "LWORD*")), "1");
    EXPECT_EQ(*event_cell_text(model, event, kCodeAddress), " ");

    const EventRecord before = event;
    // The address cell is blank now, so its reset succeeds without touching the planes that hold
    // data. Resetting the data clears all 64 bits.
    EXPECT_EQ(eventsfield_reset(model, event, kCodeAddress), Msg::None);
    EXPECT_EQ(event, before);
    EXPECT_EQ(eventsfield_reset(model, event, kCodeData), Msg::None);
    EXPECT_EQ(*event_cell_text(model, event, kCodeData), "xxxxxxxxxxxxxxxx");
}

TEST(VmeEvent, CellsShowOnlyWhatTheTracerCanDo)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    EventRecord event{.name = "Ev1"};
    EXPECT_EQ(*event_cell_text(model, event, kCodeSample), "Ev1      : ");

    set_binary(event, *find_field(model, "BR3:0*"), "!01xx");
    EXPECT_EQ(*event_cell_text(model, event, code_of(model, "BR3:0*")), "01xx");
    // The '!' leaves no trace in the negate plane, so it is gone from the event and not merely
    // hidden in the cell.
    EXPECT_EQ(event.negate, Plane{});
    // The last character changes from a blank to a mark once the event holds a pattern.
    EXPECT_EQ(*event_cell_text(model, event, kCodeSample), "Ev1      :\xBB");
    EXPECT_EQ(event_cell_text(model, event, 200).error(), Msg::BadField);

    set_binary(event, *find_field(model, "sync"), "1");
    // The reset reports success, yet the field keeps its 1.
    EXPECT_EQ(eventsfield_reset(model, event, code_of(model, "sync")), Msg::None);
    EXPECT_EQ(*event_cell_text(model, event, code_of(model, "sync")), "1");
}

} // namespace
} // namespace tracova
