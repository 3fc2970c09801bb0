/*
 * Builds trace files of the older format byte by byte and opens them through load_trace_data,
 * which converts them on the way. The tests check the resulting times and columns, the backup that
 * keeps the original bytes, and that a failed conversion changes no file. OldFile supplies a valid
 * file by default, and each test alters the members it cares about.
 */
#include "records/bytes.h"
#include "shell/frame/status_bar.h"
#include "tracedata/files/old_trace.h"
#include "tracedata/fixture.h"

namespace tracova {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// By default four SCSI samples: one with a tag of 100 ticks, then three of 10 ticks.
struct OldFile {
    bool is_long = false;
    std::string name = "S&CSI";
    std::uint32_t flags = 1 << 17;
    std::uint8_t rate = 0;
    std::uint8_t sample_size = 6;
    std::optional<std::uint32_t> trigger = 2;
    std::int32_t last = 1;
    std::uint8_t block = 201;
    // In this block each entry is a two-byte count and a sample of six bytes, so A comes once and
    // B three times; the entry with count 0 adds nothing. The s suffix keeps the zero bytes inside
    // the literals.
    std::string samples = "\0\1"s + "A\0\0\x40\x64\0"s + "\0\0ignore"s + "\0\3"s + "B\0\0\x40\x0A\0"s;

