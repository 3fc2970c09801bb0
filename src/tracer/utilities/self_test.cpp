/*
 * Asks which boards to test and how often, runs the tracer's self test over the link and shows its
 * progress, failures and verdicts. run_self_test collects the boards, takes the request from the
 * dialog and gives selftest_tracer a set of callbacks that open the boxes while the test runs. The
 * progress box and its last text are shared by those callbacks, so that a failure dialog can take
 * the box's place and then bring it back. A board's entry indexes both the request and the
 * results, while its item number serves the dialogs.
 */
#include "tracer/utilities/self_test.h"

#include "link/tracer_status.h"
#include "link/utilities/self_test_protocol.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "records/result.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/messages.h"
#include "tracer/cut_off.h"
#include "tracer/utilities/notice_box.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace tracova {
namespace {

constexpr DialogId kBoardDialog{2036};
constexpr DialogId kErrorDialog{2039};
constexpr DialogId kMemoryErrorDialog{2013};
constexpr DialogId kResultDialog{2033};
constexpr DialogId kProgressBox{2223};
// Items added at run time start at 100 for the boards and at 200 for the verdicts, clear of the
// low numbers that the dialogs already use.
enum Item { Boards = 1, Passes = 3, Ok, FirstBoard = 100, FirstResult = 200 };

constexpr std::size_t kExerciserEntry = 6;
// The index of a letter is added to FirstBoard, so T, at index 4, stands for item 104. The order
// has to stay in step with Board::item.
constexpr std::string_view kBoardKeys = "VPXMTD"; // By item.
constexpr char kPassesKey = 'R';

/// A board that can be tested.
struct Board {
    std::size_t entry; ///< Its place in the request and in the results.
    std::string label;

