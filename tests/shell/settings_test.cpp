/*
 * Tests how window slots and list templates are turned into settings text and back. The slot tests
 * work on single lines without a file, while the template tests save through the interface and
 * look at the stored keys. Damaged input has to be dropped in both.
 */
#include "platform/system/profile.h"
#include "shell/settings/options.h"
#include "shell/settings/slot_line.h"
#include "shell/settings/templates.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;

const IndexList kColumns{{kCodeSample}, {3, 0x8005}, {kCodeEnd}};

TEST(SlotLine, KeepsItsBytesThroughReadingAndWriting)
{
    // The list part is hexadecimal, the part before it decimal. A semicolon starts the second
    // list, also when the first is empty. In the last line the name itself contains the " ," that
    // ends it.
    const std::pair<SlotForm, const char*> lines[] = {
        {SlotForm::ByKind, "0,0,0,0,0,0,0,0,n "},
        {SlotForm::BySource, "* ,0,0,0,0,0,0,0,0,0,0,n "},
        {SlotForm::ByKind, "1,-4,20,300,400,2,1,n "},
        {SlotForm::ByKind, "22,10,20,300,400,0,1,y ,190,1,F0,0,3,8005,FF,0,;,190,1,FE,0,FF,0"},
        {SlotForm::ByKind, "22,10,20,300,400,1,1,y ,;,64,0,FE,0,FF,0"},
        {SlotForm::BySource, "/my traces/a ,b:1 ,2.trc ,255,1,2,10,20,300,400,0,1,n "},
    };
    for (const auto& [form, line] : lines)
        EXPECT_EQ(format_slot_line(parse_slot_line(line, form), form), line);

    const WindowSlot slot =
        parse_slot_line("/a b.trc ,7,1,2,10,20,300,400,0,1,y ,C8,1,F0,0,3,8005,FF,0", SlotForm::BySource);
    EXPECT_EQ(slot.window.name, "/a b.trc");
    // The line stores top, left, bottom, right, whereas Rect begins with left: 10,20,300,400
    // becomes {20, 10, 400, 300}.
    EXPECT_EQ(slot.rect, (Rect{20, 10, 400, 300}));
    EXPECT_EQ(slot.wave_scale, 200);
    EXPECT_EQ(slot.lists[0], kColumns);
}

TEST(SlotLine, DropsWhatIsDamaged)
{
    // Among these are a number too large for its type and a rectangle whose bottom, 10, lies above
    // its top, 300.
    for (const char* line :
         {"", "1,10,20,300", "1,10,20,300,400,0,1", "1,10,x,300,400,0,1,n", "99,10,20,300,400,0,1,n",
          "1,10,20,99999999999,400,0,1,n", "1,300,20,10,400,0,1,n"})
        EXPECT_FALSE(parse_slot_line(line, SlotForm::ByKind).valid) << line;

    // A bad list costs only the list; the window keeps its place. The cases lack the end code,
    // lack the flag behind it, exceed a byte with 1F0, or stop after the scale.
    for (const char* list : {",64,0,F0,0,3,0", ",64,0,F0,0,FF", ",64,0,1F0,0,FF,0", ",64"}) {
        const WindowSlot slot =
            parse_slot_line(std::string("1,10,20,300,400,0,1,y ") + list, SlotForm::ByKind);
        EXPECT_TRUE(slot.valid && slot.lists[0].empty()) << list;
    }
}

// The tests count on starting without stored templates: one needs all eight places free.
class Templates : public testing::Test {
protected:
    static Msg save(const std::string& name, const IndexList& list = kColumns, bool overwrite = false)
    {
        return save_template("VME", TemplateType::List, name, list, overwrite);
    }
    static std::optional<IndexList> open(const std::string& name)
    {
        return open_template("VME", TemplateType::List, name);
    }
    static std::string stored(const char* key)
    {
        return Profile(kSettingsFile).get("templates VME list", key);
    }

    Scratch scratch_;
};

TEST_F(Templates, TakeTheFirstFreeOfEightPlaces)
{
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        ASSERT_EQ(save(name), Msg::None);
    EXPECT_EQ(save("i"), Msg::TemplatesFull);
    // Codes and flags go into two parallel keys, in decimal. Flags are written as signed 16-bit
    // numbers, so 0x8005 appears as 32773 - 65536 = -32763.
    EXPECT_EQ(stored("temp2.index"), "240,3,255,");
    EXPECT_EQ(stored("temp2.flag"), "0,-32763,0,");

    delete_template("VME", TemplateType::List, "b");
    // A deleted name leaves "null" behind, so the names after it keep their places and still match
    // their numbered keys.
    EXPECT_EQ(stored("names"), "a,null,c,d,e,f,g,h,");
    EXPECT_FALSE(open("b"));
    EXPECT_EQ(save("i"), Msg::None);
    EXPECT_EQ(stored("names"), "a,i,c,d,e,f,g,h,");
    EXPECT_EQ(open("i"), kColumns);
    EXPECT_FALSE(open("I"));
    EXPECT_FALSE(check_templates("VME", TemplateType::Wave));
}

TEST_F(Templates, OverwritingUsesTheNamesOwnPlaceAndALongListComesBackWhole)
{
    EXPECT_EQ(save("a"), Msg::None);
    EXPECT_EQ(save("b"), Msg::None);
    // Place 1 is now free, yet b has to be written to its own place 2. Taking the first free one
    // would list b twice.
    delete_template("VME", TemplateType::List, "a");
    IndexList many(200, {100, 5});
    many.push_back({kCodeEnd});
    EXPECT_EQ(save("b", many, true), Msg::None);
    EXPECT_EQ(open("b"), many);
    EXPECT_THAT(get_template_names("VME", TemplateType::List), ElementsAre("b"));
}

TEST_F(Templates, RefuseNamesAndListsThatTheFileCannotHold)
{
    // "null" marks a free place and the comma separates names, so neither can be part of what is
    // stored.
    for (const char* name : {"", "null", "a,b", " a"})
        EXPECT_FALSE(is_valid_template_name(name)) << name;
    // The file takes what it is given; it is the reading that refuses a list cut short.
    ignore(save("cut", {{kCodeSample}, {3}}));
    EXPECT_FALSE(open("cut"));
}

} // namespace
} // namespace tracova