    std::string text() const
    {
        ByteWriter header;
        header.text((name + std::string(10, '\0')).substr(0, 10));
        header.be(flags);
        if (is_long)
            header.u8(1);
        header.append(Bytes{rate, 1, sample_size, 0, 0, 0, 0});
        header.be(trigger.value_or(1));
        // The first sample number is fixed at -2, so a last number of 1 means four samples, and -3
        // would end before the start.
        header.be<std::int32_t>(-2);
        header.be(last);
        // Tells whether the trigger counts. Without one the field above still holds 1, which a
        // reader must then disregard.
        header.be<std::uint16_t>(trigger.has_value());
        // The 25 sits at offset 70. A short header is cut to 63 bytes below and loses it, so only
        // a long one carries the clock.
        header.bytes.resize(70);
        header.be<std::uint16_t>(25);
        header.bytes.resize(is_long ? 320 : 63);
        return "\nORMEKA TRACE file\r\n\x1A"s + static_cast<char>(is_long) + "????" +
               std::string(text_of(header.bytes)) + static_cast<char>(block) + "????" + samples;
    }
};

class OldTrace : public FileTest {
protected:
    std::vector<std::int64_t> nanoseconds() const
    {
        std::vector<std::int64_t> times;
        for (const TimeValue& time : hub->data->absolute_times)
            times.push_back(time_to_picoseconds(time) / 1000);
        return times;
    }
};

TEST_F(OldTrace, IsConvertedOnOpening)
{
    // The message about the renamed file is read back from the status bar at the end, so the bar
    // has to exist before loading.
    statusbar_create();
    // An older backup of the same name is expected to give way to the original file.
    scratch.write("t.OLD", "replaced");
    ASSERT_EQ(load_trace_data(open("t.dat", OldFile().text()), 100, 0), Msg::None);

    EXPECT_THAT(hub->data->adda_lanes[1], ElementsAre('A', 'B', 'B', 'B'));
    EXPECT_THAT(nanoseconds(), ElementsAre(-500, -250, 0, 250));
    EXPECT_THAT(contents("t.dat"), HasSubstr(" 0 4 2 4\3dummy  1 0 20000 0 1 0 100 -1 240 0 "));
    EXPECT_EQ(contents("t.OLD"), OldFile().text());
    EXPECT_THAT(find_status_field(kMainStatusLine, kMessageField)->text,
                HasSubstr("renamed to " + scratch.path("t.OLD")));
}

TEST_F(OldTrace, TimesStartAtZeroWithoutAStoredTrigger)
{
    // The four samples are numbered 0 to 3, so a trigger of 4 lies outside them. It is kept in the
    // record but cannot serve as time zero.
    for (const auto trigger : {std::optional<std::uint32_t>(), std::optional(4U)}) {
        ASSERT_EQ(load_trace_data(open("t", OldFile{.trigger = trigger}.text()), 100, 0), Msg::None);
        EXPECT_THAT(nanoseconds(), ElementsAre(0, 250, 500, 750));
        EXPECT_EQ(hub->trace->trigger, trigger ? 4 : kNoTrigger);
    }
}

TEST_F(OldTrace, TimingSamplesFollowTheirRate)
{
    // Block 200 holds plain samples without counts, here one byte each. They lie 100 ns apart, and
    // the default trigger of 2 puts the third at zero.
    const OldFile old{.flags = 1 << 15, .rate = 2, .sample_size = 1, .block = 200, .samples = "abcd"};
    ASSERT_EQ(load_trace_data(open("t", old.text()), 100, 0), Msg::None);
    EXPECT_EQ(hub->kind, WindowKind::Waveform);
    EXPECT_THAT(nanoseconds(), ElementsAre(-200, -100, 0, 100));
}

TEST_F(OldTrace, ALongPciHeaderBringsItsClock)
{
    const OldFile old{.is_long = true, .name = "PCI", .sample_size = 1, .block = 200, .samples = "abcd"};
    ASSERT_EQ(load_trace_data(open("t", old.text()), 100, 0), Msg::None);
    // The header's 25 is the step in nanoseconds here, and 25000 picoseconds in the setup below.
    EXPECT_THAT(nanoseconds(), ElementsAre(-50, -25, 0, 25));
    EXPECT_EQ(hub->trace->setup->clock_period, 25000);
    EXPECT_EQ(hub->trace->setup->program_select, kClockProgram);
    EXPECT_EQ(hub->data->list_columns, hub->trace->model->timing_columns[1]);
}

TEST_F(OldTrace, OnlyTheFileNameChanges)
{
    // Only what follows the last dot of the file name is replaced; a dot in a folder name does not
    // count. A file already called .old gets .BAK, so source and backup differ.
    EXPECT_EQ(old_trace_backup_name("/a.b/t.x.trc"), "/a.b/t.x.OLD");
    EXPECT_EQ(old_trace_backup_name("/a.b/t"), "/a.b/t.OLD");
    EXPECT_EQ(old_trace_backup_name("/a/t.old"), "/a/t.BAK");
}

TEST_F(OldTrace, AFailedConversionLeavesEveryFileAsItWas)
{
    scratch.write("t.OLD", "precious");
    const auto expect_untouched = [&](const std::string& bytes) {
        ASSERT_EQ(contents("t.dat"), bytes);
        ASSERT_EQ(contents("t.OLD"), "precious");
        // Listing the whole folder also catches a temporary file left behind.
        ASSERT_THAT(file_names(), ElementsAre("t.OLD", "t.dat"));
    };

    const std::string whole = OldFile().text();
    std::vector<std::string> damaged{OldFile{.name = "other"}.text(), OldFile{.rate = 14}.text(),
                                     OldFile{.sample_size = 25}.text(), OldFile{.last = -3}.text(),
                                     OldFile{.block = 202}.text()};
    // Adds every proper prefix of a valid file, from empty to one byte short, so a cut at any
    // point must be noticed.
    for (std::size_t size = 0; size < whole.size(); ++size)
        damaged.push_back(whole.substr(0, size));
    for (const std::string& bytes : damaged) {
        ASSERT_EQ(load_trace_data(open("t.dat", bytes), 100, 0), Msg::NotTraceFile) << bytes.size();
        expect_untouched(bytes);
    }

    open("t.dat", whole);
    for (std::size_t room = 0; room < 200; room += 9) {
        // The temporary FullDisk lives to the end of this full expression, so the limit covers the
        // load and is lifted before the files are compared. The input was written before the loop,
        // outside the limit.
        const Msg result = (FullDisk(room), load_trace_data(*hub, 100, 0));
        ASSERT_EQ(result, Msg::NotTraceFile);
        expect_untouched(whole);
    }
}

} // namespace
} // namespace tracova