    // Entry 6 becomes item 105 and the others are 100 plus their entry, so a board with entry 5
    // would clash with the exerciser.
    int item() const { return FirstBoard + static_cast<int>(entry == kExerciserEntry ? entry - 1 : entry); }
};

NoticeBox progress_box(kProgressBox);
// Keeps the last progress message, because ask_to_continue removes the box and needs the text to
// show it again.
std::string progress_text;

// An empty name marks a bus kind without a testable board, and testable_boards passes over it. A
// new kind therefore stays out of the dialog until it gets a case here.
std::string_view analyzer_name(BusKind kind)
{
    switch (kind) {
    case BusKind::Main: return isKRNAll() ? "PCI Analyzer" : "VME Analyzer";
    case BusKind::P2: return "P2 Analyzer";
    case BusKind::QmexMain: return "QMEX VME Analyzer";
    case BusKind::QmexP2: return "QMEX P2 Analyzer";
    case BusKind::Timing:
        if (!isKRNAll())
            return "WQN310-PB Analyzer";
        return isPiggy(piggy::kAnyPci620Timing) ? "PWQN620-PB Analyzer" : "PWQN-PB Analyzer";
    default: return {};
    }
}

bool is_target(const ModelInfo& entry)
{
    return entry.present && entry.configured;
}

std::vector<Board> testable_boards()
{
    std::vector<Board> boards;
    for (const BusKind kind : kAllBusKinds) {
        const auto is_its_target = [&](const ModelInfo& entry) {
            return is_target(entry) && entry.bus_kind == kind;
        };
        // Several targets on one bus kind still give a single board, since the request has one
        // place for each kind.
        if (!analyzer_name(kind).empty() && std::ranges::any_of(get_all_models_info(), is_its_target))
            boards.push_back({bus_index(kind), fmt::format("{}{}", kMnemonicMarker, analyzer_name(kind))});
    }
    // The exerciser depends on the option board alone, so it can be the only board in the list
    // when no model is a target.
    if (isPiggy(piggy::kAnyVmeExerciser))
        boards.push_back({kExerciserEntry, fmt::format("V{}GXR-PB", kMnemonicMarker)});
    return boards;
}

struct SelfTestRequest {
    SelfTestSelection chosen{};
    int passes = 0;
};

/// A request without passes is none.
Result<SelfTestRequest> ask_for_test(const std::vector<Board>& boards)
{
    Dialog dialog(kBoardDialog);
    for (int row = 0; const Board& board : boards) {
        DLG_AddItem(dialog, board.item(), {ItemKind::Check, board.label}, GridPlace{Boards, row++});
        DLG_SetChecked(dialog, board.item());
    }
    DLG_SetText(dialog, Passes, "1");
    DLG_SetFocus(dialog, Passes);
    SelfTestRequest request;
    // A bad count keeps the dialog going with the user's choices intact. Leaving by anything but
    // OK ends the loop with passes still 0, which the caller takes as a cancelled request.
    while (request.passes == 0 && dialog.run() == Ok) {
        const std::string passes = DLG_GetText(dialog, Passes);
        if (passes.empty())
            return Msg::MissingText;
        // Text without a leading number and negative numbers both end up as 0: "-2" brings the
        // message and another round, while "3" ends the loop.
        request.passes = static_cast<int>(std::max(leading_number(passes).value_or(0), 0LL));
        if (request.passes == 0)
            show_msg(Msg::BadCharacter);
    }
    for (const Board& board : boards)
        request.chosen[board.entry] = DLG_IsChecked(dialog, board.item());
    return request;
}

void selftestmessage_display(std::string_view text)
{
    progress_text = text;
    progress_box.show(text);
}

/// Runs a failure dialog in place of the progress box, and tells whether the test is to go on.
bool ask_to_continue(DialogId id, int continue_item, const std::function<void(Window&)>& fill)
{
    selftestmessage_dispose();
    {
        Dialog dialog(id);
        fill(dialog);
        // When the user stops the test, the progress box stays away.
        if (dialog.run() != continue_item)
            return false;
    }
    // The inner block has destroyed the failure dialog by now, so the two are not on screen
    // together.
    progress_box.show(progress_text);
    return true;
}

bool selftestmiscerrdlog_create(std::string_view text)
{
    enum { Continue = 1, Text = 3 };
    return ask_to_continue(kErrorDialog, Continue, [&](Window& dialog) { DLG_SetText(dialog, Text, text); });
}

std::string hex_row(std::string row, const Bytes& bytes)
{
    for (const std::uint8_t byte : bytes)
        row += fmt::format(" {:02X}", byte);
    return row;
}

// The three rows have two meanings. With error.written set they are value, mask and written bytes;
// without it they are the written and the read bytes, and the third row is hidden.
bool selftestmemerrdlog_create(const MemoryError& error)
{
    enum { Address = 1, Indices, First, Second, Written, Continue = 7 };
    return ask_to_continue(kMemoryErrorDialog, Continue, [&](Window& dialog) {
        std::string indices = "Bytes: ";
        // Each index takes three characters, like each byte from hex_row, and the row titles are
        // all seven characters long. In a fixed-width font index 10 thus stands right above the
        // eleventh byte.
        for (std::size_t i = 0; i < error.first.size(); ++i)
            indices += fmt::format(" {:2}", i);
        WND_SetTitle(dialog, error.test + " failed");
        DLG_SetText(dialog, Address, fmt::format("Failure at Address: {:08X}", error.address));
        DLG_SetText(dialog, Indices, indices);
        DLG_SetText(dialog, First, hex_row(error.written ? "Value: " : "Write: ", error.first));
        DLG_SetText(dialog, Second, hex_row(error.written ? "Mask : " : "Read : ", error.second));
        DLG_SetText(dialog, Written, hex_row("Write: ", error.written.value_or(Bytes())));
        DLG_SetVisible(dialog, Written, error.written.has_value());
    });
}

void selftestenddlog_create(const std::vector<Board>& boards, const SelfTestSelection& chosen,
                            const SelfTestResults& results)
{
    constexpr std::array<std::string_view, 4> kVerdicts{"NOT RUN", "PASSED", "FAILED", "????"};
    selftestmessage_dispose();
    Dialog dialog(kResultDialog);
    for (int row = 0; const Board& board : boards) {
        const auto verdict = kVerdicts[std::min<std::size_t>(results[board.entry], kVerdicts.size() - 1)];
        DLG_AddItem(dialog, board.item(), {ItemKind::Check, skip_shortcut(board.label)},
                    GridPlace{Boards, row, 0});
        DLG_SetChecked(dialog, board.item(), chosen[board.entry]);
        DLG_AddItem(dialog, FirstResult + row, {ItemKind::Label, std::string(verdict)},
                    GridPlace{Boards, row, 1});
        ++row;
    }
    // The check boxes only record what was chosen.
    dialog.run([&](int item) { DLG_SetChecked(dialog, item, !DLG_IsChecked(dialog, item)); });
}

} // namespace

