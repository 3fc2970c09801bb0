/*
 * Defines the contents of each toolbar set as a table built from one list of usual buttons. A bare
 * cell in a group is looked up in that list, while a spelt-out entry gives the cell another
 * command or text. make_set chooses the builder and lends it the groups that several sets share;
 * table flattens the groups and puts a gap between them. button_set builds a set on first request
 * and keeps it for the rest of the run, so states set through the returned reference are still
 * there when the set is shown again.
 */
#include "app/frame/button_sets.h"

#include <algorithm>
#include <map>

namespace tracova {
namespace {

using enum ToolCell;

constexpr ToolState kRadio = kToolEnabled | kToolRadio;
constexpr int kSamplingGroup = 1;

constexpr const char* kWhenHalted = "Trigger position can be changed only when halted";
constexpr const char* kInSingleEventMode = "Sampling can be changed when halted and in single event mode";
constexpr const char* kCannotSave = "Cannot save the data in current window";
constexpr const char* kCannotPrint = "Cannot print the data in current window";
constexpr const char* kNothingToPaste = "Something must be cut or copied to allow paste";

ToolbarButton trigger_button(ToolCell cell, int position, const char* text)
{
    // The text is given twice, for the normal and for the pressed button, so the help does not go
    // blank while the position is selected. position becomes the command's parameter, such as 2
    // for 25%.
    return {cell, "triggermenu_itemproc", text, kWhenHalted, text, position, kRadio};
}

/// What a button is in every set that does not say otherwise: its command, its help text, the text while it
/// is disabled and the one while it is down.
// clang-format off
const ToolbarTable kUsualButtons{
    {Gap},
    {New, "filenewmenu_toolproc", "Create a new setup", "", "", 1},
    {Open, "open_fnc", "Locate and open a setup, trace or exerciser parameter file"},
    {Undo, "editundo_fnc", "Undo the previous editor action", "Something must be cut or pasted to allow undo"},
    {Cut, "editcut_fnc", "Remove selected signal(s), event(s) or sequencer statment(s)",
     "Select a signal, an event or the sequencer to allow cut"},
    {Copy, "editcopy_fnc", "Copy the selected signal(s) or event(s) to the clipboard",
     "Select a signal or an event to allow copy"},
    {Paste, "editpaste_fnc", "Paste signal(s) or event(s) from the clipboard", kNothingToPaste},
    {Insert, "editinsert_fnc", "Insert a signal, an event or a sequencer statement",
     "A signal, an event or the sequencer must be selected to allow insert"},
    {Clear, "editclear_fnc", "Clear the contents of the selected cell(s)",
     "Cell(s) with data must be selected to allow clear"},

    {Run, "tracerun_fnc", "Start sampling using the setup in the active window",
     "All targets must be halted to allow run"},
    {RunMultiple, "tracerunmult_fnc", "Start sampling for all selected targets",
     "All targets must be halted to allow run multiple"},
    {Halt, "tracehalt_fnc", "Halt the target for the setup in the active window",
     "The target for the current setup must run to allow halt"},
    {HaltAll, "tracehaltall_fnc", "Halt all targets", "At least one target must run to allow halt all"},
    {ShowTrace, "traceshow_fnc", "Show the trace for the target in the active setup window",
     "Tracer must be online and all targets halted to allow show"},
    {StateSampling, "samplingmodemenu_itemproc", "", kInSingleEventMode, "", 1, kRadio, kSamplingGroup},
    {TimingSampling, "samplingmodemenu_itemproc", "", kInSingleEventMode, "", 2, kRadio, kSamplingGroup},
    {DurationFilter, "wqnduration_fnc", "Set duaration filter",
     "The duration filter can be changed only when halted"},
    trigger_button(TriggerStart, 1, "Set trigger position to START"),
    trigger_button(TriggerQuarter, 2, "Set trigger position to 25%"),
    trigger_button(TriggerMiddle, 3, "Set trigger position to MIDDLE"),
    trigger_button(TriggerThreeQuarters, 4, "Set trigger position to 75%"),
    trigger_button(TriggerEnd, 5, "Set trigger position to END"),

    {EditPattern, "editsearch_fnc", "Open search pattern window", "Can not search in a waveform window"},
    {PreviousMatch, "prevmatch_fnc", "Search until previous match",
     "Define search pattern and turn off extract to allow search previous"},
    {NextMatch, "nextmatch_fnc", "Search until next match", "A search pattern must be defined to allow search next"},
    {Extract, "extract_fnc", "Extract trace lines", "An extract pattern must be defined to allow extract",
     "Turn off extract mode", 0, kToolEnabled | kToolToggle},
    {PreviousEdge, "prevedgesearch_fnc", "Search for previous edge"},
    {NextEdge, "nextedgesearch_fnc", "Search for next edge"},
    {MarkerY, "markermenu_itemproc", "Set marker Y in X position", "", "", 1},
    {MarkerZ, "markermenu_itemproc", "Set marker Z in X position", "", "", 2},
    {FirstLine, "jumpfirstline_fnc", "Jump to first trace buffer line"},
    {LastLine, "jumplastline_fnc", "Jump to last trace buffer line"},
    {TriggerLine, "jumptriggerline_fnc", "Jump to trigger (or halt) line"},
    {LineNumber, "jumplinenumber_fnc", "Jump to line number"},
    {Scale, "formatscale_fnc", "Scale the waveform", "Only a waveform can be scaled"},
    {ZoomIn, "formatzoomin_fnc", "Zoom in with a factor 2"},
    {ZoomOut, "formatzoomout_fnc", "Zoom out with a factor 2"},
    {Decode, "formatdecode_fnc", "Format and decode the trace",
     "Only a alphanumeric list sampled in state can be formatted"},

    {Statistics, "statistics_fnc", "Open a statistics window for the the current setup",
     "No statistics for current target, or only one target can run at the time"},
    {EventCounting, "stateventcount_fnc", "Select event counting statistics", "",
     "Event counting already selected", 0, kRadio},
    {BusUtilization, "statbusutil_fnc", "Select bus utilization statistics", "",
     "Bus utilization already selected", 0, kRadio},
    {TransferRate, "statbustransfer_fnc", "Select bus transfer rate statistics", "",
     "Bus transfer rate already selected", 0, kRadio},
    {BusProfile, "statbuslatency_fnc", "Select bus profile statistics", "", "Bus profile already selected", 0, kRadio},
    {Histogram, "stathistogram_fnc", "Open histogram"},
    {TimeHistory, "stattimehist_itemproc", "Open time history curve for next object"},
    {Grid, "statoptgrid_fnc", "Toggle grid"},

    {ViolationMonitor, "vqzm_fnc"},
    {SelectAllMasks, "vqzmmaskselectall_fnc", "Select all violation masks", "", "", 1},
    {SelectNoMasks, "vqzmmaskselectnone_fnc", "Select none violation masks"},
    {Exerciser, "vgxrcommon_fnc", "", "", "", 1},
    {Terminal, "transparent_fnc", "Open the transparent window"},

    {Cascade, "cascade_fnc", "Cascade the windows"},
    {TileHorizontally, "tilehorz_fnc", "Tile the windows horizontally"},
    {TileVertically, "tilevert_fnc", "Tile the windows vertically"},
    {ArrangeIcons, "iconarrange_fnc", "Arrange the icons"},
    {NewList, "windowlist_fnc", "Open a new alphanumeric window"},
    {NewWaveform, "windowwave_fnc", "Open a new waveform window"},
    {HelpContents, "helpindex_fnc", "Open contents of help"},
    {HelpTopic, "helptopic_fnc", "Search on topic help"},
};
// clang-format on

/// One place of a set: a usual button, or one spelt out.
struct Entry {
    // Every bare cell needs a row in kUsualButtons, because the result of the search is
    // dereferenced directly. Save, Print, Options and ContextHelp have no row and are spelt out
    // wherever they occur. The constructor is not explicit, so that a cell name can stand alone in
    // a braced group.
    Entry(ToolCell cell) : button(*std::ranges::find(kUsualButtons, cell, &ToolbarButton::cell)) {}
    // Nothing is merged from the usual button: omitted texts are empty and the parameter is 0.
    // {Run, "vqzmviolenable_func"} thus has no help text, although the usual Run has one. The text
    // for the pressed button is always empty here.
    Entry(ToolCell cell, const char* command, const char* text = "", const char* disabled_text = "",
          int param = 0)
        : button{cell, command, text, disabled_text, "", param}
    {
    }
    // For a button that also needs a text while down, a starting state or a radio group, which the
    // shorter form cannot set.
    Entry(ToolbarButton spelt_out) : button(std::move(spelt_out)) {}

