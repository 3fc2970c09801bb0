/*
 * Drives the running program through its File menu and checks the outcome from outside, in window
 * cells, dialogs, the status line and the files left on disk. Each test starts an App of its own
 * and works with files in that App's folder, so no test builds on another. The helpers at the top
 * carry out one dialog sequence or turn a file into words, lines, pages or counted points.
 * Commands take effect some time after the click, so a step that needs the result of an earlier
 * one first waits for a window, a dialog, a status text or a file.
 */
#include "e2e/trace_windows.h"
#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "records/trace_info.h"
#include "rig/app.h"
#include "support/trace_files.h"

#include <array>
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

namespace tracova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A list row is spread over these two panes. A whole line is therefore read by asking both for the
// same row number.
constexpr int kLeftBody = 2;
constexpr int kRightBody = 3;
// Counting the messages of this kind that the tracer has received tells the cancelling test that a
// save is under way.
constexpr std::uint8_t kUploadRequest = 0xA1;

// Returns without waiting, because callers expect different things next: a window for a good file,
// a complaint for a damaged one.
void open_file(App& app, const std::string& path)
{
    app.choose({"File", "Open"});
    app.choose_file(path);
}

// The fixed name matters to callers: the printed page is searched for t.trc, and the dump test
// tries to save over that very file.
void open_trace(App& app, const TestTrace& trace)
{
    open_file(app, app.files().write("t.trc", trace_file_bytes(trace)));
    app.wait_for_window("t.trc");
}

// Saves the lines from first to last and returns when no dialog is left, whether or not a file was
// written; the caller has to check that. A path without an extension gets one from the program, as
// "wide" becomes wide.tra.
void save_lines(App& app, const std::string& path, const std::string& type, const std::string& first,
                const std::string& last)
{
    app.choose({"File", "Save As"});
    // The question about overwriting comes only for a file that is there. The check uses the path
    // as given, so a caller that means to overwrite has to pass the full name with its extension.
    const bool exists = file_exists(path);
    app.choose_file(path, type);
    if (exists)
        app.click("Yes");
    app.fill(4, first);
    app.fill(5, last);
    app.click("OK");
    app.wait_for_no_dialog();
}

// Runs of spaces yield empty pieces, which are skipped. Text padded into columns thus compares
// equal to the same cells read from a window, whatever the widths.
Words words_of(std::string_view line)
{
    Words words;
    for (const std::string_view word : split(line, ' ')) {
        if (!trimmed(word).empty())
            words.emplace_back(trimmed(word));
    }
    return words;
}

// Every line ends in a newline, so the piece after the last one is no line and is dropped:
// "a\nb\n" gives a and b. A file that cannot be read counts as empty text.
Words lines_of(const std::string& path)
{
    const std::string text = read_file(path).value_or("");
    const auto lines = split(text, '\n');
    return {lines.begin(), lines.end() - 1};
}

/// The words of the row of the front list that has this line number.
Words shown_line(App& app, const std::string& number)
{
    // The number has to be given as the column shows it, with its colon, as in "-490:". Rows count
    // from 1, hence the added one. A number that is not in the column gives the row after the
    // last.
    const Words numbers = app.column(kLeftBody, 1);
    const int row = static_cast<int>(std::ranges::find(numbers, number) - numbers.begin()) + 1;
    std::string text;
    for (const int pane : {kLeftBody, kRightBody}) {
        for (const std::string& cell : app.row(pane, row))
            text += cell + " ";
    }
    return words_of(text);
}

/// The text of each page of a PDF file. A copy stays among the pictures.
Words pdf_pages(App& app, const std::string& name)
{
    const std::string path = app.files().path(name + ".pdf");
    app.wait_until([&] { return file_exists(path); }, "the printed file");
    EXPECT_TRUE(replace_file(with_extension(app.picture(name), ".pdf"), *read_file(path)));
    EXPECT_EQ(std::system(("pdftotext -layout '" + path + "'").c_str()), 0);
    const std::string text = *read_file(with_extension(path, ".txt"));
    // pdftotext ends each page with a form feed, so the piece behind the last one is not a page.
    // Without dropping it, every page count would be one too high.
    const auto pages = split(text, '\f');
    return {pages.begin(), pages.end() - 1};
}

