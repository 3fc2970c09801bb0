/*
 * Types keys into single cells of an event and compares the text on screen, the pattern in the
 * event and the message of the last key. TypedCell plays the part of the pane: it passes its text
 * to edit_cell() with each key and keeps what comes back for the next one. The tests go from fixed
 * key sequences through refusals and PCI cells to a long random run.
 */
#include "setup/events/cell_editor.h"

#include "setup/events/bus64_status.h"
#include "setup/events/event_cells.h"
#include "test_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tracova {
namespace {

// One cell that is typed into. In keys, '<' and '>' stand for the arrows and '.' for Return; in texts, '^'
// stands for the caret.
struct TypedCell {
    CellPlace place;
    EventRecord event{};
    std::string text{};
    CellEdit last{};

    // Runs the keys one after another through edit_cell(), which changes the event in place. Only
    // the result of the last key stays in `last`, so a message from an earlier key is lost.
    // Returns the cell itself, so that a check can follow in the same expression.
    TypedCell& type(std::string_view keys)
    {
        for (const char key : keys) {
            last = edit_cell(event, place, text,
                             key == '<'   ? kCellLeft
                             : key == '>' ? kCellRight
                             : key == '.' ? kCellEnter
                                          : key);
            // When editing ends, the pane shows the event again, so the typed text and its caret
            // give way to the stored form. A key that yields no text leaves the old one standing.
            text = last.key == CellKey::Ended ? stored() : last.text.value_or(text);
        }
        return *this;
    }

    std::string stored() { return *event_cell_text(*place.model, event, place.code); }

    // Works on a copy, since the real caret mark must stay in the text for the next key.
    std::string shown() const
    {
        std::string marked = text;
        std::ranges::replace(marked, kCaretMark, '^');
        return marked;
    }
};

TEST(CellEditor, TypesIntoAnAddress)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    // `shown` and `stored` differ while a text is unfinished or invalid. In "-2>>>>>>>1." the
    // upper bound becomes 1FFFFFFF, below 20000000, so the event keeps FFFFFFFF and Return reports
    // RangeReversed; going back and typing 3 makes the range valid and stores it. The ninth digit
    // of "123456789" overwrites the eighth, because the caret stops before the last digit. In
    // "5<(x" the 5 opens into the bits 0101, and x frees the first of them.
    const struct {
        const char *keys, *shown, *stored;
        Msg message = Msg::None;
    } cases[] = {
        {"a1X", "A1x^xxxxx", "A1xxxxxx"},
        {"123456789", "1234567^9", "12345679"},
        {"12<3", "13^xxxxxx", "13xxxxxx"},
        {"1g", "1^xxxxxxx", "1xxxxxxx", Msg::BadCharacter},
        {"5<(x", "(X^101)xxxxxxx", "$xxxxxxx"},
        {"(10107", "(1010)7^xxxxxx", "A7xxxxxx"},
        {"(2", "(^XXXX)xxxxxxx", "xxxxxxxx", Msg::BadCharacter},
        {"(1.0", "(^1XXX)xxxxxxx", "$xxxxxxx"},
        {"12-", "12^000000-FFFFFFFF", "12000000-FFFFFFFF"},
        {"-000010002", "00001000-2^FFFFFFF", "00001000-2FFFFFFF"},
        {"12-x", "12^000000-FFFFFFFF", "12000000-FFFFFFFF", Msg::BadCharacter},
        {"-2>>>>>>>1.", "20000000-1^FFFFFFF", "20000000-FFFFFFFF", Msg::RangeReversed},
        {"-2>>>>>>>1<3", "20000000-3^FFFFFFF", "20000000-3FFFFFFF"},
        {"-2>>>>>>>1r", "2000000^0", "20000000"},
        {"x(1>>>-", "00^000000-FFFFFFFF", "00000000-FFFFFFFF"},
        {"1234!-", "!1234^0000-FFFFFFFF", "!12340000-FFFFFFFF"},
        {"1234!", "!1234^xxxx", "!1234xxxx"},
        {"1234!!", "1234^xxxx", "1234xxxx"},
        {"12!", "12^xxxxxx", "12xxxxxx", Msg::PatternNotNegatable},
        {"1234!5", "12345^xxx", "12345xxx", Msg::NegationNotAllowed},
        {"(!", "(^XXXX)xxxxxxx", "xxxxxxxx", Msg::NegationWithExpansion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TypedCell cell{{&model, kCodeAddress}};
        cell.type(c.keys);
        EXPECT_EQ(cell.shown(), c.shown);
        EXPECT_EQ(cell.stored(), c.stored);
        EXPECT_EQ(cell.last.message, c.message);
    }
}

// With four digits, "1>>>" moves from the second digit to the third and the fourth, and the third
// arrow leaves the cell; "1<<" leaves it on the left in the same way. No caret is expected, since
// type() has fetched the stored text by then.
TEST(CellEditor, EndsAtEitherEndOfTheText)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    for (const char* keys : {"1.", "1<<", "1>>>", "1\x1B", "1\xE4"}) {
        TypedCell cell{{&model, code_of(model, "BR3:0*")}};
        EXPECT_EQ(cell.type(keys).last.key, CellKey::Ended) << keys;
        EXPECT_EQ(cell.shown(), "1xxx");
    }
}

