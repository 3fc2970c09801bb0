/*
 * Remembers where windows stood and what they showed, in a fixed array of slots that mirrors lines
 * of the settings file. RestoreAppWindowPos fills the array, get_window_setting places a window
 * from its slot, set_window_setting stores it back, and save_settings writes the file. Slots
 * before Recent belong to a kind of window; those from Recent on name the source, so that the
 * window itself can be opened again. While that happens, the reopening pointer overrides the usual
 * choice of slot. The array and the counters are shared by all functions here.
 */
#include "shell/settings/window_slots.h"

#include "platform/system/profile.h"
#include "platform/toolkit/desktop.h"
#include "records/display_data.h"
#include "records/grid_state.h"
#include "records/stat_window.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/event_loop.h"
#include "shell/settings/options.h"
#include "shell/settings/slot_line.h"

#include <algorithm>
#include <utility>

namespace tracova {
namespace {

// The position of a key is its slot index, so a key added or moved here shifts the group starts in
// SlotIndex as well.
constexpr std::string_view kKeys[] = {
    "TQ",    "W1",   "W2",  "WX1", "WX2", "WT",  "SL1", "SL2", "SLX1", "SLX2", "SLT", "TL1", "TL2", "TLX1",
    "TLX2",  "TLT",  "S1",  "S2",  "SX1", "SX2", "ST",  "SR",  "STP",  "SH0",  "SH1", "SH2", "SH3", "VQZM",
    "DRIVE", "SAMP", "ST0", "ST1", "ST2", "ST3", "ST4", "ST5", "ST6",  "ST7",  "ST8", "M0",  "M1",  "M2",
    "M3",    "M4",   "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",   "F8",   "F9"};

/// Where each group of slots starts in `kKeys`.
enum SlotIndex : std::size_t {
    Desktop = 0,
    Waveforms = 1,
    StateLists = 6,
    TimingLists = 11,
    Setups = 16,
    SearchPattern = 21,
    Terminal = 22,
    Histograms = 23,
    ViolationMonitor = 27,
    Console = 28,
    SamplingStatus = 29,
    TimeHistories = 30,
    Recent = 39,
    OpenAtExit = 44,
    SlotCount = std::size(kKeys),
};

constexpr int kCascadePercent = 30;

std::array<WindowSlot, SlotCount> slots;
WindowSlot desktop_at_start;
// Next free slot for a window that is open at exit; forget_exit_windows sets it back.
std::size_t next_exit_slot = OpenAtExit;
int windows_cascaded = 0;
/// Set while a remembered window is being opened.
WindowSlot* reopening = nullptr;

// Reading and writing both ask here, so a line is parsed in the same form in which it was written.
SlotForm form_of(std::size_t index)
{
    return index < Recent ? SlotForm::ByKind : SlotForm::BySource;
}

bool has_trace(const WindowHub& hub)
{
    return hub.trace && hub.trace->model && hub.trace->setup;
}

/// Windows on the analyzer's own data have a slot for each bus kind.
WindowSlot* slot_by_bus(const WindowHub& hub, std::string_view source, std::size_t group)
{
    if (!has_trace(hub) || hub.trace->name != source)
        return nullptr;
    const BusKind bus = model_info(hub.trace->model->id).bus_kind;
    // Slave timing has no slot of its own, so such windows are not remembered by bus.
    return bus == BusKind::SlaveTiming ? nullptr : &slots[group + bus_index(bus)];
}

WindowSlot* statistics_slot(const StatWindow& stat)
{
    if (stat.windowKind == StatWindowKind::Histogram) {
        // Types before WaitCycles share the first histogram slot. WaitCycles gives 1 and so the
        // second slot, and later types follow.
        const int beyond_first =
            static_cast<int>(stat.type) - static_cast<int>(HistogramType::WaitCycles) + 1;
        return &slots[Histograms + static_cast<std::size_t>(std::max(beyond_first, 0))];
    }
    const std::size_t index =
        TimeHistories + static_cast<std::size_t>(stat.bars.empty() ? 0 : stat.bars[0].element);
    // Element 8 gives slot 38, the last time history. Element 9 would give 39, which already
    // belongs to Recent, so it has no slot.
    return index < Recent ? &slots[index] : nullptr;
}

WindowSlot* window_setting_slot(const WindowHub& hub)
{
    switch (hub.kind) {
    case WindowKind::Waveform: return slot_by_bus(hub, kTracerSource, Waveforms);
    case WindowKind::List: {
        // State and timing lists have separate slots, chosen by the sampling mode of the trace's
        // setup.
        const bool timing = has_trace(hub) && (hub.trace->setup->seq.sampling & kSamplingTiming) != 0;
        return slot_by_bus(hub, kTracerSource, timing ? TimingLists : StateLists);
    }
    case WindowKind::Setup: return slot_by_bus(hub, kCurrentSource, Setups);
    case WindowKind::SearchPattern: return &slots[SearchPattern];
    case WindowKind::Terminal: return &slots[Terminal];
    case WindowKind::Statistics: return hub.stat ? statistics_slot(*hub.stat) : nullptr;
    case WindowKind::ViolationMonitor: return &slots[ViolationMonitor];
    case WindowKind::Console: return &slots[Console];
    case WindowKind::SamplingStatus: return &slots[SamplingStatus];
    default: return nullptr;
    }
}

/// Only what comes from a file or a stored setup can be opened again.
WindowSlot* take_exit_slot(const WindowHub& hub)
{
    // Also refuses when the nine exit slots are used up. The comparison with Console depends on
    // the order of the WindowKind values.
    if (!check_tracova_exit() || next_exit_slot == SlotCount || !has_trace(hub) || hub.trace->name.empty() ||
        hub.kind == WindowKind::Undecided || hub.kind > WindowKind::Console)
        return nullptr;
    const bool is_stored_setup = hub.kind == WindowKind::Setup && hub.trace->name == kTracerSource &&
                                 model_info(hub.trace->model->id).bus_kind != BusKind::SlaveTiming;
    if (!is_stored_setup && !is_file_source(hub.trace->name))
        return nullptr;
    WindowSlot& slot = slots[next_exit_slot++];
    // Replaces the whole slot, so no list or scale from its earlier use remains.
    // set_window_setting fills in the rest.
    slot = {.window = {hub.trace->name, hub.trace->setup->tracer_slot, hub.trace->model->id, hub.kind}};
    return &slot;
}

/// The columns or rows that a list or waveform window shows.
IndexList& shown_list(WindowHub& hub)
{
    // Callers must make sure that hub.data is set.
    return hub.kind == WindowKind::List ? hub.data->list_columns : hub.data->wave_rows;
}

// The result is the index into the two lists of a slot: 0 for the transfer program, otherwise 1.
std::size_t program_of(const WindowHub& hub)
{
    return hub.trace->setup->program_select == kTransferProgram ? 0 : 1;
}

void apply_lists(const WindowSlot& slot, WindowHub& hub)
{
    // Lists hold codes of one model, so a slot stored for another model gives the window its place
    // but not its columns.
    if (!has_trace(hub) || slot.window.model != hub.trace->model->id)
        return;
    if (hub.kind == WindowKind::Setup) {
        SetupRecord& setup = *hub.trace->setup;
        if (!slot.lists[0].empty())
            setup.columns = slot.lists[0];
        // The second list is restored only where the setup already has one.
        if (!slot.lists[1].empty() && !setup.columns_other.empty())
            setup.columns_other = slot.lists[1];
    } else if (shows_trace(hub.kind) && hub.data && !slot.lists[program_of(hub)].empty()) {
        shown_list(hub) = slot.lists[program_of(hub)];
        hub.options = std::make_unique<DisplayOptions>(DisplayOptions{.decoding = slot.decoding});
        // A scale that is not valid is dropped, and the grid keeps its own.
        if (is_valid_wave_scale(slot.wave_scale))
            hub.grid->wave_scale = slot.wave_scale;
    }
}

void store_lists(WindowSlot& slot, WindowHub& hub)
{
    if (!has_trace(hub) || (hub.kind != WindowKind::Setup && !(shows_trace(hub.kind) && hub.data)))
        return;
    // The other program's list would pass for one of this model.
    if (std::exchange(slot.window.model, hub.trace->model->id) != hub.trace->model->id)
        slot.lists = {};
    // A setup stores both programs at once. A list or waveform window replaces only its own
    // program's list and keeps the other, which is why a change of model clears both first.
    if (hub.kind == WindowKind::Setup)
        slot.lists = {hub.trace->setup->columns, hub.trace->setup->columns_other};
    else
        slot.lists[program_of(hub)] = shown_list(hub);
}

bool is_profile_window(const WindowHub& hub)
{
    // The owner's trace is looked at only if window_of still finds a window for the owner.
    const WindowHub* owner = hub.stat && window_of(hub.stat->owner) ? hub.stat->owner : nullptr;
    return owner && has_trace(*owner) && owner->trace->setup->stat.function == StatFunction::PciProfile;
}

/// A place that was stored on a larger desktop must still show some of the title bar.
Rect within_reach(Rect rect)
{
    const Size area = DESK_ClientSize();
    const int grip = 2 * DESK_CaptionHeight();
    // With a caption height of 20, grip is 40. On a desktop 1000 wide, a window 300 wide stored at
    // left 1200 moves to 960, and one stored at -500 moves to -220, so that 80 pixels stay
    // visible.
    const int left = std::max(std::min(rect.left, area.width - grip), 2 * grip - rect.width());
    const int top = std::max(std::min(rect.top, area.height - grip), 0);
    return Rect::sized(left, top, rect.width(), rect.height());
}

// The window must call get_window_setting before reopen returns, because the pointer is valid only
// during that call. The slot is emptied afterwards, so each is used once.
void reopen_window_from_setting(WindowSlot& slot, ReopenProc reopen)
{
    if (!slot.valid)
        return;
    reopening = &slot;
    reopen(slot.window);
    reopening = nullptr;
    slot = {};
}

// Covers the slots from first up to, but not including, end, and saves the file once for all of
// them.
void write_slots(std::size_t first, std::size_t end)
{
    Profile profile(kSettingsFile);
    for (std::size_t index = first; index < end; ++index)
        profile.set(kSlotSection, kKeys[index], format_slot_line(slots[index], form_of(index)));
    profile.save();
}

} // namespace

void RestoreAppWindowPos()
{
    const Profile profile(kSettingsFile);
    for (std::size_t index = 0; index < SlotCount; ++index)
        slots[index] = parse_slot_line(profile.get(kSlotSection, kKeys[index]), form_of(index));
    // Kept as a copy, because set_desktop_setting later overwrites the slot.
    desktop_at_start = slots[Desktop];
}

Rect next_cascade_place()
{
    const Size area = DESK_ClientSize();
    const int step = DESK_CaptionHeight();
    // On a desktop of 1000 by 700 with a step of 20, 30 percent of 700 is 210, which gives 11
    // places. Offsets run from 0 to 200, the twelfth window starts at 0 again, and each is 800 by
    // 500, so the last one just reaches the lower right corner.
    const int places = std::min(area.width, area.height) * kCascadePercent / 100 / step + 1;
    const int offset = windows_cascaded++ % places * step;
    return Rect::sized(offset, offset, area.width - (places - 1) * step, area.height - (places - 1) * step);
}

Placement get_window_setting(Window& window)
{
    WindowHub* hub = hub_of(window);
    // During a reopening its slot wins over the window's own. A window without a hub otherwise
    // gets no slot and is cascaded.
    const WindowSlot* slot = reopening || !hub ? reopening : window_setting_slot(*hub);
    if (slot && slot->valid) {
        WND_SetRect(window, within_reach(slot->rect));
        if (hub)
            apply_lists(*slot, *hub);
        // Needs Placement to give the window states the same numbers as WindowState.
        return static_cast<Placement>(slot->state);
    }
    // These windows keep the rectangle their creator gave them until a setting has been stored.
    if (hub && (hub->kind == WindowKind::SamplingStatus || is_profile_window(*hub)))
        return Placement::ByCreator;
    WND_SetRect(window, next_cascade_place());
    return Placement::Normal;
}

void set_window_setting(Window& window)
{
    WindowHub* hub = hub_of(window);
    if (!hub)
        return;
    WindowSlot* slot = window_setting_slot(*hub);
    // Windows without a fixed slot, such as those on a file, are stored only at exit. Each call
    // takes another slot, so it should run once for each window.
    if (!slot)
        slot = take_exit_slot(*hub);
    if (!slot)
        return;
    slot->valid = true;
    slot->rect = WND_GetRect(window);
    slot->state = WND_GetState(window);
    // Without options or a grid, the slot keeps its earlier values.
    if (hub->options)
        slot->decoding = hub->options->decoding;
    if (hub->grid)
        slot->wave_scale = hub->grid->wave_scale;
    store_lists(*slot, *hub);
}

void set_desktop_setting()
{
    // Coming back as an icon would look like a failed start.
    const bool maximized = DESK_GetState() == WindowState::Maximized;
    slots[Desktop] = {.valid = true,
                      .rect = DESK_GetRect(),
                      .state = maximized ? WindowState::Maximized : WindowState::Normal};
}

void restore_desktop()
{
    // With nothing stored, as on a first start, the desktop is simply maximized.
    if (desktop_at_start.valid)
        DESK_SetRect(desktop_at_start.rect);
    if (!desktop_at_start.valid || desktop_at_start.state == WindowState::Maximized)
        DESK_SetState(WindowState::Maximized);
}

void reopen_exit_windows(ReopenProc reopen)
{
    // Runs from the last slot down, so the one that save_settings marks for the front window is
    // opened last.
    for (std::size_t index = SlotCount; index-- > OpenAtExit;)
        reopen_window_from_setting(slots[index], reopen);
}

// Closes the gap in the numbering: with windows 1, 2 and 3, reopening 2 empties its slot and turns
// 3 into 2. The order of the slots themselves does not matter.
void reopen_recent_window(int place, ReopenProc reopen)
{
    for (std::size_t index = Recent; index < OpenAtExit; ++index) {
        WindowSlot& slot = slots[index];
        if (slot.window.number == place)
            reopen_window_from_setting(slot, reopen);
        else if (slot.valid && slot.window.number > place)
            --slot.window.number;
    }
}

void forget_exit_windows()
{
    std::fill(slots.begin() + OpenAtExit, slots.end(), WindowSlot());
    next_exit_slot = OpenAtExit;
}

void save_settings(bool front_was_maximized)
{
    save_configuration();
    set_desktop_setting();
    // Relies on the front window having taken the first exit slot, so the windows must be stored
    // before this call. If that slot is unused it stays invalid, and the mark does not reach the
    // file.
    if (front_was_maximized)
        slots[OpenAtExit].state = WindowState::Maximized;
    // With the option off only the recent windows are written, and the lines of the other slots
    // are not set.
    if (get_save_on_exit_flag())
        write_slots(0, SlotCount);
    else
        write_slots(Recent, OpenAtExit);
}

// Writes an empty setting to each slot's key; other options in the file are not set here.
void reset_tracova_ini()
{
    slots = {};
    write_slots(0, SlotCount);
}

} // namespace tracova
