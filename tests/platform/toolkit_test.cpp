/*
 * Drives the toolkit as the program's loops do: events go in through DLG_StdFilter or through Qt's
 * queue, and the state of the dialogs is read back. The first tests cover fields, keys, lists,
 * windows and timers with events made by hand. The later fixtures build on each other: one brings
 * the mouse through the window system to a text view, one posts input while the program waits for
 * the tracer, and the last adds a box whose Cancel must work during that wait. Time is mostly a
 * fake clock that advances by ticks.
 */
#include "platform/system/comm_pump.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/lists.h"
#include "platform/toolkit/procedures.h"
#include "platform/toolkit/qt/toolkit.h"
#include "support/running_toolkit.h"
#include "support/scratch.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace tracova {
namespace {

constexpr DialogId kListWindow{2002};
constexpr DialogId kValueBox{2032};
/// A grid of boards above a field for the number of passes, and OK and Cancel below.
constexpr DialogId kBoardsDialog{2036};
// The numbers follow the items of the dialog. The boards are added by the tests, from 10 on, clear
// of those already there.
enum BoardsItem { kBoards = 1, kPasses = 3, kBoardsOk, kBoardsCancel, kFirstBoard = 10 };
constexpr DialogId kTerminalWindow{2222};
constexpr int kField = 4;
constexpr int kBody = 2;

class Toolkit : public testing::Test {
protected:
    // Set up before the members of the derived fixtures, which open their windows as they are
    // initialised.
    RunningToolkit running_;
};

TEST_F(Toolkit, AnEditFieldTakesOnlyWhatItsPictureAllows)
{
    const struct {
        const char* picture;
        const char* before;
        const char* typed;
        // Characters that the picture refuses are dropped and the rest are kept: in "^4H" the g is
        // refused, letters become capitals and a fifth digit finds no room. Fixed characters such
        // as the colon are put in or stepped over, so 234 typed over "11:11" gives "23:41".
        const char* after;
    } cases[] = {{"UUU", "", "1a-23", "123"},        {"^4H", "", "bgEef0", "BEEF"},
                 {"^9N", "", "a b_1!", "ab_1"},      {"UU:UU.UU", "", "1234.5", "12:34.5"},
                 {"UU:UU", "11:11", "234", "23:41"}, {"S^2U", "", "--12", "-12"}};
    Window& dialog = DLOG_New(kValueBox);
    WND_Select(dialog);
    for (const auto& [picture, before, typed, after] : cases) {
        DLG_SetPicture(dialog, kField, picture);
        DLG_SetText(dialog, kField, before);
        // With the caret at the start, typing into a filled field overwrites it from its first
        // character.
        DLG_SetSelection(dialog, kField, {0, 0});
        for (const char character : std::string_view(typed)) {
            Event event = character_event(character);
            DLG_StdFilter(dialog, event);
        }
        EXPECT_EQ(DLG_GetText(dialog, kField), after) << picture;
    }
}

TEST_F(Toolkit, ALetterTypedIntoATextFieldActsAsAMnemonicOnlyWithAlt)
{
    const struct {
        int focus;
        bool alt;
        bool checked_after;
        int focus_after;
        // The field refuses the v, yet without Alt the letter must not reach the check box. With
        // Alt, or with the focus on a button, it switches the box off and moves the focus there.
        const char* after;
    } cases[] = {{kPasses, false, true, kPasses, "1"},
                 {kPasses, true, false, kFirstBoard, "1"},
                 {kBoardsOk, false, false, kFirstBoard, "1"}};
    Window& dialog = DLOG_New(kBoardsDialog);
    // The character \x01 marks the V after it as the mnemonic.
    DLG_AddItem(dialog, kFirstBoard, {ItemKind::Check, "\x01VME Analyzer"}, GridPlace{kBoards});
    // A picture that refuses the letter, as a line number's does.
    DLG_SetPicture(dialog, kPasses, "^5U");
    WND_Select(dialog);
    for (const auto& [focus, alt, checked_after, focus_after, after] : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << focus << (alt ? ", Alt" : ""));
        // Each case starts from a checked box, so that an unchecked one afterwards proves the
        // mnemonic acted.
        DLG_SetChecked(dialog, kFirstBoard);
        DLG_SetText(dialog, kPasses, "1");
        DLG_SetSelection(dialog, kPasses, {1, 1});
        DLG_SetFocus(dialog, focus);
        Event event = character_event('v');
        event.alt = alt;
        EXPECT_EQ(DLG_StdFilter(dialog, event), 0);
        EXPECT_EQ(DLG_IsChecked(dialog, kFirstBoard), checked_after);
        EXPECT_EQ(DLG_GetFocus(dialog), focus_after);
        EXPECT_EQ(DLG_GetText(dialog, kPasses), after);
    }
}