// Each case is one key in a fresh cell, so the event must still equal an empty one. The '-' that
// starts a range in an ordinary address cell is a bad character where the third member of the
// place is set. The last place refuses its key without any message.
TEST(CellEditor, RefusalLeavesTheEventAsItWas)
{
    const ModelRecord vme = test_model("vme", ModelId::Vme);
    const struct {
        CellPlace place;
        const char* key;
        Msg message;
    } cases[] = {
        {{&vme, kCodeAddress, true}, "!", Msg::NegationNotAllowed},
        {{&vme, kCodeAddress, true}, "-", Msg::BadCharacter},
        {{.model = &vme, .code = kCodeAddress, .fixed_event = true}, "1", Msg::AnyThingIsFixed},
        {{&vme, code_of(vme, "AS*")}, "2", Msg::BadCharacter},
        {{&vme, code_of(vme, "AS*")}, "!", Msg::NegationNotAllowed},
        {{&vme, code_of(vme, "BR3:0*")}, "(", Msg::ExpansionNotAllowed},
        {{&vme, code_of(vme, "AM")}, "-", Msg::BadCharacter},
        {{&vme, code_of(vme, "Cycle")}, "1", Msg::BadCharacter},
        {{&vme, kCodePaneEnd}, "1", Msg::None},
    };
    for (const auto& c : cases) {
        TypedCell cell{c.place};
        EXPECT_EQ(cell.type(c.key).last.key, CellKey::Refused);
        EXPECT_EQ(cell.last.message, c.message);
        EXPECT_EQ(cell.event, EventRecord{});
    }
}

// A datum typed into an empty event also settles its size, so other cells of the row change and
// row_changed must say so.
TEST(CellEditor, FollowsThePciStatus)
{
    const ModelRecord model = test_model("pci", ModelId::Pci);
    TypedCell cell{{&model, kCodeData}};
    EXPECT_TRUE(cell.type("1").last.row_changed);
    EXPECT_EQ(*event_cell_text(model, cell.event, code_of(model, "Size")), "AD32");

    // Assigning a whole new TypedCell also clears the event and the text left by the step before.
    cell = {{&model, code_of(model, "BE#")}};
    EXPECT_EQ(cell.type("0").shown(), "0^xxx");

    cell = {{&model, code_of(model, "Command")}};
    put_pci64_status(cell.event, Bus64Status::Address64);
    EXPECT_EQ(cell.type("0110.").shown(), "MemRd");
    // The event keeps its Address64 status while the place moves on. Such an event has no data
    // cell, so the key is refused.
    cell.place.code = kCodeData;
    EXPECT_EQ(cell.type("1").last.key, CellKey::Refused);
}

TEST(CellEditor, RandomKeysOnlyEverTouchTheirOwnColumn)
{
    const ModelRecord model = test_model("vme", ModelId::Vme);
    constexpr std::string_view kKeys = "01aFxX(!-r$)g<>.\x1D\x1E\xBB";
    // The standard fixes the output of mt19937 for a given seed, and the remainder is taken
    // directly instead of through a distribution, so each run types the same keys.
    std::mt19937 random(1);
    TypedCell cell{{&model, kCodeData}};
    for (int round = 0; round < 5000; ++round) {
        const EventRecord before = cell.event;
        cell.type(kKeys.substr(random() % kKeys.size(), 1));
        // Only a key reported as Taken may change the event; one that is refused or ends the
        // editing may not.
        if (cell.last.key != CellKey::Taken) {
            ASSERT_EQ(cell.event, before);
        }
        // Clearing the data column in a copy must leave an empty event. Anything left over would
        // be a bit that the editor wrote outside its column.
        EventRecord rest = cell.event;
        ASSERT_EQ(eventsfield_reset(model, rest, kCodeData), Msg::None);
        ASSERT_EQ(rest, EventRecord{}) << cell.shown();
    }
}

} // namespace
} // namespace tracova
