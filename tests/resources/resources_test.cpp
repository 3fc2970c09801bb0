// Opens every dialog and menu of the resource file. Pictures of the dialogs land in build/<preset>/pictures/.

#include "app/frame/button_sets.h"
#include "app/program.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"
#include "shell/messages.h"
#include "support/running_toolkit.h"

#include <QDir>
#include <QLabel>

#include <limits>
#include <optional>
#include <regex>
#include <set>

#include <gmock/gmock.h>

namespace tracova {
namespace {

/// The smallest screen that every dialog must fit.
constexpr QSize kSmallScreen(1000, 700);

// Checks the program's resources against the code that serves them. For dialogs and menus the
// tests first walk the raw YAML, where expect_references_resolve looks up the procedures and menus
// that it names, and then build the real thing and examine that. Dialogs with a layout go on to
// expect_sound_layout, which measures the widgets as they stand on the screen. Messages take
// another path: their names are read out of the header's text and then looked up one by one.
// GoogleTest builds the fixture anew for each test, and a test disposes of the windows that it
// opens.
class Resources : public testing::Test {
protected:
    // Members are built before the constructor's body runs, so the toolkit already stands when
    // TRACOVA_Init is called.
    Resources() { TRACOVA_Init(); }

    RunningToolkit toolkit_;
};

// Family is the procedure type under which the name must be bound, so a name that exists only as
// another type still fails. A node without the key passes.
template <typename Family>
void expect_bound(const YAML::Node& node, const char* key)
{
    if (node[key]) {
        EXPECT_TRUE(bound_procedure<Family>(node[key].Scalar())) << key << ": " << node[key].Scalar();
    }
}

// Walks the whole tree depth first, so a key such as "close" is taken for a procedure's name at
// whatever depth it stands. The walk ends at scalars, which have no children.
void expect_references_resolve(const YAML::Node& node)
{
    // Only a map can be asked for a key by name; yaml-cpp throws when a scalar is subscripted.
    if (node.IsMap()) {
        expect_bound<MenuProc>(node, "proc");
        expect_bound<FilterProc>(node, "filter");
        expect_bound<EventProc>(node, "event");
        expect_bound<CloseProc>(node, "close");
        expect_bound<WindowProc>(node, "draw");
        expect_bound<WindowProc>(node, "resize");
        expect_bound<ActivateProc>(node, "activate");
        expect_bound<ActionProc>(node, "action");
        // The test for absence comes first, because reading the scalar of a missing node throws.
        EXPECT_TRUE(!node["submenu"] || menu_named(node["submenu"].Scalar())) << node["submenu"];
        EXPECT_TRUE(!node["menu"] || menu_resource(MenuId{node["menu"].as<int>()}).IsMap()) << node["menu"];
    }
    // In yaml-cpp one iterator type serves both kinds of container: for a map the child is the
    // second half of a pair, for a sequence it is the element itself.
    for (const auto& child : node)
        expect_references_resolve(node.IsMap() ? child.second : static_cast<const YAML::Node&>(child));
}

/// Collects mnemonics, and fails on one that is taken.
void expect_own_mnemonic(std::set<char>& taken, const std::string& text)
{
    // Case is folded, so a marker before S clashes with one before s. A text without a marker
    // takes no letter and cannot fail.
    if (const auto marker = text.find(kMnemonicMarker); marker != std::string::npos) {
        EXPECT_TRUE(taken.insert(to_lower(text[marker + 1])).second)
            << "mnemonic of " << plain_menu_text(text);
    }
}

/// Tab goes as the eye reads: down the page, and up again only to the top of a column further right.
void expect_tab_order_reads(const Window& window)
{
    // Stays null until the first item that takes focus, which has nothing to be compared with.
    const Item* before = nullptr;
    for (const auto& item : window.items) {
        if (!takes_focus(*item))
            continue;
        // The order of window.items is taken for the order of Tab.
        const Rect now = DLG_GetRect(window, item->number);
        if (before) {
            const Rect last = DLG_GetRect(window, before->number);
            // Say the last item spans 200 to 220 down the page and 10 to 90 across. An item from
            // 195 to 215 passes, as 215 reaches below 200, so small differences within a row do no
            // harm. One from 100 to 120 passes only when its left edge lies beyond 90.
            EXPECT_TRUE(now.bottom >= last.top || now.left > last.right)
                << "Tab goes up from item " << before->number << " to item " << item->number;
        }
        // Reached only by items that take focus, so labels and groups between two fields do not
        // disturb the comparison.
        before = item.get();
    }
}

// Expects a window that is already shown and settled, since visibility and sizes are read from the
// live widgets.
void expect_sound_layout(const Window& window)
{
    expect_tab_order_reads(window);
    std::set<int> numbers;
    std::set<char> mnemonics;
    std::vector<const Item*> placed;
    for (const auto& item : window.items) {
        // Numbers are checked before items are skipped below, so a hidden item may not share a
        // number either.
        EXPECT_TRUE(numbers.insert(item->number).second) << "item " << item->number << " twice";
        // Groups are left out because they surround other items and would overlap them. Hidden and
        // empty widgets take no room on the screen.
        if (!item->widget->isVisible() || item->kind == ItemKind::Group || item->widget->size().isEmpty())
            continue;
        expect_own_mnemonic(mnemonics, item->text);
        // A label that wraps has no single natural size: its height depends on the width it was
        // given. Only the height is asked for then, and the width of 0 always fits.
        const auto* label = dynamic_cast<QLabel*>(item->widget);
        const QSize needed = label && label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                        : item->widget->sizeHint();
        // boundedTo takes the smaller of each dimension, so the result equals needed only when
        // both fit: 80 by 20 in a widget of 70 by 20 becomes 70 by 20 and fails.
        EXPECT_TRUE(item->text.empty() || needed.boundedTo(item->widget->size()) == needed)
            << "clipped: " << item->text;
        // Compares with earlier items only, so a pair is looked at once.
        for (const Item* other : placed) {
            EXPECT_FALSE(to_qt(DLG_GetRect(window, item->number))
                             .intersects(to_qt(DLG_GetRect(window, other->number))))
                << "items " << item->number << " and " << other->number << " overlap";
        }
        // Added after the loop, or the item would be found to overlap itself.
        placed.push_back(item.get());
    }
    // A dialog of exactly 1000 by 700 passes; one of 1001 by 700 is cut to 1000 and so differs.
    EXPECT_EQ(window.surface->size().boundedTo(kSmallScreen), window.surface->size());
}

TEST_F(Resources, EveryDialogIsBoundAndLaidOutSoundly)
{
    const QDir pictures(QString::fromStdString(get_path() + "../pictures/dialogs"));
    // Creates the folder with its parents, as saving a picture does not create them.
    pictures.mkpath(".");
    EXPECT_EQ(std::ssize(all_dialog_ids()), QDir(":/tracova/dialogs").count())
        << "two dialogs have one number";
    for (const DialogId id : all_dialog_ids()) {
        SCOPED_TRACE("dialog " + std::to_string(static_cast<int>(id)));
        const YAML::Node resource = dialog_resource(id);
        // Stops the test here, since the steps below need a resource that can be read.
        ASSERT_TRUE(resource.IsMap());
        expect_references_resolve(resource);

        Window& window = DLOG_New(id);
        // Takes the dialog's procedures away before events are flushed, so the test looks at the
        // dialog alone and not at what the program does with it.
        window.procs = {};
        WND_Select(window);
        EVNT_FlushAll();
        // A dialog without a layout is still opened and disposed of, but neither measured nor
        // pictured.
        if (resource["layout"]) {
            expect_sound_layout(window);
            window.surface->grab().save(pictures.filePath(QString("%1.png").arg(static_cast<int>(id))));
        }
        WND_Dispose(window);
    }
}

// Returns null when no item has the number. The window owns the item, so the pointer must not be
// used after WND_Dispose.
const Item* item_numbered(const Window& window, int number)
{
    const auto found = std::ranges::find(window.items, number, [](const auto& item) { return item->number; });
    return found == window.items.end() ? nullptr : found->get();
}

// Accepts null and answers false, so the result of item_numbered can be passed straight in.
bool has_mnemonic(const Item* item)
{
    return item && item->text.find(kMnemonicMarker) != std::string::npos;
}

/// A field is reached by a key when its label has a mnemonic, or when it follows the check box that
/// leads its row.
TEST_F(Resources, EveryFieldOfTheVmeExercisersHasAKey)
{
    constexpr int kStimuliCommand = 2059;
    constexpr int kExerciserDialogs[] = {2051, 2052, 2053, 2054, 2055, 2056, 2057, kStimuliCommand};
    for (const int id : kExerciserDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        Window& window = DLOG_New(DialogId{id});
        window.procs = {};
        for (const auto& item : window.items) {
            const bool toggles = item->kind == ItemKind::Check || item->kind == ItemKind::Radio;
            const bool takes_input = item->kind == ItemKind::Edit || item->kind == ItemKind::Choice;
            // Neighbours are found by number: for field 7 the label is item 6, and the check box
            // that may lead the row is item 5. A field with no label just before it is passed
            // over.
            const Item* label = takes_input ? item_numbered(window, item->number - 1) : nullptr;
            if (toggles && !item->text.empty()) {
                EXPECT_TRUE(has_mnemonic(item.get())) << item->text;
            } else if (label && label->kind == ItemKind::Label) {
                const Item* leader = item_numbered(window, label->number - 1);
                EXPECT_TRUE(has_mnemonic(label) ||
                            (leader && leader->kind == ItemKind::Check && has_mnemonic(leader)))
                    << label->text;
            }
        }
        WND_Dispose(window);
    }
}

TEST_F(Resources, EveryMenuIsBoundAndHasNoDeadItem)
{
    EXPECT_EQ(std::ssize(all_menu_ids()), QDir(":/tracova/menus").count()) << "two menus have one number";
    for (const MenuId id : all_menu_ids()) {
        SCOPED_TRACE("menu " + std::to_string(static_cast<int>(id)));
        const YAML::Node resource = menu_resource(id);
        ASSERT_TRUE(resource.IsMap());
        expect_references_resolve(resource);

        // A new set for each menu, so one letter may serve in several menus but not twice in one.
        std::set<char> mnemonics;
        // Positions in a menu count from 1, up to and including the item count.
        for (int position = 1; position <= MENU_ItemCount(id); ++position) {
            const MenuItem item = MENU_GetItem(id, position);
            expect_own_mnemonic(mnemonics, item.text);
            // A submenu with a "proc" of its own is passed over, as that procedure answers for its
            // items; without one, an item must bring its own procedure, open a further submenu or
            // be a separator.
            if (const auto submenu = menu_named(item.submenu); submenu && !menu_resource(*submenu)["proc"]) {
                for (int inner = 1; inner <= MENU_ItemCount(*submenu); ++inner) {
                    const MenuItem command = MENU_GetItem(*submenu, inner);
                    EXPECT_TRUE(command.text == kMenuSeparator || !command.procedure.empty() ||
                                !command.submenu.empty())
                        << "nothing happens on " << command.text;
                }
            }
        }
    }
}

struct Enumerator {
    std::string name;
    /// The sequencer editor's result, for those that it computes.
    std::optional<std::int32_t> offset;
    // The number by which the text is looked up; for an offset it is what offset_message_number
    // returns.
    Msg number;
};

/// Every message of the header, with the number that it computes for those that are offsets.
std::vector<Enumerator> message_enumerators()
{
    // Throws when the header cannot be read, so the test fails instead of finding no messages.
    const std::string header = read_file(MESSAGES_HEADER).value();
    // For "kFirst = offset_message_number(12)," the groups hold kFirst, the call and 12. For
    // "kSecond = 7," the middle group stays unmatched, which tells the two kinds apart.
    const std::regex enumerator(R"((\w+) = (offset_message_number\()?(-?\d+)\)?,)");
    std::vector<Enumerator> found;
    for (std::sregex_iterator each(header.begin(), header.end(), enumerator); each != std::sregex_iterator();
         ++each) {
        const std::int32_t value = std::stoi(each->str(3));
        const bool offset = (*each)[2].matched;
        // A plain 0 is left out, while an offset of 0 is a message like the others.
        if (offset || value != 0) {
            found.push_back({each->str(1), offset ? std::optional(value) : std::nullopt,
                             static_cast<Msg>(offset ? offset_message_number(value) : value)});
        }
    }
    return found;
}

TEST_F(Resources, EveryMessageHasAText)
{
    const std::vector<Enumerator> messages = message_enumerators();
    // Guards the pattern: if it no longer matched the header, the loop below would have nothing to
    // check and would pass.
    ASSERT_TRUE(
        std::ranges::any_of(messages, [](const Enumerator& each) { return each.offset.has_value(); }));
    for (const auto& [name, offset, number] : messages) {
        const std::string text = message_text(number);
        // A text that merely repeats the number, such as "Message 12", counts as no text.
        EXPECT_NE(text, "Message " + std::to_string(static_cast<int>(number))) << name;
        if (offset) {
            // One message can be asked for by number or by offset, and both ways must lead to the
            // same text.
            EXPECT_EQ(message_text(static_cast<Msg>(*offset), MessageKind::Offset), text) << name;
        }
    }
}

TEST_F(Resources, EveryErrorThatTheTracerCanReportHasATextThatNamesIt)
{
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and the loop would
    // not end.
    for (int code = 0; code <= std::numeric_limits<std::uint8_t>::max(); ++code) {
        const Msg number = tracer_error(static_cast<std::uint8_t>(code));
        EXPECT_THAT(message_text(number, MessageKind::TracerError),
                    testing::HasSubstr(std::to_string(kTracerErrorBase + code)))
            << code;
    }
}

TEST_F(Resources, EveryToolbarButtonIsBoundAndHasAPicture)
{
    // Counts through the enumeration up to NoWindow, so a set added after that one would not be
    // visited.
    for (int set = 0; set <= static_cast<int>(ButtonSet::NoWindow); ++set) {
        for (const ToolbarButton& button : button_set(static_cast<ButtonSet>(set))) {
            // A gap only spaces the buttons out and has neither procedure nor picture.
            if (button.cell != ToolCell::Gap) {
                EXPECT_TRUE(bound_procedure<MenuProc>(button.action_proc)) << button.action_proc;
                EXPECT_TRUE(BM_Load(tool_picture(button.cell))) << button.action_proc;
            }
        }
    }
}

} // namespace
} // namespace tracova
