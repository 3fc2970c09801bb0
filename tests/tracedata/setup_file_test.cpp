/*
 * Checks reading and writing of setup files against bytes put together by hand. SetupBytes builds
 * a valid file whose critical pieces can be replaced one at a time, so a test can ask for an older
 * version or for a single damaged value. The tests load such files into a hub, compare the
 * resulting record, and save it again to compare the bytes. Failed loads must leave the record as
 * it was, and failed saves must leave the file as it was.
 */
#include "tracedata/files/setup_file.h"
#include "tracedata/fixture.h"

namespace tracova {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

/// A setup of the SCSI model, whose planes have four bytes.
struct SetupBytes {
    // The defaults describe a valid file of version 1.5. The s suffix matters wherever a piece
    // contains a zero byte, because a plain literal would end there.
    std::string version = "1.5";
    std::string model = "\x03\0"s;
    std::string clock_word = "\x20\x4E\x01\0"s;
    std::string event_limit = "\x08";
    // Events are numbered from 1 in the file: 2 reads back as the id of events[1], and so does
    // first_counted. With two events in the file, 3 is out of range.
    std::string first_slot = "\x02";
    std::string last_branch = "\x01";
    // The first two bytes, low byte first, are one less than the number of bytes after them: 0 for
    // the single 0x0F here, 512 for the 513 bytes in the damage test.
    std::string pool = "\x00\x00\x0F"s;
    // Index of the last state, so 2 goes with the three state() calls in text().
    std::string last_state = "\x02";
    std::string first_counted = "\x02";

