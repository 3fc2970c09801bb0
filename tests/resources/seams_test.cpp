// The seams through which lower floors call upwards: by name, by hook and by dialog number. A slip in
// their wiring must fail a test, not pass in silence.

#include "app/bindings/bindings.h"
#include "app/frame/button_sets.h"
#include "app/program.h"
#include "link/link_events.h"
#include "platform/system/files.h"
#include "platform/system/program_faults.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/items.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"
#include "shell/hooks.h"
#include "support/fresh_link.h"
#include "support/running_toolkit.h"

#include <QDirIterator>

#include <regex>
#include <set>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::IsEmpty;

// Provokes slips in the wiring between layers and checks how they are reported: death tests expect
// the process to stop with a message that names the culprit, and one test turns strict faults off
// and expects the same slips as lines on standard error. A last test compares names found in the
// source text and the resource files with the names that are bound, in both directions. The
// fixture brings up a link and a toolkit before it starts the program, so the hooks are filled
// when a test begins.
class Seams : public testing::Test {
protected:
    Seams()
    {
        // In this style the child process starts the test program afresh and runs the test from
        // its beginning, instead of going on from a fork, which is risky once threads are running.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        TRACOVA_Init();
    }

    // A death test's child runs the test without the listeners that give each test its link.
    FreshLink link_;
    // Declared after the link, so it is built after it and destroyed before it.
    RunningToolkit toolkit_;
};

TEST_F(Seams, StartUpFillsEveryHook)
{
    EXPECT_THAT(unfilled_hooks(), IsEmpty());
}

TEST_F(Seams, AHookLeftEmptyIsNamedAtStartUp)
{
    // The statement runs in the child, so the hook that it clears stays filled in the parent, and
    // the second case below starts with all hooks in place.
    EXPECT_DEATH(
        {
            link_events().stat_data = nullptr;
            check_hooks();
        },
        R"(the hook link_events\(\)\.stat_data unfilled)");
    EXPECT_DEATH(
        {
            shell_hooks().adjust_bars = nullptr;
            check_hooks();
        },
        R"(the hook shell_hooks\(\)\.adjust_bars unfilled)");
}

TEST_F(Seams, AMisspelledProcedureNameStopsTheTest)
{
    EXPECT_DEATH(call_menu_proc("filesave_fcn"), "no menu procedure is bound to the name filesave_fcn");
}

TEST_F(Seams, AnUnknownDialogOrItemStopsTheTest)
{
    constexpr DialogId kNoSuchDialog{9999};
    constexpr DialogId kJumpToLine{2011};
    constexpr int kNoSuchItem = 99;
    EXPECT_DEATH(DLOG_New(kNoSuchDialog), "there is no dialog numbered 9999");
    Window& dialog = DLOG_New(kJumpToLine);
    dialog.procs = {};
    EXPECT_DEATH(DLG_SetText(dialog, kNoSuchItem, "1"), "dialog 2011 has no item 99");
    WND_Dispose(dialog);
}

/// The program notes the slip on one line and goes on as if nothing had been asked.
TEST_F(Seams, TheProgramWritesALineAndDoesNothing)
{
    // With strict faults a slip would end the test at the first call. The setting is put back
    // below, before the dialog is disposed of.
    set_strict_faults(false);
    testing::internal::CaptureStderr();
    call_menu_proc("filesave_fcn");
    Window& dialog = DLOG_New(DialogId{2011});
    dialog.procs = {};
    DLG_SetText(dialog, 99, "1");
    const std::string written = testing::internal::GetCapturedStderr();
    set_strict_faults(true);
    WND_Dispose(dialog);
    // Compares the whole output, so a further line fails the test as much as a missing one.
    EXPECT_EQ(written, "tracova: no menu procedure is bound to the name filesave_fcn\n"
                       "tracova: dialog 2011 has no item 99\n");
}

std::string all_text(const std::string& folder, const QStringList& patterns)
{
    std::string text;
    // Visits subfolders too. A file that cannot be read adds nothing to the text.
    for (QDirIterator file(QString::fromStdString(folder), patterns, QDir::Files,
                           QDirIterator::Subdirectories);
         file.hasNext();)
        text += read_file(file.next().toStdString()).value_or("");
    return text;
}

TEST_F(Seams, EveryNameThatTheCodeCallsIsBoundAndEveryBoundNameIsUsed)
{
    const std::string code = all_text(SOURCE_DIR "/src", {"*.cpp", "*.h"});
    const std::string resources = all_text(SOURCE_DIR "/resources", {"*.yaml"});

    // Finds names written as literals: call_menu_proc("edit_fcn") yields edit_fcn. A name passed
    // in a variable is not seen here.
    const std::regex called(R"((?:call_menu_proc\(|procedure = |action_proc = )\"(\w+)\")");
    std::set<std::string> names_called;
    for (std::sregex_iterator each(code.begin(), code.end(), called); each != std::sregex_iterator(); ++each)
        names_called.insert(each->str(1));
    // Without a match the loop below would check nothing and pass.
    ASSERT_THAT(names_called, testing::Not(IsEmpty()));
    for (const std::string& name : names_called)
        EXPECT_NE(RSRC_Find(name), nullptr) << name;

    for (const std::string& name : bound_names()) {
        // The word boundaries keep save from being found inside save_as, as an underscore counts
        // as part of a word.
        const bool in_resources = std::regex_search(resources, std::regex("\\b" + name + "\\b"));
        const bool in_code = code.find('"' + name + '"') != std::string::npos;
        EXPECT_TRUE(in_resources || in_code) << name << " is bound but nothing calls it";
    }
}

} // namespace
} // namespace tracova