TEST_F(Toolkit, TabReadsAGridRowByRowWhateverOrderItsItemsCameIn)
{
    Window& dialog = DLOG_New(kBoardsDialog);
    // The second row is added first, and with the higher number, so that the order of adding would
    // show in the result.
    DLG_AddItem(dialog, kFirstBoard + 1, {ItemKind::Check, "Second"}, GridPlace{.grid = kBoards, .row = 1});
    DLG_AddItem(dialog, kFirstBoard, {ItemKind::Check, "First"}, GridPlace{.grid = kBoards, .row = 0});
    WND_Select(dialog);
    DLG_SetFocus(dialog, kPasses);
    std::vector<int> visited;
    // Five presses go once round the dialog: on from the field to the buttons, back to the top for
    // the grid, and to the field again.
    for (int press = 0; press < 5; ++press) {
        Event tab = key_event(Key::Tab);
        DLG_StdFilter(dialog, tab);
        visited.push_back(DLG_GetFocus(dialog));
    }
    EXPECT_THAT(visited,
                testing::ElementsAre(kBoardsOk, kBoardsCancel, kFirstBoard, kFirstBoard + 1, kPasses));
}

TEST_F(Toolkit, AListCountsPartlyVisibleCellsAndScrollsWithinItself)
{
    Window& window = DLOG_New(kListWindow);
    List& list = LST_Get(window, kBody);
    LST_SetStyle(list, {.frame = 0});
    LST_Resize(list, 3, 10);
    const int height = LST_RowHeight(list, 1);
    // One pixel more than two rows: the third row shows just that much and must still count as
    // visible.
    DLG_SetRect(window, kBody, Rect::sized(10, 20, LST_ColumnWidth(list, 1), 2 * height + 1));
    EXPECT_EQ(LST_VisibleCells(list), (Rect{1, 1, 1, 3}));

    // The text starts in column 2, row 5. Column 4 does not exist, and writing there must do no
    // harm. The row added at the top moves the text to row 6, and deleting column 1 moves it to
    // column 1.
    LST_SetText(list, {2, 5}, "a\1b");
    LST_SetText(list, {4, 5}, "outside");
    LST_AddRows(list, 0);
    LST_DeleteColumns(list, 1);
    // The view moves four rows on, so row 5 is on top and row 6 below it. Sideways it is already
    // at the first column and stays there.
    LST_Scroll(list, 3, -4);
    const auto cell = LST_FindCell(list, {10, 20 + height});
    ASSERT_EQ(cell, (Cell{1, 6}));
    EXPECT_EQ(LST_GetText(list, *cell), "a\1b");

    // Asks for more rows than there are and so removes everything from row 3 on. The view falls
    // back to the last row left, row 2, with no cell below it.
    LST_DeleteRows(list, 3, 100);
    EXPECT_EQ(LST_VisibleCells(list), (Rect{1, 2, 1, 2}));
    EXPECT_FALSE(LST_FindCell(list, {10, 20 + height}));
}

TEST_F(Toolkit, ActivationIsToldAtOnceAndAClosingWindowMayRefuse)
{
    // Static, so that the procedure, a lambda that captures nothing, can reach it.
    static std::vector<std::string> calls;
    const auto open = [](const char* title) -> Window& {
        Window& window = DLOG_New(kListWindow);
        WND_SetTitle(window, title);
        WND_Procs(window).activate = [](Window& self, bool on) {
            calls.push_back(WND_GetTitle(self) + (on ? "+" : "-"));
        };
        WND_Select(window);
        return window;
    };
    Window& a = open("a");
    Window& b = open("b");
    // A procedure that returns false keeps its window open and in front.
    WND_Procs(b).close = [](Window&) { return false; };
    EXPECT_FALSE(WND_Dispose(b));
    EXPECT_THAT(WND_List(), testing::ElementsAre(&b, &a));

    WND_Procs(b).close = nullptr;
    EXPECT_TRUE(WND_Dispose(b));
    EXPECT_FALSE(WND_IsOpen(b));
    // Opening b tells a first that it is no longer active. Once b has closed, a is told that it is
    // active again, but b gets no call of its own.
    EXPECT_THAT(calls, testing::ElementsAre("a+", "a-", "b+", "a+"));
}

