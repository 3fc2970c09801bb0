/*
 * Checks the replacing of files, the settings files and the conversion of text, with each file
 * test in a scratch directory of its own.
 */
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "support/scratch.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace tracova {
namespace {

TEST(FileReplacement, KeepsTheOldContentsUntilItIsCommitted)
{
    const Scratch scratch;
    const std::string path = scratch.write("trace", "old");
    {
        FileReplacement abandoned(path);
        ASSERT_TRUE(abandoned.write("new"));
    }
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);

    ASSERT_TRUE(replace_file(path, "new"));
    EXPECT_EQ(read_file(path), "new");
}

TEST(FileReplacement, WritesThroughALinkAndRefusesWhatIsNoFile)
{
    const Scratch scratch;
    // The new contents must land in the target, with the link still leading to it.
    std::filesystem::create_symlink(scratch.write("target", "old"), scratch.path("link"));
    ASSERT_TRUE(replace_file(scratch.path("link"), "new"));
    EXPECT_EQ(read_file(scratch.path("target")), "new");

    EXPECT_FALSE(replace_file(scratch.path(), "new"));
    EXPECT_FALSE(replace_file(scratch.path("missing/file"), "new"));
}

TEST(Profile, IgnoresCaseTrimsValuesAndKeepsWhatItDoesNotKnow)
{
    const Scratch scratch;
    const std::string path =
        scratch.write("config/tracova/a.ini", "; note\n[One]\nKey = 12,;x \n\n[Two]\nkey=no\n");
    Profile profile("a.ini");
    // A semicolon inside a value starts no comment. Numbers are read from the leading digits, so
    // "12,;x" gives 12 and "no" gives 0; the default is for a missing key.
    EXPECT_EQ(profile.get("ONE", "key"), "12,;x");
    EXPECT_EQ(profile.get_int("one", "KEY", 5), 12);
    EXPECT_EQ(profile.get_int("two", "key", 5), 0);
    EXPECT_EQ(profile.get_int("three", "key", 5), 5);

    // The line break becomes a space on saving, or "[b]" would begin a section.
    profile.set("one", "Other", "a\n[b] ");
    profile.set("Three", "x", "");
    EXPECT_THAT(profile.keys("One"), testing::ElementsAre("Key", "Other"));
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(
        read_file(path),
        "; note\r\n[One]\r\nKey = 12,;x \r\nOther=a [b] \r\n\r\n[Two]\r\nkey=no\r\n\r\n[Three]\r\nx=\r\n");
}

TEST(Text, ConvertsWindows1252AtTheEdge)
{
    EXPECT_EQ(to_utf8("\x80\x9F\xBB"), "€Ÿ»");
    // A character outside Windows-1252 becomes a question mark.
    EXPECT_EQ(display_text("€Ÿ»日"), "\x80\x9F\xBB?");
}

} // namespace
} // namespace tracova