void run_self_test(void (*before_test)())
{
    const std::vector<Board> boards = testable_boards();
    // A target whose bus kind has no name here still lets the dialog open, only without a check
    // box for it.
    if (boards.empty() && std::ranges::none_of(get_all_models_info(), is_target))
        return;
    const auto request = ask_for_test(boards);
    // The request holds a value only if there was no error, so the error has to be dealt with
    // before passes is read.
    if (show_failure(request.error(), MessageKind::Box) || request->passes == 0)
        return;

    before_test();
    cursor_busy();
    // The text outlives a run. Left as it was, it would come back if a failure were reported
    // before the first progress message.
    progress_text.clear();
    bool finished = false;
    const SelfTestObserver observer{
        .progress = selftestmessage_display,
        .error = selftestmiscerrdlog_create,
        .memory_error = selftestmemerrdlog_create,
        .finished =
            [&](const SelfTestResults& results) {
                // Runs inside selftest_tracer, which has yet to return, so the busy cursor is set
                // again once the result dialog has closed.
                selftestenddlog_create(boards, request->chosen, results);
                finished = true;
                cursor_busy();
            },
    };
    const Msg result = selftest_tracer(request->passes, request->chosen, observer);
    // Needed for the runs that end without results, since otherwise only selftestenddlog_create
    // takes the box away.
    selftestmessage_dispose();
    // After the results only the reset that follows them is left, and the link tells what becomes of it.
    if (finished)
        show_failure_on_line(result, MessageKind::Box);
    else
        show_failure(cut_off_message(TracerWork::SelfTest, result, false), MessageKind::Box);
}

void selftestmessage_dispose()
{
    progress_box.remove();
}

// Handles R, which moves to the count, and the board letters, which flip a check box. These return
// 0 at once; other letters, keys with Ctrl and other events go on to link_polling_filter.
int selftestdlog_filterproc(Window& dialog, Event& event)
{
    // The count is a number, so these letters work wherever the focus is.
    const char letter = event.kind == EventKind::KeyDown && !event.ctrl ? to_upper(event.character) : '\0';
    if (letter == kPassesKey) {
        DLG_SetFocus(dialog, Passes);
        return 0;
    }
    const std::size_t board = letter != '\0' ? kBoardKeys.find(letter) : kBoardKeys.npos;
    if (board == kBoardKeys.npos)
        return link_polling_filter(dialog, event);
    const int item = FirstBoard + static_cast<int>(board);
    DLG_SetChecked(dialog, item, !DLG_IsChecked(dialog, item));
    return 0;
}

// Only Escape, Return and Tab reach the standard filter. Any other key beeps and is swallowed, so
// typing ahead during a long test cannot answer the question, while events other than key presses
// pass as usual.
int selftest_failure_filter(Window& dialog, Event& event)
{
    if (event.kind != EventKind::KeyDown || event.key == Key::Escape || event.key == Key::Return ||
        event.key == Key::Tab)
        return DLG_StdFilter(dialog, event);
    WX_Beep();
    return 0;
}

} // namespace tracova