TEST_F(Toolkit, ATimerDoesNotMakeUpForMissedCalls)
{
    const FakeClock clock;
    int calls = 0;
    UiTimer timer;
    timer.start(5 * kTick, [&] { ++calls; });
    // Many periods go by during the delay. The twenty passes give the timer its chances to make
    // them up, yet it calls once.
    EVNT_Delay(100);
    for (int pass = 0; pass < 20; ++pass) {
        Event event = EVNT_Poll();
        EVNT_System(event);
    }
    EXPECT_EQ(calls, 1);
}

/// A text view in front, with the mouse in the hands of the window system.
class PressOnATextView : public Toolkit {
protected:
    PressOnATextView()
    {
        WND_Select(window_);
        std::string text;
        for (int line = 0; line < 100; ++line)
            text += "line " + std::to_string(line) + "\n";
        DLG_SetText(window_, kText, text);
        // Drops what opening the window has brought, so that the tests see their own input alone.
        EVNT_FlushAll();
    }

    Point middle_of(int offset) const
    {
        // The centre of a character stays clear of its neighbours' edges, whatever the font
        // measures.
        const Rect character = DLG_CharacterRect(window_, kText, offset);
        return {(character.left + character.right) / 2, (character.top + character.bottom) / 2};
    }

    /// One at a time, as a hand brings them, through the window system.
    void bring(QTest::MouseAction action, Point where, Qt::MouseButton button = Qt::LeftButton)
    {
        // The event goes to the top-level window and not to the view, so that Qt itself finds the
        // widget under the pointer, and the one that holds the mouse during a drag.
        QWidget* top_level = window_.surface->window();
        const QPoint at = window_.surface->mapTo(top_level, QPoint(where.x, where.y));
        QTest::mouseEvent(action, top_level->windowHandle(), button, Qt::NoModifier, at);
        take_input();
    }

    /// Gives the window what the loops take, until they have nothing more.
    void take_input()
    {
        // Handling an event can bring further ones, so it polls until there are none.
        for (Event event = EVNT_Poll(); event.kind != EventKind::Null; event = EVNT_Poll()) {
            if (event.window == &window_)
                DLG_StdFilter(window_, event);
        }
    }

    Window& window_ = DLOG_New(kTerminalWindow);
    static constexpr int kText = 1;
};

TEST_F(PressOnATextView, InTheSelectionSelectsAnewWhereQtWouldDragTheTextAway)
{
    DLG_SetSelection(window_, kText, {0, 6});
    bring(QTest::MousePress, middle_of(2));
    // Each of the first ten lines takes seven characters with its line end, so 7 + 3 lies in the
    // second line.
    bring(QTest::MouseMove, middle_of(7 + 3));
    bring(QTest::MouseRelease, middle_of(7 + 3));
    EXPECT_EQ(DLG_GetSelection(window_, kText), (TextRange{2, 7 + 3}));

    // The right button drags nothing, and leaves the selection to be copied.
    bring(QTest::MousePress, middle_of(7 + 2), Qt::RightButton);
    bring(QTest::MouseRelease, middle_of(7 + 2), Qt::RightButton);
    EXPECT_EQ(DLG_GetSelection(window_, kText), (TextRange{2, 7 + 3}));
}

