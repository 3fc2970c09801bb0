/*
 * Tests the parts of the shell that keep state between windows and dialogs, on a running toolkit
 * that each test gets for itself. Document windows are opened with a hub and closed through the
 * fixture; what a closed window left behind is then read by opening the next one of its kind. The
 * remaining tests cover the progress box, status line, toolbar, edit fields and combo menus.
 */
#include "platform/system/profile.h"
#include "platform/toolkit/menus.h"
#include "records/display_data.h"
#include "records/grid_state.h"
#include "records/stat_window.h"
#include "records/trace_info.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/frame/toolbar.h"
#include "shell/messages.h"
#include "shell/settings/options.h"
#include "shell/settings/window_slots.h"
#include "support/running_toolkit.h"

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::ElementsAre;

constexpr DialogId kListWindow{2002};
constexpr DialogId kValueBox{2032};
constexpr int kField = 4;

class Shell : public testing::Test {
protected:
    static Window& open(WindowKind kind = WindowKind::Terminal, ModelId model = ModelId::Vme)
    {
        auto hub = windowhub_create();
        hub->kind = kind;
        hub->trace->name = kTracerSource;
        hub->trace->model = std::make_shared<ModelRecord>(ModelRecord{.id = model});
        hub->trace->setup.emplace();
        return create_document(kListWindow, std::move(hub));
    }

    static void close(Window& window)
    {
        // Comes before the disposal because it still needs the window, whose placement is handed
        // on to the next one of its kind.
        release_document(window);
        dlog_dispose(&window);
    }

    static std::vector<std::string> titles()
    {
        std::vector<std::string> all;
        for (const Window* window : WND_List())
            all.push_back(WND_GetTitle(*window));
        return all;
    }

    RunningToolkit toolkit_;
};

TEST_F(Shell, EqualTitlesAreNumberedWithoutGapsOrTwins)
{
    // The titles contain a colon themselves, so a number cannot be recognised by the colon alone.
    // A title that is left without a twin loses its number again.
    for (const char* title : {"a:b", "a:b", "other", "a:b"})
        dlog_settitle(open(), title);
    EXPECT_THAT(titles(), ElementsAre("a:b:1", "a:b:2", "other", "a:b:3"));
    close(*WND_List()[1]);
    EXPECT_THAT(titles(), ElementsAre("a:b:1", "other", "a:b:2"));
    close(*WND_List()[0]);
    EXPECT_THAT(titles(), ElementsAre("other", "a:b"));
}

TEST_F(Shell, AWindowClosedWhileMaximizedKeepsItsNormalPlace)
{
    constexpr Rect kPlace{30, 40, 429, 339};
    Window& first = open();
    WND_SetRect(first, kPlace);
    // The rectangle of a maximized window is not its normal place. Both have to be kept, or the
    // next window could not return to kPlace.
    show_document(first, Placement::Maximized);
    close(first);

    Window& second = open();
    EXPECT_EQ(get_window_setting(second), Placement::Maximized);
    EXPECT_EQ(WND_GetRect(second), kPlace);
}

TEST_F(Shell, TheSixthBusKindDoesNotOverwriteTheNextGroupsSlot)
{
    // This model has no slot of its own among the waveform windows. Its Iconic placement must be
    // dropped: neither the List window nor the next waveform of this model may pick it up.
    Window& waveform = open(WindowKind::Waveform, ModelId::SwqnVme);
    show_document(waveform, Placement::Iconic);
    close(waveform);
    EXPECT_EQ(get_window_setting(open(WindowKind::List)), Placement::Normal);
    EXPECT_EQ(get_window_setting(open(WindowKind::Waveform, ModelId::SwqnVme)), Placement::Normal);
}

