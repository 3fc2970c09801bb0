/*
 * Loads hand-made samples into a window record and compares the texts, times and waveforms that
 * decoding makes of them. A test calls use() for a model, then load() or load_one(), and then asks
 * adda() or special() for the text of the first sample. Changes to the setup made after loading
 * reach the texts at once, whereas the time flags are checked after a new load. Most expectations
 * are tables in which a row names just the fields that differ from a completed transfer.
 */
#include "records/sample_time.h"
#include "records/tracer_config.h"
#include "tracedata/decode/decode.h"
#include "tracedata/display_builder.h"
#include "tracedata/fixture.h"
#include "tracedata/store_qualifiers.h"

namespace tracova {
namespace {

using ::testing::ElementsAre;

// The upper word ends in 4A, which is not a multiple of four, so an address that decoding rounds
// down or raises by one can be told from the raw word.
constexpr std::uint64_t kWords = 0x1122334A'AABBCCDD;

// Holds one window record and the helpers that fill it. The hub is empty until use() has run, so
// model(), setup() and the loaders must not be called before it.
class Decode : public ::testing::Test {
protected:
    // Replaces the whole hub, so nothing set for an earlier model carries over to the next row of
    // a table. The model has to be in place before default_setup, which reads it.
    void use(ModelId id)
    {
        hub = windowhub_create(true);
        hub->options->decoding = true;
        hub->trace->model = std::make_shared<ModelRecord>(test_model(id));
        hub->trace->setup = default_setup(model(), 8);
        display_data_of(*hub).list_columns = model().state_columns[0];
    }

    ModelRecord& model() { return *hub->trace->model; }
    SetupRecord& setup() { return *hub->trace->setup; }

    void load(std::vector<Sample> samples, std::uint32_t first = 1)
    {
        SampleBuffer buffer{.first = first, .samples = std::move(samples)};
        // Gives every sample the same number, which is enough for tests that look at the first
        // one.
        buffer.numbers.assign(buffer.samples.size(), first);
        ASSERT_EQ(make_listdata(*hub, buffer), Msg::None);
    }

    /// A state sample of a completed transfer, with some fields changed.
    void load_one(const FieldValues& changes, std::uint32_t first = 1)
    {
        FieldValues fields;
        // These two are set to 1 for a completed transfer, if the model has them; make_sample
        // would throw on a missing name. The changes are appended after them and written later, so
        // {"sync", 0} overrides the 1.
        for (const std::string_view name : {"sync", "IACK*"}) {
            if (find_field(model(), name))
                fields.emplace_back(name, 1);
        }
        fields.insert(fields.end(), changes.begin(), changes.end());
        load({make_sample(model(), kWords, fields)}, first);
    }

    // An absent column becomes "none", so that a table can expect it like any other text.
    static std::string text(const std::optional<ColumnText>& column)
    {
        return column ? column->cells.at(0) : "none";
    }
    std::string adda(IndexCode code = kCodeAdda) { return text(adda_decode(*hub, code, kAttributeDecoded)); }
    std::string special(std::string_view name, bool decode = true)
    {
        return text(special_decode(*hub, *find_field(model(), name), decode));
    }

    // Clears one bit in the last word of the truth table. Four events have 2^4 = 16 combinations,
    // which fit in word 0, so this word counts only in a setup with more events.
    void qualify_storage() { setup().seq.states[1].store.truth[15] = 0xFFFE; }