/// How many points of the first page of a PDF file have this colour.
int points_coloured(const std::string& path, std::array<unsigned char, 3> colour)
{
    EXPECT_EQ(std::system(("pdftoppm -r 100 -l 1 -singlefile '" + path + "' '" + path + "'").c_str()), 0);
    // pdftoppm adds .ppm to the output name it is given. An image that cannot be read leaves the
    // stream empty and the count at 0.
    std::istringstream image(read_file(path + ".ppm").value_or(""));
    std::string format;
    int width = 0;
    int height = 0;
    int depth = 0;
    image >> format >> width >> height >> depth;
    // Exactly one whitespace character parts the header from the points. It has to be consumed, or
    // each group of three bytes would straddle two points.
    image.get();
    int count = 0;
    // Only exact matches count; a point blended with its neighbours at an edge does not.
    for (std::array<unsigned char, 3> point{}; image.read(reinterpret_cast<char*>(point.data()), 3);)
        count += point == colour;
    return count;
}

// Stops after the click on Print, since what follows depends on the printer and the range: a
// question for a file name, a complaint, a message in the status line or simply the finished file.
void print_lines(App& app, const std::string& first, const std::string& last)
{
    app.choose({"File", "Print"});
    app.fill(5, first);
    app.fill(6, last);
    app.click("Print");
}

class SavedTrace : public testing::TestWithParam<const char*> {};

// Compares the first 100 rows, both panes of each, before and after a round trip through the disk.
// One save under the name "saved" gives two files, saved.trc with the samples and saved.tsp with
// the setup, and both have to open again.
TEST_P(SavedTrace, ReopensOffLineWithEveryCell)
{
    App app(Launch{.board = GetParam(), .options = {.depth = 2048}});
    app.click_tool("run");
    app.wait_for_window("on Tracer");
    const auto cells = [&] {
        std::vector<Words> rows;
        for (int row = 1; row <= 100; ++row) {
            rows.push_back(app.row(kLeftBody, row));
            rows.push_back(app.row(kRightBody, row));
        }
        return rows;
    };
    const std::vector<Words> live = cells();

    app.choose({"File", "Save As"});
    app.choose_file(app.files().path("saved"), "Binary");
    app.picture("save-range");
    app.click("OK");
    app.wait_until([&] { return file_exists(app.files().path("saved.tsp")); });
    // Silencing the tracer makes its windows close. The cells read afterwards can then come only
    // from the reopened file, not from the live trace.
    app.tracer().set_silent(true);
    app.wait_until([&] { return app.windows().empty(); }, "the tracer's windows to close");

    open_file(app, app.files().path("saved.trc"));
    app.wait_for_window("saved.trc");
    EXPECT_EQ(cells(), live);
    app.picture(std::string("saved-") + GetParam());
    open_file(app, app.files().path("saved.tsp"));
    app.wait_for_window("Setup saved.tsp");
}

INSTANTIATE_TEST_SUITE_P(Boards, SavedTrace, testing::Values("vme", "pci"));

TEST(FileMenu, AFileDialogStartsInTheFolderWhereTheLastOneEnded)
{
    App app;
    const TestTrace trace = counting_vme_trace(0, 10, 5);
    app.files().write("first/a.trc", trace_file_bytes(trace));
    app.files().write("first/b.trc", trace_file_bytes(trace));
    app.choose({"File", "Open"});
    EXPECT_NE(app.file_folder(), app.files().path("first"));
    app.choose_file(app.files().path("first/a.trc"));
    app.wait_for_window("a.trc");

    app.choose({"File", "Open"});
    EXPECT_EQ(app.file_folder(), app.files().path("first"));
    // The bare name is found only if the dialog really stands in "first", as b.trc is written
    // nowhere else.
    app.choose_file("b.trc");
    app.wait_for_window("b.trc");
    // What the program finds in its own folder it still finds.
    app.press("F1");
    EXPECT_THAT(app.help(), Not(testing::IsEmpty()));
}

// A path with a trailing slash moves the dialog to that folder and leaves it open. It then has to
// name the folder and still accept a file from elsewhere.
TEST(FileMenu, AFileDialogInAFolderOfEndlessFilesStillAnswers)
{
    App app;
    app.files().write("a.trc", trace_file_bytes(counting_vme_trace(0, 10, 5)));
    app.choose({"File", "Open"});
    // Reading some of these, /proc/kmsg for one, never ends.
    app.choose_file("/proc/");
    EXPECT_EQ(app.file_folder(), "/proc");
    app.choose_file(app.files().path("a.trc"));
    app.wait_for_window("a.trc");
}

