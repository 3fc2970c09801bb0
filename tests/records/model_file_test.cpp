/*
 * Checks the parser of model files, the shipped models, and the choice of signals by fitted
 * hardware. One small model text is parsed whole, then damaged or cut short to see it refused. The
 * shipped models are read by file name and held to the limits, list shapes and fixed positions
 * that other code depends on. The hardware tests write to the shared tracer_config before they
 * load a model or ask about a signal, so the order of those steps matters.
 */
#include "records/hw_dependent.h"
#include "records/model_catalogue.h"
#include "records/model_file.h"
#include "records/sample_time.h"
#include "records/tracer_config.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Counts stand in brackets before their items. RefusesDamage searches this text for exact pieces,
// and std::string::replace throws if one is not found, so edit both together.
const std::string kSmallModel =
    "Tracova_MODEL_V 1.3\r\nmodelname : T modelflag : 1 seqevents : 4\r\n"
    "samplingfrequences : (6) 10000000 1000000 1000 12500 3333333 33333333\r\n"
    "setupindex (2) : 240 511 statelistindex (0) : timinglistindex(0): waveindex (0) :\r\n"
    "maxwaveindex : 0 samplewidth : 2 qtybyte : 3\r\n"
    "address bytes (1) : 2 A|B null data bytes (0) : null null adda bytes (1) : 2 x y\r\n"
    "reltime bytes (0) : abstime bytes (0) :\r\n"
    "wave bytes (1) : 1 a|b null null null null null null null 8F\r\n"
    "fielddefinitions (1) : null l|m 1 1000a (2) 23 0 1 (1) one 1 3";

