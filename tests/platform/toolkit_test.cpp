#include "platform/system/comm_pump.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/lists.h"
#include "platform/toolkit/qt/toolkit.h"
#include "support/running_toolkit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gmock/gmock.h>

namespace tracova {
namespace {

constexpr DialogId kListWindow{2002};
constexpr DialogId kValueBox{2032};
constexpr int kField = 4;
constexpr int kBody = 2;

class Toolkit : public testing::Test {
protected:
    RunningToolkit running_;
};

TEST_F(Toolkit, AnEditFieldTakesOnlyWhatItsPictureAllows)
{
    const struct {
        const char* picture;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {{"UUU", "", "1a-23", "123"},        {"^4H", "", "bgEef0", "BEEF"},
                 {"^9N", "", "a b_1!", "ab_1"},      {"UU:UU.UU", "", "1234.5", "12:34.5"},
                 {"UU:UU", "11:11", "234", "23:41"}, {"S^2U", "", "--12", "-12"}};
    Window& dialog = DLOG_New(kValueBox);
    WND_Select(dialog);
    for (const auto& [picture, before, typed, after] : cases) {
        DLG_SetPicture(dialog, kField, picture);
        DLG_SetText(dialog, kField, before);
        DLG_SetSelection(dialog, kField, {0, 0});
        for (const char character : std::string_view(typed)) {
            Event event = character_event(character);
            DLG_StdFilter(dialog, event);
        }
        EXPECT_EQ(DLG_GetText(dialog, kField), after) << picture;
    }
}

TEST_F(Toolkit, AListCountsPartlyVisibleCellsAndScrollsWithinItself)
{
    Window& window = DLOG_New(kListWindow);
    List& list = LST_Get(window, kBody);
    LST_SetStyle(list, {.frame = 0});
    LST_Resize(list, 3, 10);
    const int height = LST_RowHeight(list, 1);
    DLG_SetRect(window, kBody, Rect::sized(10, 20, LST_ColumnWidth(list, 1), 2 * height + 1));
    EXPECT_EQ(LST_VisibleCells(list), (Rect{1, 1, 1, 3}));

    LST_SetText(list, {2, 5}, "a\1b");
    LST_SetText(list, {4, 5}, "outside");
    LST_AddRows(list, 0);
    LST_DeleteColumns(list, 1);
    LST_Scroll(list, 3, -4);
    const auto cell = LST_FindCell(list, {10, 20 + height});
    ASSERT_EQ(cell, (Cell{1, 6}));
    EXPECT_EQ(LST_GetText(list, *cell), "a\1b");

    LST_DeleteRows(list, 3, 100);
    EXPECT_EQ(LST_VisibleCells(list), (Rect{1, 2, 1, 2}));
    EXPECT_FALSE(LST_FindCell(list, {10, 20 + height}));
}

TEST_F(Toolkit, ActivationIsToldAtOnceAndAClosingWindowMayRefuse)
{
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
    WND_Procs(b).close = [](Window&) { return false; };
    EXPECT_FALSE(WND_Dispose(b));
    EXPECT_THAT(WND_List(), testing::ElementsAre(&b, &a));

    WND_Procs(b).close = nullptr;
    EXPECT_TRUE(WND_Dispose(b));
    EXPECT_FALSE(WND_IsOpen(b));
    EXPECT_THAT(calls, testing::ElementsAre("a+", "a-", "b+", "a+"));
}

TEST_F(Toolkit, ATimerDoesNotMakeUpForMissedCalls)
{
    const FakeClock clock;
    int calls = 0;
    UiTimer timer;
    timer.start(5 * kTick, [&] { ++calls; });
    EVNT_Delay(100);
    for (int pass = 0; pass < 20; ++pass) {
        Event event = EVNT_Poll();
        EVNT_System(event);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(Toolkit, AWaitForTheTracerKeepsKeysForLaterAndDropsClicks)
{
    Window& dialog = DLOG_New(kValueBox);
    WND_Select(dialog);
    EVNT_FlushAll();
    const int beeps = toolkit().beeps;
    QWindow* handle = dialog.surface->windowHandle();
    const QPointF inside(10, 10);
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(handle, new QMouseEvent(type, inside, handle->mapToGlobal(inside),
                                                            Qt::LeftButton, buttons, Qt::NoModifier));
    }
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(handle, new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, "7"));
    present_while_waiting();

    std::vector<EventKind> after_the_wait;
    for (Event event = EVNT_Poll(); event.kind != EventKind::Null; event = EVNT_Poll()) {
        if (event.kind != EventKind::Task) // the mark of a press
            after_the_wait.push_back(event.kind);
    }
    EXPECT_THAT(after_the_wait, testing::ElementsAre(EventKind::KeyDown, EventKind::KeyUp));
    EXPECT_EQ(toolkit().beeps - beeps, 1);
}

} // namespace
} // namespace tracova