    std::unique_ptr<WindowHub> hub;
};

TEST_F(Decode, AddressAndData)
{
    using enum ModelId;
    // Dots stand for digits that the transfer does not carry. With AM 0x29 the address keeps four
    // digits, with 0x39 six and with 0x09 all eight. IACK=5 comes from address bits 3 to 1 of 4A,
    // binary 101. In the two rows with lword* the address goes up by one, 4A to 4B and DD to DE.
    // The PCI enables are active low: 0xF9 has bits 1 and 2 clear, so bytes 33 and 22 of the data
    // remain.
    const std::tuple<ModelId, FieldValues, std::string_view> cases[]{
        {Vme, {{"AM", 0x29}, {"sync", 0}}, "1122334A  AABBCCDD"},
        {Vme, {{"AM", 0x09}, {"Size", 0}}, "11223348  AABBCCDD"},
        {Vme, {{"AM", 0x29}, {"Size", 8}}, "....334A  ..BBCC.."},
        {QVme, {{"AM", 0x39}, {"Size", 9}}, "..22334A  ....CCDD"},
        {Vme, {{"AM", 0x09}, {"Size", 2}}, "11223348  AABBCC.."},
        {Vme, {{"AM", 0x09}, {"Size", 3}}, "11223348  ....CC.."},
        {Vme, {{"AM", 0x09}, {"Size", 4}}, "11223348  ..BBCCDD"},
        {Vme, {{"AM", 0x09}, {"Size", 5}}, "11223348  ......DD"},
        {Vme, {{"AM", 0x09}, {"Size", 6}}, "11223348  ........"},
        {Vme, {{"IACK*", 0}}, "IACK=5    AABBCCDD"},
        {Vme, {{"AM", 0x38}}, "..22334A  ........"},
        {Vme, {{"AM", 0x08}, {"rmw", 1}, {"lword*", 1}}, ". 1122334BAABBCCDD"},
        {Vme, {{"AM", 0x00}, {"lword*", 1}}, "AABBCCDE1122334A ."},
        {Vme, {{"AM", 0x01}, {"rmw", 1}}, "........  AABBCCDD"},
        {Vme, {{"AM", 0x03}, {"rmw", 1}}, "........  AABBCCDD"},
        {Vsb, {{"form", 3}}, "AABB...."},
        {QVsb, {{"form", 3}, {"DS*", 1}}, "AABBCCDD"},
        {VsbP2, {{"form", 3}}, "AABBCCDD"},
        {Scsi, {}, "CCDD"},
        {SwqnVme, {}, "1122334AAABBCCDD"},
        {Pci, {{"BE#", 0xF9}}, "AABBCCDD  ..2233.."},
        {Pci, {{"IRDY#", 1}}, "AABBCCDD  ........"},
        {Pci, {{"Size", 9}}, "AABBCCDD  ........"},
        {Pci, {{"Size", 10}}, "........  1122334A"},
        {Pci, {{"Size", 12}, {"BE#", 0x81}}, "  ..22334AAABBCC.."},
        {Pci752, {{"Size", 14}, {"BE#", 0x81}}, "  ..BBCCDD112233.."},
        {Pci, {{"Size", 13}, {"Command2", 6}}, "1122334AAABBCCDD  "},
        {Pci, {{"Size", 13}, {"Command2", 13}}, "........AABBCCDD  "},
        {Pci, {{"Size", 11}}, "........  ........"},
    };
    for (const auto& [id, fields, expected] : cases) {
        use(id);
        load_one(fields);
        EXPECT_EQ(adda(), expected);
    }
}

TEST_F(Decode, AddressColumnsThatAreSwitchedOffOrHaveNoLayout)
{
    use(ModelId::Pci);
    load_one({{"Size", 10}, {"BE#", 0xFF}});
    // The helper still asks for decoded text, but this option wins: both words appear in full,
    // though Size 10 would otherwise blank the first one.
    hub->options->decoding = false;
    EXPECT_EQ(adda(), "AABBCCDD  1122334A");
    EXPECT_EQ(adda(kCodeAddress), "none");
    // Without a TRDY# column there is no text at all, even with decoding off.
    std::erase_if(hub->data->columns, [](const ListColumn& column) { return column.name == "TRDY#"; });
    EXPECT_EQ(adda(), "none");

    use(ModelId::WqnVme);
    load_one({{"LWORD*", 1}});
    EXPECT_EQ(adda(kCodeAddress), "1122334A");
    // One byte position less leaves the address without a usable layout, and the result is no
    // column instead of a shortened address.
    model().address.positions.pop_back();
    load_one({});
    EXPECT_EQ(adda(kCodeAddress), "none");
}

TEST_F(Decode, SpecialSignals)
{
    using enum ModelId;
    // One loaded sample is read twice, with decoding and without. The padding blanks in both texts
    // are part of what is expected.
    struct Case {
        ModelId model;
        std::string_view field;
        FieldValues fields;
        std::string_view decoded;
        std::string_view plain;
    };
    // Active-low lines show the names of their zero bits: 0xA is 1010, so bits 2 and 0 give
    // ".2.0". Wait holds one more than the count: 4 means 3 clocks, at 30 ns each 90 ns, and 127
    // means more than 126, or 3.78 us. With Start# high the time comes from the tag, and 12 clocks
    // give 360 ns. BE# shows four digits when decoded, but all eight for Size 12.
    const Case cases[]{
        {Vme, "BR3:0*", {{"BR3:0*", 0xA}}, ".2.0", "1010"},
        {Vme, "IRQ7:1*", {{"IRQ7:1*", 0x3E}}, "7.....1", "0111110"},
        {Vme, "BR3:0*", {{"BR3:0*", 0xA}, {"sync", 0}}, "1010", "1010"},
        {Vme, "AM", {}, "none", "none"},
        {SwqnVme, "BR3:0*", {}, "none", "none"},
        {Pci, "INTx#", {{"INTx#", 0xE}}, "---A", "1110"},
        {Pci, "GNTx#", {{"GNTx#", 0x7}}, "d---", "0111"},
        {Pci, "Wait", {{"Wait", 4}}, "   90ns", "   3"},
        {Pci, "Wait", {{"Wait", 127}}, ">3.78us", ">126"},
        {Pci752, "Wait", {{"Wait", 63}, {"IRDY#", 1}}, "  930ns", "> 62"},
        {Pci, "Wait", {{"Wait", 1}}, "   ....", "   ."},
        {Pci, "Wait", {{"Wait", 4}, {"Size", 9}}, "   ....", "   ."},
        {Pci, "Wait", {{"Start#", 1}, {"tag", 12}}, "  360ns", "  12"},
        {Pci, "Wait", {{"Start#", 1}, {"tag", 0xE00}}, ">3.78us", ">126"},
        {Pci752, "Wait", {{"Start#", 1}, {"tag", 12}}, "   ....", "   ."},
        {Pci, "BE#", {{"BE#", 0xFC}}, "    1100", "11111100"},
        {Pci, "BE#", {{"BE#", 0xFC}, {"Size", 12}}, "11111100", "11111100"},
        {Pci, "BE#", {{"sync", 0}}, "    ....", "00000000"},
        {Pci, "Command", {{"Command", 13}}, "DualAdr", "1101   "},
        {Pci, "Command", {{"Command", 13}, {"Command2", 6}, {"Size", 13}}, "MemRd  ", "1101   "},
        {Pci, "Command", {{"Size", 8}}, "....   ", "0000   "},
        {Pci, "Status", {{"Status", 1}}, "Retry  ", "001    "},
        {Pci, "Status", {{"Status", 2}, {"Size", 9}}, "..     ", "010    "},
        {Pci, "C/BE#", {{"C/BE#", 7}, {"Wait", 3}}, "MemWri ", "none"},
        {Pci, "C/BE#", {{"C/BE#", 7}, {"Wait", 3}, {"Start#", 1}}, "0111   ", "none"},
        {Pci, "State", {{"sync", 0}, {"Wait", 3}, {"State", 1}}, "Addr   ", "none"},
        {Pci, "State", {{"sync", 0}, {"Wait", 3}, {"State", 1}, {"C/BE#", 13}}, "LoAddr ", "none"},
        {Pci, "State", {{"sync", 0}, {"Wait", 1}}, "HiAddr ", "none"},
        {Pci, "State", {{"Wait", 3}}, "....   ", "none"},
    };
    for (const Case& c : cases) {
        use(c.model);
        load_one(c.fields);
        EXPECT_EQ(special(c.field), c.decoded) << c.field;
        EXPECT_EQ(special(c.field, false), c.plain) << c.field;
    }
}

TEST_F(Decode, WaitFollowsTheWindowsOwnClock)
{
    use(ModelId::Pci);
    load_one({{"Start#", 1}, {"tag", 3}});
    // A different time base is set on purpose. The expected 90.9 ns is 3 clocks of the setup's own
    // 30.3 ns; 50 ns would give 150.
    set_time_tag_base(50000, true, 0);
    setup().clock_period = 30300;
    EXPECT_EQ(special("Wait"), " 90.9ns");
    setup().clock_period = 0;
    EXPECT_EQ(special("Wait"), "   ....");

    setup().clock_period = 30000;
    load_one({{"Wait", 4}}, 0);
    EXPECT_EQ(special("Wait"), "   ....") << "the first sample of a trace";

    load_one({{"Wait", 4}});
    // In an old trace the field is the count itself, so 4 gives 4 * 30 = 120 ns instead of 90, and
    // the plain text is the bits.
    setup().options |= kOptionOldTrace;
    EXPECT_EQ(special("Wait"), "  120ns");
    EXPECT_EQ(special("Wait", false), "0000100");
    qualify_storage();
    EXPECT_EQ(special("Wait"), "   ....");
}

TEST_F(Decode, TimesAreMarkedWhenTheyCannotBeTrusted)
{
    use(ModelId::Vme);
    Sample longest = make_sample(model(), 0, {{"sync", 1}});
    // A tag this large is flagged as beyond the range.
    longest[model().reltime[0]] = 0xFF;
    longest[model().reltime[1]] = 0xF0;
    load({longest});
    EXPECT_TRUE(hub->data->relative_times[0].flags & kTimeBeyondRange);
    hub->trace->mantissa = true;
    qualify_storage();
    load({longest});
    EXPECT_EQ(hub->data->relative_times[0].flags, 0) << "state samples carry their own time";

    // With qualified storage, timing samples lose both their relative and their absolute times,
    // while the state samples above kept theirs.
    setup().seq.states[1].flags |= kStateTiming;
    load({longest});
    EXPECT_EQ(hub->data->relative_times[0].flags, kTimeInvalid);
    EXPECT_EQ(hub->data->absolute_times[0].flags, kTimeInvalid);
    setup().max_events = 4;
    EXPECT_FALSE(isStoreQ(setup())) << "four events use only the first word";
}

TEST_F(Decode, WaveformsGetRunsAndBusRows)
{
    use(ModelId::Dummy);
    // A signal without a name is left out, which is why seven remain.
    model().wave_groups[0].names[2].clear();
    model().wave_groups[0].active_low = 0x02;
    // Bit 0 reads 0, 0, 1, 0, 0 and gives runs of 2, 1 and 2 that start low; bit 1 stays high for
    // one run of 5. Being active low sets a flag on the signal but does not turn its levels round.
    ASSERT_EQ(make_wavedata(*hub, {.samples = {{2}, {2}, {3}, {2}, {2}}}), Msg::None);

    const std::vector<WaveSignal>& signals = hub->data->wave_signals;
    ASSERT_EQ(signals.size(), 7U);
    EXPECT_THAT(signals[0].runs, ElementsAre(2, 1, 2));
    EXPECT_TRUE(signals[0].starts_low);
    EXPECT_THAT(signals[1].runs, ElementsAre(5));
    EXPECT_FALSE(signals[1].starts_low);
    EXPECT_EQ(signals[1].flags, kFieldActiveLow);
    EXPECT_THAT(hub->data->bus_rows.at(0).values, ElementsAre(2, 2, 3, 2, 2));
}

} // namespace
} // namespace tracova