TEST_F(PressOnATextView, EndsWhenItsReleaseWentToNobody)
{
    // Dragged below the view, which then scrolls and selects after the pointer until the press ends.
    bring(QTest::MousePress, middle_of(0));
    // 40 pixels below the lower edge is enough to start the scrolling.
    bring(QTest::MouseMove, {middle_of(0).x, DLG_GetRect(window_, kText).bottom + 40});
    const TextRange selected = DLG_GetSelection(window_, kText);
    // Without a selection made by the drag, the comparison at the end would prove nothing.
    ASSERT_GT(selected.end, 0);
    // Out of sight for a moment, the view is no longer the widget that Qt gives the release to.
    QWidget* view = static_cast<QAbstractScrollArea*>(find_item(window_, kText)->widget)->viewport();
    view->hide();
    view->show();
    bring(QTest::MouseRelease, middle_of(0));
    // Its scrolling goes by Qt's own timer, which counts real time.
    for (int ticks = 0; ticks < 10; ++ticks) {
        // Half a second in all. If the press were still in force, the scrolling would go on and
        // change the selection.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication::processEvents();
        take_input();
    }
    EXPECT_EQ(DLG_GetSelection(window_, kText), selected);
}

/// A dialog in front, and input for it as the window system brings it.
class WaitForTheTracer : public Toolkit {
protected:
    WaitForTheTracer()
    {
        WND_Select(dialog_);
        // Input left over from opening the dialog would otherwise be counted with that of the
        // test.
        EVNT_FlushAll();
    }

    void click()
    {
        QWindow* handle = dialog_.surface->windowHandle();
        const QPointF inside(10, 10);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            // Posted and not sent, so that it lies in Qt's queue until the next tick, as input
            // does that arrives while the program is busy.
            QCoreApplication::postEvent(handle, new QMouseEvent(type, inside, handle->mapToGlobal(inside),
                                                                Qt::LeftButton, buttons, Qt::NoModifier));
        }
    }

    void type_7()
    {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(dialog_.surface->windowHandle(),
                                        new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, "7"));
    }

    /// One tick of a wait that takes no input.
    void tick()
    {
        // The time has to move on before the wait is told, since the length of a wait is read from
        // this clock.
        clock_sleep(kTick);
        present_while_waiting();
    }

    /// What the loops take once the wait is over, but the marks of presses.
    static std::vector<EventKind> after_the_wait()
    {
        std::vector<EventKind> taken;
        for (Event event = EVNT_Poll(); event.kind != EventKind::Null; event = EVNT_Poll()) {
            // Task events mark presses and carry no input, so they would only blur the comparison.
            if (event.kind != EventKind::Task)
                taken.push_back(event.kind);
        }
        return taken;
    }

    const FakeClock clock_;
    Window& dialog_ = DLOG_New(kValueBox);
    // The count at the start, so that a test compares just the beeps of its own input.
    const int beeps_ = toolkit().beeps;
};

TEST_F(WaitForTheTracer, KeepsKeysForLaterAndDropsClicks)
{
    // The wait is under way before the input arrives.
    tick();
    click();
    type_7();
    tick();
    EXPECT_THAT(after_the_wait(), testing::ElementsAre(EventKind::KeyDown, EventKind::KeyUp));
    // One beep tells of the dropped click, though a press and a release were posted.
    EXPECT_EQ(toolkit().beeps - beeps_, 1);
}

TEST_F(WaitForTheTracer, ThatGoesOnForASecondDropsTheKeysTypedAtIt)
{
    // Each key would start another request, and another wait as long.
    const std::pair<int, int> cases[] = {{1, 60}, {60, 1}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::Message() << before << " ticks before the key");
        const int beeps = toolkit().beeps;
        for (int ticks = 0; ticks < before; ++ticks)
            tick();
        type_7();
        for (int ticks = 0; ticks < after; ++ticks)
            tick();
        // Taking input also ends the wait, so the next case begins a new one.
        EXPECT_THAT(after_the_wait(), testing::IsEmpty());
        EXPECT_EQ(toolkit().beeps - beeps, 1);
    }
    tick();
    type_7();
    tick();
    EXPECT_EQ(after_the_wait().size(), 2u) << "The next wait keeps them again";
}

TEST_F(WaitForTheTracer, ThatTakesInputFromItsOwnLoopLeavesItThere)
{
    // So an upload's Cancel is pressed with the mouse as well as with Escape.
    std::vector<EventKind> taken;
    for (int ticks = 0; ticks < 3; ++ticks) {
        if (ticks == 1) {
            click();
            type_7();
        }
        tick();
        // Polling after each tick is what sets this loop apart from a wait that takes no input:
        // the click is kept and nothing beeps.
        for (Event event = EVNT_Poll(); event.kind != EventKind::Null; event = EVNT_Poll()) {
            if (event.kind != EventKind::Task)
                taken.push_back(event.kind);
        }
    }
    EXPECT_THAT(taken, testing::ElementsAre(EventKind::MouseDown, EventKind::MouseUp, EventKind::KeyDown,
                                            EventKind::KeyUp));
    EXPECT_EQ(toolkit().beeps, beeps_);
}