    std::string text() const
    {
        const std::string mode = "\x01\0"s;
        const std::string last_line = "\x03\0"s;
        const std::string always = std::string(32, '\xFF');
        const auto state = [&](const std::string& kind_and_branches) {
            return "\xA0\xFF" + always + "\xFF\xFF\x10" + kind_and_branches;
        };
        // Seventeen bytes, which follow first_counted. The 0x20 among them reads back as a
        // sample_k of 32.
        const std::string stat = "\0\0\0\0\0\0\0"s + "\x03\x08\0\0\0\x01\0\x20\0\x05"s;

        std::string bytes = "Tracova SETUP V" + version + '\0' + model + "My setup\0"s;
        bytes += "\x01\0\0\0\x02\0\0\0\0\0"s + "\xF0\xFD\xFE\x01\xFD\xFF";
        // Each plane of the second event is filled with its own letter, so a mix-up shows: the
        // range must read back as four times r.
        bytes += "AnyThing\0"s + std::string(18, '\0') + "Go\0\x04\0"s + "vvvvccccrrrrnnnn" + "!!end!!\0"s;
        // Low byte first: 0x2C, 0x01 is 0x012C, the duration filter of 300.
        bytes += "\x2C\x01\x01\0"s;
        // Version 1.3 lacks these ten bytes, and the reader then uses kDefaultOptions.
        if (version != "1.3")
            bytes += "\x00\x10\0\0\x01\0"s + clock_word;
        // The older versions store the same three pieces in reverse order.
        bytes += version == "1.5" ? event_limit + mode + last_line : last_line + mode + event_limit;
        bytes += first_slot + std::string(7, '\0') + "\x02\x01\x00"s;
        bytes += last_branch + "\x01" + always + "\0\0\x22"s + "\xFF" + always + "\xFF\xFF\x11";
        bytes += pool + std::string(31, '\0') + "\xFF" + last_state;
        bytes += state("\x0A\xFF\xFF") + state("\x07\0\1"s) + state("\x08\xFF\xFF");
        return bytes + first_counted + stat + '\0' + stat.substr(0, 7) + "\0\0\0\0\0\0\x01\x40\0\x02"s;
    }
};

using SetupFile = FileTest;

TEST_F(SetupFile, ReadsEveryVersionAndWritesTheCurrentOne)
{
    for (const std::string version : {"1.3", "1.4", "1.5"}) {
        ASSERT_EQ(load_setup_data(open("a.stp", SetupBytes{version}.text()), kRunSetupSlot), Msg::None)
            << version;
        const SetupRecord& setup = *hub->trace->setup;
        EXPECT_EQ(hub->kind, WindowKind::Setup);
        EXPECT_EQ(hub->trace->model->id, ModelId::Scsi);
        EXPECT_EQ(setup.name, "My setup");
        EXPECT_THAT(codes_of(setup.columns), ElementsAre(240, 253, 254, 1, 253, 255));
        EXPECT_EQ(setup.events.at(1).range, (Plane{'r', 'r', 'r', 'r'}));
        EXPECT_EQ(setup.duration_filter, 300);
        EXPECT_EQ(setup.options, version == "1.3" ? kDefaultOptions : kOptionBus64);
        EXPECT_EQ(setup.seq.mode, SeqMode::Program);
        EXPECT_EQ(setup.seq.last_line, 3);
        EXPECT_EQ(setup.seq.slots[0], setup.events[1].id);
        EXPECT_EQ(setup.stat.counted[0], setup.events[1].id);
        EXPECT_EQ(setup.stat.sample_k, 32);
        // A file of version 1.4 must come out as the 1.5 bytes. Version 1.3 is left out because
        // its default options differ from the ones in those bytes.
        if (version != "1.3") {
            ASSERT_EQ(save_setup_data(*hub), Msg::None);
            EXPECT_EQ(contents("a.stp"), SetupBytes().text());
        }
    }
}

TEST_F(SetupFile, UnderstandsOldClockWords)
{
    // The low byte 0x19 is 25 and reads as 25'000, but 2 and 4 do not follow that rule: they give
    // 40'000 and 0.
    for (const auto& [low, period] : {std::pair('\2', 40'000), {'\4', 0}, {'\x19', 25'000}}) {
        EXPECT_EQ(load_setup_data(
                      open("a.stp", SetupBytes{.version = "1.4", .clock_word = low + "\0\1\0"s}.text()), 0),
                  Msg::None);
        EXPECT_EQ(hub->trace->setup.value().clock_period, period);
    }
}

TEST_F(SetupFile, KeepsBothProgramsOfAPciSetup)
{
    const auto model = connect_model(ModelId::Pci752);
    SetupRecord setup = default_setup(*model, 8);
    // Files may hold longer names than the editors allow.
    setup.name = std::string(300, 's');
    setup.events_other[3].name = std::string(40, 'e');
    setup.events_other[3].care[14] = 0x40;
    setup.seq_other.slots[0] = setup.events_other[3].id;
    setup.seq_other.last_line = 3;
    // The edits above went into the other program. Swapping makes it the current one, so both
    // halves of the record differ from the defaults in the file.
    swap_programs(setup);

    // The setup compared at the end still has its default columns, so the empty lists written here
    // must come back as those defaults.
    SetupRecord without_columns = setup;
    without_columns.columns.clear();
    without_columns.columns_other.clear();
    ASSERT_EQ(write_setup_file(scratch.path("p.stp"), without_columns, *model), Msg::None);
    EXPECT_EQ(read_setup_file(scratch.path("p.stp"))->setup, setup);
}

TEST_F(SetupFile, DamageIsReportedAndChangesNothing)
{
    // Each entry changes one piece of a valid file. Values such as 0xC8 are negative when taken as
    // a signed char, so a check of the upper limit alone would let them pass.
    std::vector<std::pair<std::string, Msg>> cases{
        {SetupBytes{.version = "1.6"}.text(), Msg::SetupFileVersion},
        {SetupBytes{.model = "\x03\x01"}.text(), Msg::BadModel},
        {SetupBytes{.event_limit = "\x09"}.text(), Msg::NotSetupFile},
        {SetupBytes{.first_slot = "\x03"}.text(), Msg::NotSetupFile},
        {SetupBytes{.last_branch = "\x40"}.text(), Msg::NotSetupFile},
        {SetupBytes{.last_branch = "\xC8"}.text(), Msg::NotSetupFile},
        {SetupBytes{.pool = "\x00\x02"s + std::string(513, '\x0F')}.text(), Msg::NotSetupFile},
        {SetupBytes{.last_state = "\x11"}.text(), Msg::NotSetupFile},
        {SetupBytes{.last_state = "\xC8"}.text(), Msg::NotSetupFile},
        {SetupBytes{.first_counted = "\x03"}.text(), Msg::NotSetupFile},
    };
    const auto pci = connect_model(ModelId::Pci);
    std::string bad_selector(text_of(*encode_setup(default_setup(*pci, 8), *pci)));
    // 0xF0 is 240, the code that starts the column list, and the byte before it is set to 2.
    bad_selector[bad_selector.find('\xF0') - 1] = 2;
    cases.emplace_back(bad_selector, Msg::NotSetupFile);

    // The second statistics block is not read for a model with one program.
    const std::string whole = SetupBytes().text();
    // Cutting anywhere before the last 18 bytes must be noticed. Those bytes are the second block:
    // its first counted event and the seventeen bytes after it.
    for (std::size_t size = 0; size < whole.size() - 18; ++size)
        cases.emplace_back(whole.substr(0, size), Msg::NotSetupFile);

    // A good load comes first, so that there is a record which the failing loads could spoil.
    ASSERT_EQ(load_setup_data(open("a.stp", whole), 0), Msg::None);
    const SetupRecord before = *hub->trace->setup;
    for (const auto& [bytes, message] : cases) {
        scratch.write("a.stp", bytes);
        ASSERT_EQ(load_setup_data(*hub, 0), message) << bytes.size();
        ASSERT_EQ(*hub->trace->setup, before);
    }
}

TEST_F(SetupFile, AFailedSaveKeepsTheOldFile)
{
    const std::string old = SetupBytes{"1.3"}.text();
    ASSERT_EQ(load_setup_data(open("a.stp", old), 0), Msg::None);
    hub->trace->setup->modified = true;
    for (std::size_t room = 0; room < old.size(); room += 7) {
        // The comma keeps the temporary FullDisk alive until the save has returned. The file to be
        // written is ten bytes longer than the old one, so it does not fit into any of these
        // rooms.
        const Msg result = (FullDisk(room), save_setup_data(*hub));
        ASSERT_EQ(result, Msg::WriteFailed);
    }
    // No event carries the id 99. It stays in place for the next save, which reports the missing
    // folder instead.
    hub->trace->setup->stat.counted[1] = 99;
    EXPECT_EQ(save_setup_data(*hub), Msg::BadArgument);
    hub->trace->name = scratch.path("missing/a.stp");
    EXPECT_EQ(save_setup_data(*hub), Msg::CannotOpenFile);

    EXPECT_TRUE(hub->trace->setup->modified);
    EXPECT_EQ(contents("a.stp"), old);
    EXPECT_THAT(file_names(), ElementsAre("a.stp"));
}

} // namespace
} // namespace tracova
