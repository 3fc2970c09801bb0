// A letter typed into a text field stays there, in a dialog that leaves its keys to the toolkit, though an
// item of the dialog has it as its mnemonic; with Alt it is the mnemonic. A dialog whose letters are keys of
// its own takes them from its text fields too, which have no use for them.

#include "setup_support.h"

#include "simulator/monitors/statistics.h"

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

INSTANTIATE_TEST_SUITE_P(Dialogs, ALetterInATextField,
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
                                         // Its keys work only outside the field, which takes any text.
                                         LetterCase{"FrontDisplayText",
                                                    "vme",
                                                    [](App& app) {
                                                        app.choose({"Utilities", "Front Display"});
                                                        app.click_item(2);
                                                    },
                                                    2,
                                                    'i',
                                                    {3}, // the identification
                                                    true},
                                         // These two letters are the resource's, not keys of the dialog's.
                                         LetterCase{"VmeCommandEndAddress",
                                                    "vme-exerciser",
                                                    [](App& app) {
                                                        app.choose({"VGxr", "Fill Memory"});
                                                        app.click_item(42); // the repeat count
                                                    },
                                                    42,
                                                    'e',
                                                    {19}},
                                         LetterCase{"SaveTraceRange",
                                                    "vme",
                                                    [](App& app) {
                                                        app.press("F5");
                                                        app.wait_for_window("Trace");
                                                        app.choose({"File", "Save As"});
                                                        app.choose_file(app.files().path("saved.trc"));
                                                        app.click_item(4); // the first line
                                                    },
                                                    4,
                                                    'r',
                                                    {4}}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A dialog with the focus in a text field, a key of the dialog's that the field does not take, and what
/// the key does.
struct KeyCase {
    const char* name;
    const char* board;
    std::function<void(App&)> open;
    int field;
    char letter;
    std::function<void(App&)> acted;
};

void PrintTo(const KeyCase& dialog, std::ostream* out)
{
    *out << dialog.name;
}

void open_range(App& app)
{
    open_cell(app, "Address", 2);
    app.type("r");
}

void open_self_test(App& app)
{
    app.choose({"Utilities", "Selftest"});
}

void open_self_test_unselected(App& app)
{
    open_self_test(app);
    app.press("End");
}

void open_vme_read(App& app)
{
    app.choose({"VGxr", "Read/Write Memory"});
    app.click_item(17); // the start address
}

void open_vme_fill(App& app)
{
    app.choose({"VGxr", "Fill Memory"});
    app.click_item(42); // the repeat count
}

void open_pci_command(App& app)
{
    app.choose({"Exerciser"});
    app.wait_until([&] { return app.menu_entry({"Master"}).enabled; }, "the command prompt");
    app.choose({"Master", "Test"});
}

void open_clock(App& app)
{
    app.choose({"Utilities", "Special", "Time and Date"});
}

void open_save_range(App& app)
{
    app.press("F5");
    app.wait_for_window("Trace");
    app.choose({"File", "Save As"});
    app.choose_file(app.files().path("saved.trc"));
    app.click_item(4); // the first line
}

void open_duration_filter(App& app)
{
    app.wait_until([&] { return app.front_window() == "VME Current Setup"; });
    app.activate("WQN_VME");
    app.choose({"Edit", "Duration Filter"});
}

void open_marker_reset(App& app)
{
    app.tracer().with(
        [](sim::Tracer& tracer) { sim::find_extension<sim::Statistics>(tracer)->reporting = false; });
    app.choose({"Statistics"});
    app.wait_for_window("Histogram");
    app.choose({"Options", "Markers", "Reset"});
    app.click_item(6); // the interval
}

void open_templates_released(App& app)
{
    app.choose({"Stimuli", "Timing Templates"});
    app.type("r");
    app.wait_until([&] { return app.visible(16); }, "the release parameters");
}

void open_pci_command_without_data(App& app)
{
    open_pci_command(app);
    app.pick(26, "Walking zeros");
    app.click_item(5);
}

void open_vme_fill_generated(App& app)
{
    app.choose({"VGxr", "Fill Memory"});
    app.pick(27, "Generated");
    app.click_item(17);
}

/// Whether the menu that is open, or else the menu bar, has an entry.
bool menu_shows(App& app, const std::string& entry)
{
    const std::vector<Entry> entries = app.pop_up_entries();
    return std::ranges::find(entries, entry, &Entry::text) != entries.end();
}

/// Its menu, which has the entry, has opened, and the focus is on it.
std::function<void(App&)> opens_menu_of(int choice, std::string entry)
{
    return [=](App& app) {
        EXPECT_TRUE(menu_shows(app, entry)) << "no menu";
        app.press("Esc");
        EXPECT_EQ(app.focus(), choice);
    };
}

std::function<void(App&)> focuses(int item)
{
    return [=](App& app) { EXPECT_EQ(app.focus(), item); };
}

std::function<void(App&)> ticks(int item, bool ticked = true)
{
    return [=](App& app) { EXPECT_EQ(app.checked(item), ticked); };
}

class AKeyOfTheDialog : public testing::TestWithParam<KeyCase> {};

TEST_P(AKeyOfTheDialog, ActsFromItsTextField)
{
    const KeyCase& dialog = GetParam();
    App app(dialog.board);
    dialog.open(app);
    ASSERT_EQ(app.focus(), dialog.field);
    const std::string text = app.text(dialog.field);

    app.type(std::string(1, dialog.letter));
    dialog.acted(app);
    EXPECT_EQ(app.text(dialog.field), text) << "the key went into the field";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, AKeyOfTheDialog,
    testing::Values(
        KeyCase{"RangeNegate", "vme", open_range, 3, 'n', ticks(5)},
        KeyCase{"RangeHigh", "vme", open_range, 3, 'h', focuses(4)},
        KeyCase{"SelfTestBoard", "vme", open_self_test, 3, 'v', ticks(100, false)},
        KeyCase{"SelfTestRepeatCount", "vme", open_self_test_unselected, 3, 'r',
                [](App& app) { EXPECT_EQ(app.selected_text(3), app.text(3)); }},
        KeyCase{"VmeCommandHexField", "vme-exerciser", open_vme_read, 17, 'z', opens_menu_of(24, "D16")},
        KeyCase{"VmeCommandDecimalField", "vme-exerciser", open_vme_fill, 42, 's', focuses(17)},
        KeyCase{"PciCommandHexField", "pci", open_pci_command, 5, 't', opens_menu_of(20, "Single")},
        KeyCase{"PciCommandAddressSize", "pci", open_pci_command, 5, 'i', opens_menu_of(2, "32 bits")},
        KeyCase{"TimeAndDate", "vme", open_clock, 4, 'a', focuses(11)},
        KeyCase{"SaveTrace", "vme", open_save_range, 4, 'a', ticks(1)},
        KeyCase{"DurationFilter", "vme-timing", open_duration_filter, 4, 'l', ticks(1)},
        KeyCase{"ResetMarkers", "vme", open_marker_reset, 6, 'r', ticks(4)},
        KeyCase{"TemplatesFirstRelease", "vme-stimuli", open_templates_released, 3, 'd', focuses(16)},
        KeyCase{"TemplatesFirstReleaseStrobe", "vme-stimuli", open_templates_released, 3, 's', focuses(16)},
        // Without the data their letter leads to what stands in its place.
        KeyCase{"PciCommandGreyedData", "pci", open_pci_command_without_data, 5, 'v',
                opens_menu_of(26, "Walking zeros")},
        KeyCase{"VmeCommandGreyedData", "vme-exerciser", open_vme_fill_generated, 17, 't',
                opens_menu_of(32, "Walking ones")}),
    [](const auto& test) { return std::string(test.param.name); });

// The overtype editor tells that it takes no such letter, unless the dialog has it as a key of its own.
TEST(AHexadecimalField, RefusesALetterThatIsNoKeyOfTheDialog)
{
    App app("vme-exerciser");
    open_vme_read(app);
    const std::string address = app.text(17);
    for (const char* letter : {"q", "o"}) {
        SCOPED_TRACE(letter);
        app.type(letter);
        EXPECT_EQ(app.status(), "That character or value is not allowed here.");
        EXPECT_EQ(app.focus(), 17);
        EXPECT_EQ(app.text(17), address);
    }
}

// A choice is a field with a button that pops up its menu: its mnemonic, Space, Down and Up open it.
TEST(AChoice, OpensItsMenuAtItsMnemonicAndAtItsKeys)
{
    constexpr int kBaudRate = 12;
    App app("vme");
    app.choose({"Utilities", "Communication", "Port Settings"});
    ASSERT_NE(app.focus(), kBaudRate);
    const std::string rate = app.text(kBaudRate);
    for (const char* key : {"b", "Space", "Down", "Up"}) {
        SCOPED_TRACE(key);
        if (key[1] == '\0')
            app.type(key);
        else
            app.press(key);
        EXPECT_TRUE(menu_shows(app, "19200")) << "no menu";
        app.press("Esc");
        EXPECT_EQ(app.focus(), kBaudRate);
        EXPECT_EQ(app.text(kBaudRate), rate);
    }
}

// Its key to the address works in the address too, where it starts a new one from the first digit.
TEST(AKeyOfTheDialog, PutsTheCaretOfTheExercisersMemoryAddressOnItsFirstDigit)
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
    address.at(0) = '7';
    EXPECT_EQ(app.text(kAddress), address);
    EXPECT_EQ(app.focus(), kAddress);
}

} // namespace
} // namespace tracova::setup_window