TEST(FileMenu, AFileDialogsColumnsFitTheirTexts)
{
    App app;
    for (const auto& [name, size] : {std::pair{"a.trc", 696}, {"b.trc", 1023}, {"c.trc", 5'123'456}})
        app.files().write(name, std::string(static_cast<std::size_t>(size), 'x'));
    app.choose({"File", "Open"});
    // The list fills after the dialog has opened, so the columns are measured only once a known
    // size is shown.
    app.wait_until([&] { return std::ranges::count(app.file_column("Size"), "696 bytes") == 1; },
                   "the files");
    for (const std::string column : {"Size", "Date Modified"}) {
        // The answer begins with two numbers, and the first must not be less than the second. They
        // are compared as numbers because as text "96" would come after "120".
        const Words fit = app.file_column(column);
        EXPECT_GE(std::stoi(fit.at(0)), std::stoi(fit.at(1))) << column;
    }
}

TEST(FileMenu, CancellingASaveKeepsTheOldFile)
{
    App app(Launch{.board = "vme", .options = {.baud = 115200}});
    app.click_tool("run");
    app.wait_for_window("on Tracer");
    for (const char* type : {"Binary", "Ascii"}) {
        const std::string path = app.files().write("old.trc", "precious");
        app.choose({"File", "Save As"});
        app.choose_file(path, type);
        app.click("Yes");
        // Showing the trace has already caused uploads. Forgetting them here, just before the save
        // starts, makes the count below cover the save alone.
        app.tracer().forget_received();
        app.click("OK");
        app.wait_until([&] { return app.tracer().received(kUploadRequest).size() > 2; }, "some samples");
        app.click("Cancel");
        app.wait_for_no_dialog();
        app.wait_for_status("ancel");
        // The overwriting was confirmed and samples were already arriving, yet the old content has
        // to survive. A save therefore must not touch the existing file before it is complete.
        EXPECT_EQ(read_file(path), "precious");
    }
}

TEST(FileMenu, NewOffersEveryModelAndSavesItsSetup)
{
    App app;
    EXPECT_FALSE(app.menu_entry({"File", "Save"}).enabled);
    for (const Entry& entry : app.menu({"File", "New"})) {
        app.choose({"File", "New", entry.text});
        // Waits for the first word of the entry with a space behind it: "VME Setup" waits for a
        // title with "VME ".
        app.wait_for_window(entry.text.substr(0, entry.text.find(' ')) + " ");
        app.close_window();
    }

    app.click_tool("new");
    app.wait_for_window("PCI");
    EXPECT_EQ(app.status(1, 13), "66.7MHz");
    EXPECT_EQ(app.status(1, 14), "32");
    app.choose({"File", "Save"});
    app.choose_file(app.files().path("mine"));
    app.wait_for_window("PCI Setup mine.stp");

    // Saves a second setup over the file that the PCI window still has open. That takes two
    // answers, one for the existing file and one for the name already in use, and afterwards only
    // the VME window remains.
    app.choose({"File", "New", "VME Setup"});
    app.choose({"File", "Save As"});
    app.choose_file(app.files().path("mine.stp"));
    app.click("Yes");
    app.wait_for_dialog("Duplicate Name");
    app.click("Overwrite");
    app.wait_until([&] { return app.windows() == Words{"VME Setup mine.stp"}; });

    // With the file gone, its return proves that the save button wrote it again, under the known
    // name and without asking.
    remove_file(app.files().path("mine.stp"));
    app.click_tool("save");
    app.wait_until([&] { return file_exists(app.files().path("mine.stp")); });

    app.choose({"File", "Save Settings on Exit"});
    EXPECT_FALSE(app.menu_entry({"File", "Save Settings on Exit"}).checked);
}

TEST(FileMenu, NewWithoutItsModelFileOpensNothing)
{
    // Declared before the App so that it is destroyed after it; the program's folder has to
    // outlast the program. It holds links to two resource files only, so no model file can be
    // found there.
    const Scratch program;
    for (const char* resources : {"TQTRUE.RSC", "TQDAC.RSC"})
        std::filesystem::create_symlink(get_path() + resources, program.path(resources));
    App app(Launch{.environment = {"TRACOVA_PROGRAM_DIR=" + program.path()}});
    app.choose({"File", "New", "PCI Setup"});
    app.wait_until([&] { return !app.dialog().empty(); }, "a complaint");
    // Dismisses as many complaints as come, one after the other. The status cell checked below
    // would show the bus speed if a PCI setup had opened.
    while (!app.dialog().empty())
        app.press("Return");
    EXPECT_THAT(app.windows(), ElementsAre());
    EXPECT_EQ(app.status(1, 13), "");
}