TEST(ModelFile, ReadsEveryItem)
{
    const Result<ModelRecord> model = parse_model(kSmallModel + "\r\n\x1a");
    ASSERT_TRUE(model);
    std::vector<std::pair<std::string, std::int64_t>> rates;
    for (const SamplingRate& rate : model->rates)
        rates.emplace_back(rate.name, time_to_picoseconds(rate.period));
    // State, with period 0, is put ahead of the six rates in the text. The others hold the period:
    // 12500 Hz is 80 us, or 80,000,000 ps, and 3333333 Hz comes out at 300,000 ps.
    EXPECT_EQ(rates, (decltype(rates){{"State", 0},
                                      {"10.00 MHz", 100'000},
                                      {"1000.0 KHz", 1'000'000},
                                      {"1000 Hz", 1'000'000'000},
                                      {"12.5 KHz", 80'000'000},
                                      {"3.33 MHz", 300'000},
                                      {"33 MHz", 30'000}}));
    // List codes keep their low byte: 511 is 0x1FF and becomes 255.
    EXPECT_EQ(model->setup_columns[0], (IndexList{{240}, {255}}));
    EXPECT_TRUE(model->state_columns[0].empty());
    // A bar stands for a space here and null for an empty label, while wave names keep the bar and
    // a field may really be named null.
    EXPECT_EQ(model->address.name, "A B");
    EXPECT_EQ(model->address.label, "");
    EXPECT_EQ(model->wave_groups.at(0).names[0], "a|b");
    EXPECT_EQ(model->wave_groups[0].active_low, 0x8F);

    const FieldDef& field = model->fields.at(0);
    EXPECT_EQ(field.name + field.label, "nulll m");
    EXPECT_EQ(field.flags, 0x1000AU);
    EXPECT_THAT(field.bits, ElementsAre(23, 0));
    // Only the bits in the mask count: 5 & 3 is 1, the value of one.
    EXPECT_EQ(find_value_name(field.values, 5)->name, "one");
}

TEST(ModelFile, RefusesDamage)
{
    // Each pair replaces the first match in a fresh copy of the text. Some bounds come from the
    // model itself: with qtybyte 3 the byte positions run from 0 to 2 and the bits from 0 to 23,
    // so 3 and 24 are refused. The period of 232 Hz is about 4,310,344,828 ps, which no longer
    // fits in 32 bits.
    const std::pair<std::string, std::string> changes[]{
        {"_V", "_W"},
        {"(6) 10000000", "(15) 1 2 3 4 5 6 7 8 9 10000000"},
        {" 1000 ", " 232 "},
        {"qtybyte : 3", "qtybyte : 25"},
        {"samplewidth : 2", "samplewidth : 17"},
        {"seqevents : 4", "seqevents : 9"},
        {"adda bytes (1) : 2", "adda bytes (9) : 2 2 2 2 2 2 2 2 2"},
        {": 2 A", ": 3 A"},
        {": 1 a|b", ": -1 a|b"},
        {"23 0", "24 0"},
        {"(2) 23", "(33) 23"},
        {"reltime bytes (0) :", "reltime bytes (2) : 0 1"},
        {"fielddefinitions (1)", "fielddefinitions (30000)"},
    };
    for (const auto& [from, to] : changes) {
        std::string text = kSmallModel;
        EXPECT_EQ(parse_model(text.replace(text.find(from), from.size(), to)).error(), Msg::NotModelFile)
            << to;
    }
    // Starting at the end of the header line keeps the version valid, so each cut tests the items;
    // the longest text lacks just the final mask.
    for (std::size_t size = kSmallModel.find('\r'); size < kSmallModel.size(); ++size)
        EXPECT_EQ(parse_model(kSmallModel.substr(0, size)).error(), Msg::NotModelFile) << size;
    EXPECT_EQ(parse_model("Tracova_MODEL_V 1.2").error(), Msg::ModelFileVersion);
    EXPECT_EQ(read_model_file("missing").error(), Msg::CannotOpenFile);
    EXPECT_TRUE(read_model_file("PCI620a"));
}

// Gives the rows in the order in which wave_rows numbers them: the named signals of the groups
// first, then the fields of nonzero kind. Empty names take no number. The kind of every field is
// checked on the way.
std::vector<std::string> wave_row_names(const ModelRecord& model)
{
    std::vector<std::string> names;
    for (const WaveGroup& group : model.wave_groups)
        std::ranges::copy_if(group.names, std::back_inserter(names),
                             [](auto& name) { return !name.empty(); });
    for (const FieldDef& field : model.fields) {
        EXPECT_EQ(field.kind, field.flags & kFieldWaveRow ? 1 : 0) << field.name;
        if (field.kind != 0)
            names.push_back(field.name);
    }
    return names;
}

// Drops the ordinary field codes and keeps the markers. A field code that the model has no field
// for is kept too, so it upsets the expected sequence and fails the caller's check.
std::vector<IndexCode> markers_of(const IndexList& list, std::size_t field_count)
{
    std::vector<IndexCode> markers;
    for (const IndexNode& node : list) {
        if (node.code == kCodeSample || node.code >= kCodePaneEnd ||
            (is_field_code(node.code) && node.code >= field_count))
            markers.push_back(node.code);
    }
    return markers;
}

TEST(ShippedModels, HaveTheShapeThatTheWindowsRelyOn)
{
    for (const ModelInfo& info : get_all_models_info()) {
        SCOPED_TRACE(info.file_name);
        const Result<ModelRecord> model = read_model_file(info.file_name);
        ASSERT_TRUE(model);
        const std::size_t rows = wave_row_names(*model).size();
        // maxwaveindex is the highest row index, not the count.
        EXPECT_EQ(model->maxwaveindex + 1U, rows);
        for (std::size_t set = 0; set < (model->modelflag & kModelTwoListSets ? 2 : 1); ++set) {
            for (const auto* lists : {&model->setup_columns, &model->state_columns, &model->timing_columns})
                EXPECT_THAT(markers_of((*lists)[set], model->fields.size()),
                            ElementsAre(240, 253, 254, 253, 255));
            EXPECT_THAT(markers_of(model->wave_rows[set], rows), ElementsAre(254, 253, 255));
        }
        EXPECT_LT(find_field_bit(*model, "search").value(), model->samplewidth * 8);
        EXPECT_NE(find_field_index(*model, "sync"), 0U);
        EXPECT_TRUE(model->fields[0].flags & kFieldNegatable);
        EXPECT_LE(model->qtybyte - model->abstime.size(), kMaxSampleWidth);
        // A model may lack sync, and then it must have no reltime bytes either.
        EXPECT_EQ(model->reltime.empty(), !find_field(*model, "sync"));
    }
}

// The windows, editors and decoders size their texts and tables by these limits, and trust the lists.
TEST(ShippedModels, StayWithinTheLimitsThatTheProgramAssumes)
{
    constexpr std::size_t kLongestName = 14;
    constexpr std::size_t kLongestValueName = 39;
    constexpr std::size_t kMostValueNameBits = 16;
    constexpr std::size_t kMostChosenRates = 8;
    for (const ModelInfo& info : get_all_models_info()) {
        SCOPED_TRACE(info.file_name);
        const ModelRecord model = *read_model_file(info.file_name);
        // The abstime bytes come last. With qtybyte 3 and one abstime byte, lanes is 2 and that
        // byte must sit at position 2.
        const int lanes = model.qtybyte - static_cast<int>(model.abstime.size());
        EXPECT_THAT(model.seqevents, testing::AnyOf(4, 8));
        // One more than the limit, since the parser adds State to the rates of the file.
        EXPECT_LE(model.rates.size(), kMostChosenRates + 1);
        for (std::size_t i = 0; i < model.abstime.size(); ++i)
            EXPECT_EQ(model.abstime[i], lanes + static_cast<int>(i));
        for (const ByteMap* map : {&model.address, &model.data})
            for (const int byte : map->positions)
                EXPECT_THAT(model.adda.positions, Contains(byte));
        for (const FieldDef& field : model.fields) {
            SCOPED_TRACE(field.name);
            EXPECT_LE(field.name.size(), kLongestName);
            EXPECT_TRUE(!(field.flags & kFieldValueNames) || field.bits.size() <= kMostValueNameBits);
            // A field used in the setup must lie in the first samplewidth bytes; others may use
            // every byte before the abstime bytes.
            for (const int bit : field.bits)
                EXPECT_LT(bit, (field.flags & kFieldInSetup ? model.samplewidth : lanes) * 8);
            // Two bits give the mask 3. The shift is defined only for fewer than 64 bits.
            const std::uint64_t all_bits = (std::uint64_t{1} << field.bits.size()) - 1;
            for (const ValueName& value : field.values) {
                EXPECT_LE(value.name.size(), kLongestValueName);
                // A value with a bit outside its mask could never match: 5 under mask 3 would
                // leave 4 over.
                EXPECT_EQ(value.value & ~value.mask, 0) << value.name;
                EXPECT_EQ(value.mask & ~all_bits, 0U) << value.name;
            }
        }
        for (std::size_t set = 0; set < (model.modelflag & kModelTwoListSets ? 2 : 1); ++set) {
            const std::pair<const IndexList*, std::uint32_t> lists[] = {
                {&model.setup_columns[set], kFieldInSetup},
                {&model.state_columns[set], kFieldInList},
                {&model.timing_columns[set], kFieldInList}};
            for (const auto& [list, flag] : lists) {
                for (const IndexNode& node : *list)
                    EXPECT_TRUE(!is_field_code(node.code) || model.fields.at(node.code).flags & flag)
                        << int{node.code};
            }
            // Codes in wave_rows are row numbers, not field indexes, hence the other bound.
            for (const IndexNode& node : model.wave_rows[set])
                EXPECT_TRUE(!is_field_code(node.code) || node.code <= model.maxwaveindex) << int{node.code};
        }
    }
}

TEST(ShippedModels, KeepThePlacesThatTheCodeKnowsByNumber)
{
    for (const char* file : {"vme", "qvme"}) {
        const ModelRecord model = *read_model_file(file);
        EXPECT_EQ(find_field_bit(model, "mux64*"), 102);
        EXPECT_EQ(find_field_bit(model, "rmw"), 100);
        EXPECT_EQ(find_field_bit(model, "lword*"), 114);
    }
    for (const char* file : {"pci", "pci752"}) {
        const ModelRecord model = *read_model_file(file);
        // The order of the bits is part of the check, not just the set.
        EXPECT_THAT(find_field(model, "Size")->bits, ElementsAre(106, 104, 65, 111));
        for (const auto& [index, name] :
             {std::pair(8, "Wait"), {10, "Ext30"}, {11, "GNTx#"}, {47, "State"}, {51, "GNT#"}})
            EXPECT_EQ(model.fields[index].name, name);
    }
    EXPECT_EQ(find_field_bit(*read_model_file("pci752"), "tagnval"), kTagValidBit);
    for (const char* file : {"wqnpci", "pci620A", "pci620B"}) {
        const ModelRecord model = *read_model_file(file);
        for (const int index : {2, 32, 40, 41})
            EXPECT_THAT(model.fields[index].bits, Contains(*find_field_bit(model, "search")));
    }
}

// The tests here change the one shared tracer_config. The destructor puts it back to its defaults,
// also after a failed assertion, so that the next test does not inherit the boards.
class Hardware : public ::testing::Test {
protected:
    ~Hardware() override { tracer_config() = {}; }

    static std::vector<std::string> names_in(const IndexList& list, const std::vector<std::string>& names)
    {
        std::vector<std::string> found;
        for (const IndexNode& node : list) {
            if (is_field_code(node.code))
                found.push_back(names.at(node.code));
        }
        return found;
    }
};

TEST_F(Hardware, TriggerInputsFollowTheFittedBoards)
{
    tracer_config() = {.main_product = MainProduct::None, .option_flags = piggy::kVmeTracer | piggy::kQmexB};
    // load_model must come after the configuration, because the lists it returns depend on the
    // fitted boards.
    const ModelRecord model = *load_model("vme");
    const auto rows = names_in(model.wave_rows[0], wave_row_names(model));
    EXPECT_THAT(rows, Contains("QMVtrg*"));
    EXPECT_THAT(rows, Not(Contains("WQNtrg*")));
    const auto has_column = [&](std::string_view name) {
        // The index is dereferenced, so the model must know the signal even when no column shows
        // it.
        return std::ranges::count(model.setup_columns[0], *find_field_index(model, name), &IndexNode::code) ==
               1;
    };
    EXPECT_TRUE(has_column("QMVtrg*"));
    EXPECT_FALSE(has_column("Vqzm*"));
}

TEST_F(Hardware, DecidesWhichPciSignalsAreOffered)
{
    struct Case {
        TracerConfig config;
        std::string_view name;
        IndexList columns;
        SamplingModeFlags mode;
        SignalUse use;
        bool offered;
    };
    const TracerConfig early{.main_product = MainProduct::Krn, .eco_level = 3};
    const TracerConfig mended{.main_product = MainProduct::Krn, .eco_level = 4};
    using enum SignalUse;
    // The codes 10, 11 and 51 are Ext30, GNTx# and GNT# in the pci models. With 11 ahead of 10,
    // GNTa# can be displayed and Ext0 cannot. State as a pattern in mode 1 is offered at eco_level
    // 4 with this product, and level 3 is not enough.
    for (const Case& c : {
             Case{{}, "Ext0", {{11}, {10}}, 0, Display, false},
             Case{{}, "Ext0", {{51}}, 0x81, Display, true},
             Case{{}, "GNTa#", {{11}, {10}}, 0, Display, true},
             Case{{}, "GNTa#", {{10}, {11}}, 0, Pattern, false},
             Case{{}, "GNTx#", {}, 0, Pattern, true},
             Case{{}, "GNTx#", {}, 0, Display, false},
             Case{{}, "State", {}, 0, Pattern, false},
             Case{early, "State", {}, 1, Pattern, false},
             Case{mended, "State", {}, 1, Pattern, true},
             Case{early, "Burst", {}, 0, Display, true},
             Case{{.tracer_id = 22}, "REQ64#", {}, 0, Display, false},
             Case{{}, "Start#", {}, 1, Display, false},
             Case{{}, "FRAME#", {}, 0, Pattern, true},
         }) {
        // check_hw_dependent is not handed the configuration but reads the shared one, so this has
        // to come first.
        tracer_config() = c.config;
        EXPECT_EQ(check_hw_dependent(c.name, c.columns, c.mode, c.use), c.offered) << c.name;
    }
}

} // namespace
} // namespace tracova