    ToolbarButton button;
};

// Works on its own copy, so the usual button stays as it is. A hidden button still has its entry
// in the table, where an adjuster can make it visible through its cell.
Entry hidden(Entry entry)
{
    // Replaces the whole state instead of adding a flag, so enabled, radio and toggle bits are
    // dropped.
    entry.button.state = kToolHidden;
    return entry;
}

ToolbarTable table(std::initializer_list<std::initializer_list<Entry>> groups)
{
    ToolbarTable buttons;
    for (const auto& group : groups) {
        // A gap is added once something is in the table, so the first group has none before it.
        // Groups of 3 and 2 buttons give 6 entries: 3 buttons, the gap and 2 buttons.
        if (!buttons.empty())
            buttons.push_back({Gap});
        for (const Entry& entry : group)
            buttons.push_back(entry.button);
    }
    return buttons;
}

/// The groups that several sets share; they refer to lists that `make_set` holds.
struct SharedGroups {
    // Copying an initializer_list copies no elements, so these members are valid just as long as
    // the lists they were taken from.
    std::initializer_list<Entry> files;
    std::initializer_list<Entry> boards;
    std::initializer_list<Entry> windows;
    std::initializer_list<Entry> help;
};

// clang-format off
ToolbarTable setup_set(const SharedGroups& shared)
{
    // New and DurationFilter begin hidden but hold their places. Cut is spelt out because its text
    // while disabled leaves out the sequencer, which the usual one names.
    return table({
        {hidden(New), Open, {Save, "filesave_fnc", "Save the active setup to a file"}},
        {StateSampling, TimingSampling, hidden(DurationFilter)},
        {TriggerStart, TriggerQuarter, TriggerMiddle, TriggerThreeQuarters, TriggerEnd},
        {Undo,
         {Cut, "editcut_fnc", "Remove selected signal(s), event(s) or sequencer statements",
          "Select a signal or an event to allow cut"},
         Copy, Paste, Insert, Clear},
        {Run, RunMultiple, Halt, HaltAll, ShowTrace},
        {Statistics, ViolationMonitor, Exerciser, Terminal},
        shared.windows, shared.help});
}

ToolbarTable trace_set(const SharedGroups& shared)
{
    // The window group is written out instead of using shared.windows because NewList and
    // NewWaveform belong to the same group; passed separately, they would get a gap before them.
    // Scaling, zooming and the markers begin hidden, while Decode does not.
    return table({
        {hidden(New), Open,
         {Save, "filesave_fnc", "Save the current trace to a file", "Only trace data on the tracer can be saved"},
         {Print, "fileprint_fnc", "Print current trace window"}},
        {Undo, Cut,
         {Copy, "editcopy_fnc", "Copy the selected signal(s) to the clipboard", "Select a signal to allow copy"},
         {Paste, "editpaste_fnc", "Paste the signal(s) from clipboard", kNothingToPaste},
         Insert},
        {EditPattern, PreviousMatch, NextMatch, Extract, PreviousEdge, NextEdge, hidden(MarkerY), hidden(MarkerZ)},
        {FirstLine, LastLine, TriggerLine, LineNumber},
        {hidden(Scale), hidden(ZoomIn), hidden(ZoomOut), Decode},
        {Terminal},
        {Cascade, TileHorizontally, TileVertically, ArrangeIcons, NewList, NewWaveform},
        shared.help});
}

ToolbarTable statistics_set(const SharedGroups& shared)
{
    // Run, RunMultiple and Halt keep their cells but call statistics commands here, so code that
    // sets the state of such a cell acts on another command than in the setup set. There are no
    // file or editing buttons.
    return table({
        {{Run, "statrun_fnc", "Run the statistics", "Statistics already running"},
         {RunMultiple, "statcont_fnc", "Continue to run without resetting the counters",
          "Statistics already running"},
         {Halt, "stathalt_fnc", "Halt the statistics", "Statistics is already halted/Tracer offline"}},
        {EventCounting, BusUtilization, TransferRate, BusProfile},
        {Histogram, TimeHistory, Grid, {Options, "countoptions_fnc", "Select statistics count options"}},
        shared.boards, shared.windows, shared.help});
}

ToolbarTable violation_monitor_set(const SharedGroups& shared)
{
    // EditPattern serves as the switch for mask editing. It is given as a full ToolbarButton
    // because it begins disabled and has its own text while down.
    return table({
        shared.files,
        {{Run, "vqzmviolenable_func"}, {Halt, "vqzmvioldisable_fnc"},
         {Clear, "vqzmviolclear_fnc", "Clear all violations"}},
        {ToolbarButton{EditPattern, "vqzmmaskselect_fnc", "Allow mask editing",
                       "Only allowed when running and in black cockpit mode", "Disable mask editing", 0,
                       kToolDisabled | kToolToggle},
         SelectAllMasks, SelectNoMasks},
        {{Options, "vqzmmodes_fnc", "", "", 1}},
        {Terminal, Exerciser},
        shared.windows,
        {HelpContents, HelpTopic, {ContextHelp, "helpcontext_fnc", "Help for selected violation"}}});
}

ToolbarTable console_set(const SharedGroups& shared)
{
    // Cells again stand for other commands: RunMultiple runs a script in a loop, and Exerciser
    // opens the last used dialog box. ViolationMonitor is the usual button, whose help text begins
    // empty.
    return table({
        {New, Open, {Save, "filesave_fnc", "Save Execiser parameters to file", kCannotSave},
         {Print, "fileprint_fnc", "Print Exerciser data", kCannotPrint}},
        {{Cut, "driveeditcut_fnc", "Cut selected text", "Select an area in command line only to cut"},
         {Copy, "driveeditcopy_fnc", "Copy selected text to clipboard", "Select an area to copy"},
         {Paste, "driveeditpaste_fnc", "Paste selected text from clipboard", "Must have text in scrap to paste"},
         {Clear, "driveeditclear_fnc", "Clear buffer"}},
        {{Run, "drivescriptrun_fnc", "Run script"}, {RunMultiple, "drivescriptrunloop_fnc", "Run script in loop"},
         {Halt, "drivescriptstop_fnc", "Stop script"}},
        {{Exerciser, "drivecommon_fnc", "Open last used master or local dialog box", "", 1}},
        {{Options, "driveoptions_fnc", "Open option dialog box", "", 1}},
        {ViolationMonitor},
        shared.windows,
        {HelpContents, HelpTopic, {ContextHelp, "helpcontext_fnc", "Help for selected command string"}}});
}

ToolbarTable make_set(ButtonSet set)
{
    // Each list is a named local because its elements live as long as that variable, and shared
    // merely refers to them. They have to outlast the call to the builder, which copies the
    // buttons out.
    const std::initializer_list<Entry> files{
        New, Open, hidden({Save, "filesave_fnc", "", kCannotSave}), hidden({Print, "fileprint_fnc", "", kCannotPrint})};
    const std::initializer_list<Entry> boards{ViolationMonitor, Exerciser, Terminal};
    const std::initializer_list<Entry> windows{Cascade, TileHorizontally, TileVertically, ArrangeIcons};
    const std::initializer_list<Entry> help{HelpContents, HelpTopic};
    const SharedGroups shared{files, boards, windows, help};

    // NoWindow leaves the switch for the table at the end, whose hidden Save and Print say that
    // there is no window.
    switch (set) {
    case ButtonSet::Setup: return setup_set(shared);
    case ButtonSet::Trace: return trace_set(shared);
    case ButtonSet::Search:
        return table({files, {Undo, Cut, Copy, Paste, Insert, Clear}, {PreviousMatch, NextMatch, Extract},
                      boards, windows, help});
    case ButtonSet::Statistics: return statistics_set(shared);
    case ButtonSet::ViolationMonitor: return violation_monitor_set(shared);
    case ButtonSet::Console: return console_set(shared);
    case ButtonSet::Terminal: return table({files, windows, help});
    case ButtonSet::NoWindow: break;
    }
    return table({
        {New, Open, hidden({Save, "filesave_fnc", "", "No window to save"}),
         hidden({Print, "fileprint_fnc", "", "No window to print"})},
        boards, help});
}
// clang-format on

} // namespace

ToolbarTable& button_set(ButtonSet set)
{
    // References to map elements stay valid when other sets are added, so adjust_bars can hand the
    // address of a table to the toolbar. The first call must not come from another file's static
    // initialisation, because kUsualButtons might not be filled yet.
    static std::map<ButtonSet, ToolbarTable> sets;
    // A set not asked for before appears as an empty table. The tables from make_set all contain
    // buttons, so empty means not yet built.
    ToolbarTable& buttons = sets[set];
    if (buttons.empty())
        buttons = make_set(set);
    return buttons;
}

} // namespace tracova