/// A box whose Cancel ends the work that the program waits for, as the progress box's does.
class BoxThatEndsTheWork : public WaitForTheTracer {
protected:
    BoxThatEndsTheWork()
    {
        // The base class has put its own dialog in front, and the box has to be there to get the
        // keys.
        WND_Select(box_);
        EVNT_FlushAll();
        // As long as a hand takes: it has been waiting for a while.
        for (int ticks = 0; ticks < 70; ++ticks)
            tick();
    }

    /// The box, with procedures that note what the user did.
    static Window& open_box()
    {
        // The procedures are added before the box is opened, so that they are in place when it is.
        RSRC_Add("percentdlog_drawproc", [](Window&) {});
        RSRC_Add("percentdlog_closeproc", [](Window&) {
            cancels.push_back("closed");
            return true;
        });
        RSRC_Add("percentcancelitm_actionproc", [](Window& box, int, ItemAction action) {
            if (action == ItemAction::Chosen) {
                cancels.push_back("cancel");
                // Disposing of the box runs its close procedure, so a cancelled box notes "cancel"
                // and then "closed".
                WND_Dispose(box);
            }
        });
        cancels.clear();
        return DLOG_New(kProgressBox);
    }

    /// Brings a press or a release of the mouse on the Cancel button, as the window system does.
    void mouse_on_cancel(QEvent::Type type)
    {
        QWidget* top_level = box_.surface->window();
        const Rect button = DLG_GetRect(box_, kCancel);
        // The rectangle belongs to the dialog's surface, while the event needs a point of the
        // top-level window.
        const QPointF at = box_.surface->mapTo(
            top_level, QPoint((button.left + button.right) / 2, (button.top + button.bottom) / 2));
        QWindow* handle = top_level->windowHandle();
        const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(handle, new QMouseEvent(type, at, handle->mapToGlobal(at), Qt::LeftButton,
                                                            buttons, Qt::NoModifier));
    }

    static constexpr DialogId kProgressBox{2009};
    static constexpr int kCancel = 1;
    // Static because the procedures capture nothing. open_box() empties it, or one test would see
    // the notes of another.
    static inline std::vector<std::string> cancels;
    Window& box_ = open_box();
};

TEST_F(BoxThatEndsTheWork, TakesAClickOnItsButtonAtOnceInAWait)
{
    // Press and release come in separate ticks, as from a hand, so the button must keep the press
    // from one tick to the next.
    mouse_on_cancel(QEvent::MouseButtonPress);
    tick();
    mouse_on_cancel(QEvent::MouseButtonRelease);
    tick();
    EXPECT_THAT(cancels, testing::ElementsAre("cancel", "closed")) << "Before the wait is over";
    EXPECT_FALSE(WND_IsOpen(box_));
    EXPECT_EQ(toolkit().beeps, beeps_);
}

TEST_F(BoxThatEndsTheWork, TakesItsCloseBoxAndEscapeAtOnceInAWait)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        cancels.clear();
        // The close box has used up the fixture's box in the first round, so Escape needs a new
        // one.
        Window& box = escape ? open_box() : box_;
        WND_Select(box);
        // Clears what came with the new box and puts an end to the wait so far; the tick after it
        // begins another.
        EVNT_FlushAll();
        tick();
        QWidget* top_level = box.surface->window();
        if (escape) {
            for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(top_level->windowHandle(),
                                            new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
        } else {
            // Goes to the widget, as a click on the close box of its frame would, and must end in
            // the same Cancel as Escape.
            QCoreApplication::postEvent(top_level, new QCloseEvent);
        }
        tick();
        EXPECT_THAT(cancels, testing::ElementsAre("cancel", "closed"));
    }
    EXPECT_EQ(toolkit().beeps, beeps_);
}

} // namespace
} // namespace tracova
