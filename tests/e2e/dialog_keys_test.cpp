// A letter typed into a text field stays there, in every kind of dialog, though an item of the dialog has it
// as its mnemonic; with Alt it is the mnemonic.

#include "setup_support.h"

namespace tracova::setup_window {
namespace {

/// A dialog with a text field, a letter that an item has as its mnemonic, and items that must stay as they
/// were: the first is the check box of that letter, if there is one.
struct LetterCase {
    const char* name;
    const char* board;
    std::function<void(App&)> open;
    int field;
    char letter;
    std::vector<int> watched;
    bool toggles_first = false;
};

void PrintTo(const LetterCase& dialog, std::ostream* out)
{
    *out << dialog.name;
}

void open_exerciser_memory(App& app)
{
    app.choose({"VGxr", "Read/Write Memory"});
    app.click_item(17); // the start address
}

class ALetterInATextField : public testing::TestWithParam<LetterCase> {};

TEST_P(ALetterInATextField, StaysThereUnlessAltIsHeld)
{
    const LetterCase& dialog = GetParam();
    App app(dialog.board);
    dialog.open(app);
    const std::string title = app.dialog();
    ASSERT_EQ(app.focus(), dialog.field);
    const auto look = [&](int item) { return app.text(item) + (app.checked(item) ? " ticked" : ""); };
    std::vector<std::string> before;
    for (const int item : dialog.watched)
        before.push_back(look(item));

    app.type(std::string(1, dialog.letter));
    EXPECT_EQ(app.dialog(), title);
    EXPECT_EQ(app.focus(), dialog.field);
    for (std::size_t at = 0; at < dialog.watched.size(); ++at)
        EXPECT_EQ(look(dialog.watched[at]), before[at]) << "item " << dialog.watched[at];

    if (dialog.toggles_first) {
        app.press(std::string("Alt+") + static_cast<char>(dialog.letter - 'a' + 'A'));
        EXPECT_NE(look(dialog.watched.front()), before.front()) << "Alt and the letter did nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ALetterInATextField,
    testing::Values(LetterCase{"Count",
                               "vme",
                               [](App& app) {
                                   app.press("F5");
                                   app.wait_for_window("Trace");
                                   app.choose({"Count"});
                               },
                               4,
                               'c',
                               {10}}, // what the count has moved
                    LetterCase{"ExerciserStartAddress", "vme-exerciser", open_exerciser_memory, 17, 'z', {}},
                    LetterCase{"RangeNegate",
                               "vme",
                               [](App& app) {
                                   open_cell(app, "Address", 2);
                                   app.type("r");
                               },
                               3,
                               'n',
                               {5, 6},
                               true},
                    LetterCase{"SelfTestBoard",
                               "vme",
                               [](App& app) {
                                   app.choose({"Utilities", "Selftest"});
                               },
                               3,
                               'v',
                               {100},
                               true}),
    [](const auto& test) { return std::string(test.param.name); });

// Its hot key to the address is a letter too: typed into the address, it must leave the caret where it was.
TEST(ALetterInATextField, LeavesTheCaretOfTheExercisersMemoryAddress)
{
    constexpr int kAddress = 4;
    App app("vme-exerciser");
    app.choose({"VGxr", "Read/Write Memory"});
    app.click("OK");
    app.wait_until([&] { return app.text(1).find(" : ") != std::string::npos; }, "the memory window");
    std::string address = app.text(kAddress);
    app.click_item(kAddress);
    app.press("Home");
    app.press("Right");
    app.type("n7");
    address.at(1) = '7';
    EXPECT_EQ(app.text(kAddress), address);
    EXPECT_EQ(app.focus(), kAddress);
}

} // namespace
} // namespace tracova::setup_window