TEST_F(Shell, AStoredWaveScaleCountsOnlyWithinItsRange)
{
    const IndexList rows{{kCodeSample}, {kCodeEnd}};
    // The scale is stored in hexadecimal: C8 is 200, and 3E9 is 1001, just as unusable as 0. A bad
    // scale falls back to the default while the rows of the same line still count.
    for (const auto& [stored, applied] :
         {std::pair{"C8", 200}, {"0", kDefaultWaveScale}, {"3E9", kDefaultWaveScale}}) {
        write_profile(kSettingsFile, kSlotSection, "W1",
                      std::string("1,0,0,300,400,0,1,y ,") + stored + ",0,F0,0,FF,0");
        // Reads the slots from the profile again, so it has to follow write_profile and precede
        // the opening of the window.
        RestoreAppWindowPos();
        Window& window = open(WindowKind::Waveform);
        WindowHub& hub = *hub_of(window);
        // The rows are put into the hub's data, which must therefore exist before the setting is
        // fetched.
        hub.data = std::make_unique<DisplayData>();
        get_window_setting(window);
        EXPECT_EQ(hub.grid->wave_scale, applied) << stored;
        EXPECT_EQ(hub.data->wave_rows, rows) << stored;
        close(window);
    }
}

TEST_F(Shell, OnlyTheTimeHistoriesOfTheFirstElementsHaveASlot)
{
    const auto open_history = [](int element) -> Window& {
        Window& window = open(WindowKind::Statistics);
        hub_of(window)->stat = std::make_unique<StatWindow>(
            StatWindow{.windowKind = StatWindowKind::TimeHistory, .bars = {{.element = element}}});
        return window;
    };
    for (const auto& [element, placement] :
         {std::pair{8, Placement::Maximized}, {9, Placement::Normal}, {16, Placement::Normal}}) {
        // Element 8 still gets its Maximized back. For 9 and 16 nothing is kept, and in particular
        // they must not end up with the slot of a lower element.
        Window& first = open_history(element);
        show_document(first, Placement::Maximized);
        close(first);
        EXPECT_EQ(get_window_setting(open_history(element)), placement) << element;
    }
}

TEST_F(Shell, ProgressReportsOnlyTheUsersCancelAndThatOnce)
{
    // Registers the close procedure under its name, through which the dialog finds it.
    RSRC_Add("percentdlog_closeproc", percentdlog_closeproc);
    EXPECT_FALSE(percentbar_adjust("first", 40, true));
    EXPECT_EQ(DLG_GetText(*WND_FrontDialog(), 3), "40 %");
    // Any value from 100 up finishes the job and closes the box, which is not a cancel.
    EXPECT_FALSE(percentbar_adjust("first", 130, true));
    EXPECT_EQ(WND_FrontDialog(), nullptr);

    EXPECT_FALSE(percentbar_adjust("second", 0, true));
    // Disposing of the box from outside stands for the user closing it. The next call reports that
    // once, and the call for "third" begins anew.
    dlog_dispose(WND_FrontDialog());
    EXPECT_TRUE(percentbar_adjust("second", 1, true));
    EXPECT_FALSE(percentbar_adjust("third", 2, false));
    dlog_dispose(WND_FrontDialog());
    // The cancel left over from "third" must not be reported to another job.
    EXPECT_FALSE(percentbar_adjust("fourth", 100, true));
}

TEST_F(Shell, MessagesAreMappedAndCutForTheStatusLine)
{
    statusbar_create();
    const auto shown = [] { return find_status_field(kMainStatusLine, kMessageField)->text; };
    // Offsets are mapped to message numbers, 1 to AtLastLine and -3 to 1903. TracerRefused is
    // likewise shown with the text of TracerBusy.
    show_msg(static_cast<Msg>(1), MessageKind::Offset);
    EXPECT_EQ(shown(), message_text(Msg::AtLastLine));
    show_msg(static_cast<Msg>(-3), MessageKind::Offset);
    EXPECT_EQ(shown(), message_text(static_cast<Msg>(1903)));
    show_msg(Msg::TracerRefused, MessageKind::Box);
    EXPECT_EQ(shown(), message_text(Msg::TracerBusy));
    statusbar_adjustmess(std::string(100, 'x') + '\n');
    EXPECT_EQ(shown(), std::string(80, 'x'));
    cleanup_status_and_toolbar();
}