TEST(FileMenu, OpenReportsDamageInTheTermsOfTheExtension)
{
    App app;
    // The upper-case extension has to be recognised as well. Both files hold the same text, so
    // only the extension can decide which word the complaint uses.
    for (const auto& [name, word] : {std::pair("a.STP", "setup"), {"a.trc", "trace"}}) {
        open_file(app, app.files().write(name, "Tracova"));
        app.wait_for_dialog(word);
        app.press("Return");
    }
    const std::string whole = trace_file_bytes(counting_vme_trace(0, 100, 50));
    open_file(app, app.files().write("cut.trc", whole.substr(0, whole.size() / 2)));
    app.wait_until([&] { return !app.dialog().empty(); });
    app.press("Return");
    EXPECT_THAT(app.windows(), ElementsAre());
}

TEST(TextDump, EqualsTheWindow)
{
    App app;
    TestTrace trace = counting_vme_trace(100, 400, kNoTrigger);
    trace.total = 600;
    set_field_value(*find_field(test_model(ModelId::Vme), "Cycle"), trace.samples[390], 0x07);
    open_trace(app, trace);

    const std::string path = app.files().path("dump.tra");
    const Words shown = shown_line(app, "-490:");
    save_lines(app, path, "Ascii", "-490", "5");
    const Words lines = lines_of(path);
    // From -490 to -100 are 391 lines, below one line of headings. Line -109 is the 382nd of them,
    // which is why the changed cycle is looked for in lines[382].
    ASSERT_EQ(lines.size(), 1 + 391U) << "the range ends with the file";
    EXPECT_THAT(lines[0], testing::StartsWith("  Sample    TimeRel Master Address   Data     AM "));
    EXPECT_EQ(words_of(lines[1]), shown);
    EXPECT_THAT(lines[382], HasSubstr("RdMBLT"));
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_EQ(lines[i].size(), lines[0].size() - 1) << lines[i];
    EXPECT_EQ(shown_line(app, "-490:"), shown) << "the window has not moved";

    save_lines(app, app.files().path("wide"), "Ascii", "-9999", "9999");
    EXPECT_EQ(lines_of(app.files().path("wide.tra")).size(), 1 + 400U) << "every sample of the file";

    // A reversed range is turned down in the status line and leaves no file. Saving text over the
    // trace that is open must leave that trace's bytes as they were.
    save_lines(app, app.files().path("reversed.tra"), "Ascii", "-200", "-300");
    EXPECT_FALSE(app.status().empty());
    EXPECT_FALSE(file_exists(app.files().path("reversed.tra")));
    save_lines(app, app.files().path("t.trc"), "Ascii", "-300", "-200");
    EXPECT_EQ(read_file(app.files().path("t.trc")), trace_file_bytes(trace));
}

TEST(Printing, AListIsCutIntoPagesAndColumnGroups)
{
    App app;
    open_trace(app, counting_vme_trace(0, 300, 100));
    app.choose({"File", "Printer Setup"});
    app.pick(1, "PDF on FILE:");
    app.picture("printer-setup");
    app.click("Setup");
    app.pick(1, "A5");
    app.picture("printer-paper");
    // The paper dialog lies over Printer Setup, so this OK only leads back there; the choice of
    // printer needs an OK of its own.
    app.click("OK");
    app.wait_for_dialog("Printer Setup");
    app.click("OK");

    // With the trigger at sample 100 the first line is -100, so -101 lies just outside. The Print
    // dialog may still be open right after the click, hence the wait for a different one.
    print_lines(app, "-101", "5");
    app.wait_until([&] { return !app.dialog().empty() && app.dialog() != "Print"; },
                   "a complaint about the range");
    app.press("Return");
    app.choose({"File", "Print"});
    app.picture("print-range");
    app.press("Esc");

    print_lines(app, "-5", "70");
    app.choose_file(app.files().path("list"));
    const Words pages = pdf_pages(app, "list");
    // Lines -5 to 70 need two pages in length and two groups of columns in width. The sheets come
    // as 1A, 1B, 2A and 2B, so pages[2] continues the lines of pages[0].
    ASSERT_EQ(pages.size(), 4U);
    EXPECT_THAT(pages[0], testing::AllOf(HasSubstr("t.trc"), HasSubstr("TRIG:"), HasSubstr("Page 1A"),
                                         Not(HasSubstr("-6:"))));
    EXPECT_THAT(pages[1], testing::AllOf(HasSubstr("TimeAbs"), HasSubstr("-1.250us"), HasSubstr("Page 1B")));
    EXPECT_THAT(pages[2], testing::AllOf(HasSubstr("70:"), Not(HasSubstr("71:")), HasSubstr("Page 2A")));
}

