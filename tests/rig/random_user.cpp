/*
 * Decides what the random user does next. The situation selects a table of weighted habits, one
 * habit is drawn, and its function builds a gesture: a list of requests for the agent, which the
 * caller sends. The functions look up controls, menu entries or files through the App, so that
 * most gestures aim at something that is there. An empty gesture is a valid answer and makes the
 * session back out of where it is.
 */
#include "rig/random_user.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include <fmt/format.h>

namespace tracova {
namespace {

/// Beyond this many, windows are closed sooner than opened.
constexpr std::size_t kManyWindows = 9;
// Bounds for points on the desktop, and also for the sizes that `resize_window` asks for.
constexpr Size kDesktop{1280, 800};

// Repeated words in these lists are weights, as `one_of` gives each place the same chance: the
// four arrows fill 8 of the 13 places here.
constexpr const char* kMovingKeys[] = {"Up",    "Down", "Left", "Right", "Up",     "Down", "Left",
                                       "Right", "Home", "End",  "PgUp",  "PgDown", "Tab"};
constexpr const char* kModifiers[] = {"", "", "", "Shift+", "Ctrl+", "Ctrl+Shift+"};
constexpr const char* kActingKeys[] = {
    "Return", "Return", "Return", "Space",  "Esc",     "Tab",     "Backspace", "Del",      "Del", "Ins",
    "Ins",    "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+Z",  "Ctrl+A",  "Ctrl+F",    "F2",       "F3",  "F4",
    "F5",     "F5",     "F6",     "Z",      "Shift+Z", "Ctrl+F6", "Ctrl+Tab",  "Shift+F5", "F10", "Ctrl+F1"};
constexpr const char* kClickStyles[] = {"", "", "", "", "", "double", "double", "Shift", "Ctrl", "right"};
constexpr const char* kStates[] = {"normal", "normal", "iconic", "maximized"};

/// None has a slash, so that none can name a file elsewhere.
constexpr const char* kTexts[] = {"0",        "1",        "2",    "7",    "16",     "100",
                                  "-1",       "-300",     "255",  "1000", "65536",  "2147483648",
                                  "08100000", "FFFFFFFF", "x",    "xx1x", "1.5",    "99999999999999",
                                  "E00000",   "01200000", "Name", "a b",  "%s%n{}", "&",
                                  "!",        "10-20",    "(",    "*",    "+",      "\xE4\xFF"};
constexpr const char* kCommands[] = {"help",   "status",    "version", "d 1000 1040",
                                     "m 1000", "f 0 ff 55", "ld 0",    "."};

// Holds references only, so it must not outlive the call of `random_gesture` that makes it.
struct Turn {
    App& app;
    const Situation& situation;
    Dice& dice;
};

// The agent's spelling of a pair: {12, 40} becomes "12,40". `resize_window` uses it for a size as
// well.
std::string word(Point point)
{
    return fmt::format("{},{}", point.x, point.y);
}

// The part shrinks the area towards the top left corner. In a width of 161, part 1 reaches offsets
// 0 to 160, and part 4 only 0 to 40. An empty rectangle gives its corner, since `between` returns
// the low bound when the high one is not above it.
Point point_in(Rect rect, Dice& dice)
{
    // Headings, arrows and first lines lie at the top and the left.
    const int part = dice.one_in(2) ? 1 : dice.between(2, 8);
    return {rect.left + dice.between(0, (rect.width() - 1) / part),
            rect.top + dice.between(0, (rect.height() - 1) / part)};
}

std::optional<Control> any_control(const Turn& turn, const std::function<bool(ItemKind)>& wanted)
{
    std::vector<Control> controls = controls_of(turn.app);
    std::erase_if(controls, [&](const Control& control) { return !wanted(control.kind); });
    // `one_of` needs at least one choice, so an empty list has to be caught before the draw. The
    // other functions here check their lists for the same reason.
    return controls.empty() ? std::nullopt : std::optional(turn.dice.one_of(controls));
}

/// Mostly on a control other than a button, else anywhere in the window.
Point point_in_window(const Turn& turn)
{
    const auto control = any_control(turn, [](ItemKind kind) { return kind != ItemKind::Button; });
    const Rect window = Rect::sized(0, 0, turn.situation.size.width, turn.situation.size.height);
    return point_in(control && !turn.dice.one_in(5) ? control->rect : window, turn.dice);
}

Point point_on_desktop(Dice& dice)
{
    return {dice.between(0, kDesktop.width - 1), dice.between(0, kDesktop.height - 1)};
}

Gesture click_entry(std::vector<Entry> entries, const char* where, Dice& dice)
{
    // Disabled entries are dropped before the draw. If none is left, the gesture is empty and the
    // session backs out, which gets it out of a menu with nothing to click.
    std::erase_if(entries, [](const Entry& entry) { return !entry.enabled; });
    return entries.empty() ? Gesture() : Gesture{{"click", "", where, dice.one_of(entries).text}};
}

Gesture typed(std::string_view text, Gesture before = {})
{
    // One request for each byte, added after those in `before`. The last of `kTexts` therefore
    // goes out as two requests, and an empty text adds none.
    for (const char character : text)
        before.push_back({"character", std::string(1, character)});
    return before;
}

Gesture dragged(const char* where, Point from, Point to, const char* style)
{
    // The stop half way gives the program a movement before the final one: from 10,20 to 110,60 it
    // lies at 60,40. The button is released where the last move ended.
    const Point half_way{(from.x + to.x) / 2, (from.y + to.y) / 2};
    return {{"mouse", style, "down", word(from), where},
            {"mouse", style, "move", word(half_way), where},
            {"mouse", style, "move", word(to), where},
            {"mouse", style, "up", word(to), where}};
}

Gesture move_by_keys(const Turn& turn)
{
    const std::string modifiers = turn.dice.one_of(kModifiers);
    const Words key{"key", modifiers + turn.dice.one_of(kMovingKeys)};
    // The same key is repeated: once in two cases of three, else 2 to 8 times.
    return Gesture(turn.dice.one_in(3) ? turn.dice.between(2, 8) : 1, key);
}

Gesture press_key(const Turn& turn)
{
    return {{"key", turn.dice.one_of(kActingKeys)}};
}

Gesture type_letter(const Turn& turn)
{
    return typed(std::string(1, static_cast<char>(turn.dice.between('a', 'z'))));
}

Gesture type_text(const Turn& turn)
{
    const WindowKind kind =
        turn.situation.documents.empty() ? WindowKind::Undecided : turn.situation.documents.front().kind;
    // Commands go only to a console or terminal that has the input itself. With a dialog or menu
    // on top, the same front document gets one of the ordinary texts. The line feed ends the
    // command.
    if (turn.situation.layer == Layer::Desktop &&
        (kind == WindowKind::Console || kind == WindowKind::Terminal))
        return typed(std::string(turn.dice.one_of(kCommands)) + '\n');
    return typed(turn.dice.one_of(kTexts));
}

Gesture fill_field(const Turn& turn)
{
    const auto field = any_control(turn, [](ItemKind kind) { return kind == ItemKind::Edit; });
    if (!field)
        return move_by_keys(turn);
    // The click and the two keys come first and empty the field. In one case of twelve nothing is
    // typed after them, so the program also meets empty fields.
    return typed(
        turn.dice.one_in(12) ? "" : turn.dice.one_of(kTexts),
        {{"click", "", "item", std::to_string(field->item)}, {"key", "Ctrl+A"}, {"key", "Backspace"}});
}

Gesture click_in_window(const Turn& turn)
{
    return {{"click", turn.dice.one_of(kClickStyles), "point", word(point_in_window(turn))}};
}

Gesture click_button(const Turn& turn)
{
    const auto button = any_control(turn, [](ItemKind kind) { return kind == ItemKind::Button; });
    return button ? Gesture{{"click", "", "item", std::to_string(button->item)}} : Gesture();
}

Gesture drag_in_window(const Turn& turn)
{
    const Point from = point_in_window(turn);
    // One drag in four may end well outside the window, even at negative coordinates; the others
    // end at a second point chosen like the first.
    const Point to = turn.dice.one_in(4) ? Point{turn.dice.between(-200, 1500), turn.dice.between(-200, 1000)}
                                         : point_in_window(turn);
    return dragged("point", from, to, turn.dice.one_in(6) ? "Shift" : "");
}

Gesture turn_wheel(const Turn& turn)
{
    const auto control = any_control(turn, [](ItemKind) { return true; });
    return {{"wheel", std::to_string(control ? control->item : 0), std::to_string(turn.dice.between(-4, 4))}};
}

Gesture click_menu(const Turn& turn)
{
    // Clicks one entry for each gesture. A menu that this opens is followed by later gestures, as
    // `click_menu` has 20 of the 23 lots in `kInPopUp`.
    return click_entry(turn.app.pop_up_entries(), "menu", turn.dice);
}

Gesture click_tool(const Turn& turn)
{
    return click_entry(turn.app.tools(), "tool", turn.dice);
}

Gesture click_status(const Turn& turn)
{
    return {{"click", turn.dice.one_of(kClickStyles), "status", std::to_string(turn.dice.between(1, 2)),
             std::to_string(turn.dice.between(2, 7))}};
}

Gesture click_on_desktop(const Turn& turn)
{
    return {{"click", turn.dice.one_of(kClickStyles), "desktop", word(point_on_desktop(turn.dice))}};
}

Gesture drag_on_desktop(const Turn& turn)
{
    const Point from = point_on_desktop(turn.dice);
    return dragged("desktop", from, point_on_desktop(turn.dice), "");
}

Gesture activate_window(const Turn& turn)
{
    const auto& documents = turn.situation.documents;
    return documents.empty() ? Gesture() : Gesture{{"activate", turn.dice.one_of(documents).title}};
}

Gesture resize_window(const Turn& turn)
{
    // One size in three is divided by ten, which gives at most 127 by 79, to try windows too small
    // for their contents. The state is set to normal first, so that the size is not asked of an
    // iconic or maximized window.
    const int part = turn.dice.one_in(3) ? 10 : 1;
    const Point size = point_on_desktop(turn.dice);
    return {{"set state", "normal"}, {"resize", word({size.x / part, size.y / part})}};
}

Gesture change_state(const Turn& turn)
{
    return {{"set state", turn.dice.one_of(kStates)}};
}

Gesture close_window(const Turn&)
{
    return {{"close"}};
}

Gesture confirm(const Turn&)
{
    return {{"key", "Return"}};
}

Gesture wait_a_little(const Turn& turn)
{
    // Between 1 and 10 pauses, each a request of its own, so the wait ends early when another
    // layer or dialog comes up.
    return Gesture(turn.dice.between(1, 10), {"pause"});
}

Gesture give_up(const Turn&)
{
    return {};
}

Gesture save_file(const Turn& turn)
{
    // With only four names, saving soon meets files that exist already. They lie directly in the
    // scratch folder, where `open_file` looks.
    const std::string path = turn.app.files().path(fmt::format("file{}", turn.dice.between(1, 4)));
    return {{"file", path, turn.dice.one_in(4) ? "Ascii" : ""}, {"key", "Return"}};
}

/// Any that is there, of the right kind or not.
Gesture open_file(const Turn& turn)
{
    Words paths;
    for (const auto& entry : std::filesystem::directory_iterator(turn.app.files().path())) {
        if (entry.is_regular_file())
            paths.push_back(entry.path());
    }
    // The directory is listed in no particular order; sorting lets the same draw pick the same
    // file. Subfolders are not searched, so the settings under "config" are not offered.
    std::ranges::sort(paths);
    return paths.empty() ? Gesture() : Gesture{{"file", turn.dice.one_of(paths), ""}, {"key", "Return"}};
}

// The weight is the number of lots that the habit gets, and has meaning only relative to the
// others in its table.
struct Habit {
    int weight;
    Gesture (*gesture)(const Turn& turn);
};

// The weights add up to 108, so `click_menu` with 24 is drawn in two cases of nine.
constexpr Habit kOnDesktop[] = {
    {24, click_menu},  {16, click_tool},      {12, move_by_keys},   {14, press_key},      {2, type_letter},
    {5, type_text},    {14, click_in_window}, {4, drag_in_window},  {2, turn_wheel},      {1, click_button},
    {1, click_status}, {2, click_on_desktop}, {1, drag_on_desktop}, {4, activate_window}, {2, resize_window},
    {1, change_state}, {1, close_window},     {2, wait_a_little}};
// Used for a third of the gestures once there are too many windows, and closes one in three of
// four cases. That makes about one gesture in four a close, enough to bring the number down again.
constexpr Habit kOnFullDesktop[] = {{3, close_window}, {1, activate_window}};
constexpr Habit kInDialog[] = {{12, click_in_window}, {8, fill_field}, {4, move_by_keys},   {2, press_key},
                               {2, type_letter},      {1, type_text},  {1, drag_in_window}, {1, turn_wheel},
                               {4, click_button},     {5, confirm},    {1, close_window},   {1, give_up}};
/// It types no repeat count, as a self test of many passes rightly takes minutes.
constexpr Habit kInSelfTest[] = {{3, click_in_window}, {1, click_button}, {1, confirm}};
constexpr Habit kInPopUp[] = {{20, click_menu}, {1, move_by_keys}, {1, press_key}, {1, give_up}};
constexpr Habit kInSaveDialog[] = {{5, save_file}, {1, give_up}};
constexpr Habit kInOpenDialog[] = {{5, open_file}, {1, give_up}};
// For the time when the program takes no input: mostly waiting, with a few keys and clicks to try
// whether it really stays shut.
constexpr Habit kShutOut[] = {{4, wait_a_little}, {1, press_key}, {1, click_on_desktop}, {1, give_up}};
constexpr Habit kKeepOut[] = {{1, give_up}};

std::span<const Habit> habits_for(const Turn& turn)
{
    // The titles are tested before the layer, as these dialogs would otherwise get the habits of
    // any other dialog.
    const Situation& situation = turn.situation;
    // The one would end the run, and the other could choose a real printer.
    if (situation.dialog == "Exit Tracova" || situation.dialog == "Printer Setup")
        return kKeepOut;
    if (situation.dialog == "Selftest")
        return kInSelfTest;
    switch (situation.layer) {
    case Layer::PopUp: return kInPopUp;
    case Layer::Dialog: return kInDialog;
    case Layer::OpenDialog: return kInOpenDialog;
    case Layer::SaveDialog: return kInSaveDialog;
    case Layer::Work: return kShutOut;
    case Layer::Help: return kKeepOut;
    case Layer::Desktop: break;
    }
    // This takes at least ten windows. The dice are not thrown for fewer.
    if (situation.documents.size() > kManyWindows && turn.dice.one_in(3))
        return kOnFullDesktop;
    return kOnDesktop;
}

} // namespace

Gesture random_gesture(App& app, const Situation& situation, Dice& dice)
{
    const Turn turn{app, situation, dice};
    // Each habit is entered as often as its weight says, so that an even draw over the lots
    // follows the weights. Every table has a habit of positive weight, so there is always a lot to
    // draw. The pointers stay good because the tables are constants that last as long as the
    // program.
    std::vector<const Habit*> lots;
    for (const Habit& habit : habits_for(turn))
        lots.insert(lots.end(), habit.weight, &habit);
    return dice.one_of(lots)->gesture(turn);
}

} // namespace tracova