TEST_F(Shell, ARadioButtonReleasesOnlyThoseOfItsGroup)
{
    constexpr ToolState kDownRadio = kToolEnabled | kToolRadio | kToolDown;
    ToolbarTable set{{.cell = ToolCell::TriggerStart, .state = kDownRadio},
                     {.cell = ToolCell::TriggerEnd, .state = kToolEnabled | kToolRadio},
                     {.cell = ToolCell::StateSampling, .state = kDownRadio, .group = 1}};
    toolbar_select(&set);
    // Pressing TriggerEnd releases TriggerStart, as both are in the default group. StateSampling
    // is in group 1 and stays down.
    toolbar_enable(ToolCell::TriggerEnd, true, true);
    EXPECT_EQ(TOOLBAR_GetAttrib(ToolCell::TriggerStart), kToolEnabled | kToolRadio);
    EXPECT_EQ(TOOLBAR_GetAttrib(ToolCell::StateSampling), kDownRadio);
    // The table is a local variable, so the toolbar has to let go of it before the test ends.
    toolbar_select(nullptr);
}

TEST_F(Shell, EditFieldsHoldNumbersOfEveryWidth)
{
    const Dialog dialog(kValueBox);
    // A width of 4 keeps the last four hexadecimal digits, so 0x12345 shows as 2345. Width 0 means
    // a signed decimal number.
    set_editbox_value(dialog, kField, 4, 0x12345);
    EXPECT_EQ(DLG_GetText(dialog, kField), "2345");
    set_editbox_value(dialog, kField, 0, 0xFFFFFFFF);
    EXPECT_EQ(DLG_GetText(dialog, kField), "-1");

    // The 64-bit reader takes the first eight digits as the high half and the rest as the low
    // half: "000000019" gives 1 and 9. A half that overflows becomes FFFFFFFF, and so does a
    // decimal number that is too large. Value128 holds its lowest word first.
    const struct {
        const char* text;
        std::uint32_t decimal;
        std::uint64_t wide;
        Value128 widest;
    } cases[] = {{"", 0, 0, {}},
                 {"0010", 10, 0x10, {0x10}},
                 {"12x", 12, 0x12, {}},
                 {"000000019", 19, 0x100000009, {}},
                 {"9999999999999999", UINT32_MAX, 0x9999999999999999, {0x99999999, 0x99999999}},
                 {"A0000004000000030000000200000001", 0, 0xA0000004FFFFFFFF, {1, 2, 3, 0xA0000004}}};
    for (const auto& [text, decimal, wide, widest] : cases) {
        DLG_SetText(dialog, kField, text);
        EXPECT_EQ(get_editbox_value(dialog, kField, Radix::Decimal), decimal) << text;
        EXPECT_EQ(get_editbox_value64(dialog, kField), wide) << text;
        EXPECT_EQ(get_editbox_value128(dialog, kField), widest) << text;
    }
}

TEST_F(Shell, AComboMenuIsASelectionOfItsMaster)
{
    constexpr MenuId kMaster{1};
    constexpr MenuId kMenu{2};
    // The second text has blanks around it and a control character inside; the field shows it as
    // "two".
    for (const char* text : {"one", " t\1wo ", "three", "four"})
        MENU_AppendItem(kMaster, {.text = text});
    // Picks the second and fourth entries of the master. Their data counts within the new menu, so
    // "four" carries 2.
    init_combo_menu(kMenu, kMaster, std::array{2, 4});
    EXPECT_EQ(MENU_GetItem(kMenu, 2).data, 2);

    const Dialog dialog(kValueBox);
    set_combo_value(dialog, kMenu, kField, 1);
    EXPECT_EQ(DLG_GetText(dialog, kField), "two");
    // Looked up in the master, the text gives the master's own position: "two" is item 1 of kMenu
    // but 2 here. A text that is not found gives 1.
    EXPECT_EQ(get_combo_value(dialog, kMaster, kField), 2);
    DLG_SetText(dialog, kField, "five");
    EXPECT_EQ(get_combo_value(dialog, kMaster, kField), 1);
}

} // namespace
} // namespace tracova