TEST(Printing, AWaveformFromTheTracer)
{
    App app(Launch{.board = "vme", .options = {.depth = 2048}});
    write_profile("WIN.INI", "windows", "device", "Test,pdf," + app.files().path("wave.pdf"));
    app.click_tool("timing-sampling");
    app.click_tool("run");
    app.wait_for_window("on Tracer");
    app.click_tool("marker-y");
    app.press("Right", 30);

    print_lines(app, "0", "399");
    const Words pages = pdf_pages(app, "wave");
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_THAT(pages[0], testing::AllOf(HasSubstr("TRACE BUFFER"), HasSubstr("X-Y:"), HasSubstr("600ns"),
                                         HasSubstr("DTACK*")));

    // The printer is changed while the program runs, so it has to be looked up anew for each
    // print. An unknown driver and a folder that does not exist both have to be reported in the
    // status line.
    write_profile("WIN.INI", "windows", "device", "Gone,system,somewhere");
    print_lines(app, "0", "9");
    app.wait_for_status("printer");
    write_profile("WIN.INI", "windows", "device", "Test,pdf," + app.files().path("missing/wave.pdf"));
    print_lines(app, "0", "9");
    app.wait_for_status("failed");
}

TEST(Printing, AWaveformTagsAMarkerThatIsOffTheScreen)
{
    constexpr std::array<unsigned char, 3> kMarkerYMagenta{0xA8, 0x00, 0xA8};
    App app;
    write_profile("WIN.INI", "windows", "device", "Test,pdf," + app.files().path("marker.pdf"));
    open_waveform(app, counting_vme_trace(0, 300, 0));
    jump_to_line(app, "20");
    app.click_tool("marker-y");
    jump_to_line(app, "280"); // the screen no longer shows Y

    print_lines(app, "0", "299");
    EXPECT_THAT(pdf_pages(app, "marker").at(0), HasSubstr("X-Y:"));
    // Has to come after pdf_pages, which waits until the printed file exists. The text shows only
    // that the marker is listed; the colour shows that it is drawn.
    EXPECT_GT(points_coloured(app.files().path("marker.pdf"), kMarkerYMagenta), 0);
}

TEST(Printing, AWaveformWhosePageHoldsMoreThanHalfALoad)
{
    App app;
    write_profile("WIN.INI", "windows", "device", "Wide,pdf," + app.files().path("wide.pdf"));
    write_profile("WIN.INI", "Wide", "paper", "A3");
    write_profile("WIN.INI", "Wide", "landscape", "1");
    open_trace(app, counting_vme_trace(0, 12000, 0));
    // This opens a second window on the same trace, which its title marks with ":2". Zooming out
    // until the button is disabled packs the most samples onto a page: 12000 on three pages is
    // 4000 each on average.
    app.choose({"Window", "New Waveform Window"});
    app.wait_for_window(":2");
    while (app.tool("zoom-out").enabled)
        app.choose({"Format", "Zoom Out"});

    print_lines(app, "0", "11999");
    EXPECT_THAT(pdf_pages(app, "wide"),
                ElementsAre(HasSubstr("Page 1"), HasSubstr("Page 2"), HasSubstr("Page 3")));
}

TEST(Printing, TheConsole)
{
    App app("pci");
    write_profile("WIN.INI", "windows", "device", "Test,pdf," + app.files().path("console.pdf"));
    app.click_tool("exerciser");
    app.wait_for_status("PCI Target", 3, 1);
    // An enabled Master menu is the sign that the console takes commands. The text typed next is
    // never confirmed with Return, and the printout still has to show it behind the prompt.
    app.wait_until([&] { return app.menu_entry({"Master"}).enabled; }, "the command prompt");
    app.type("not yet entered");
    app.choose({"File", "Print"});
    app.click("Print");
    EXPECT_THAT(pdf_pages(app, "console"), Contains(HasSubstr("PCI: not yet entered")));
}

} // namespace
} // namespace tracova
