/*
 * Keeps the user's options in memory and in the settings file. The first call of held() reads the
 * file; from then on getters answer from memory, and setters change memory before they write. The
 * board revision and the tracer configuration are not held here: they pass directly between the
 * file and their callers or the tracer records. The Status section carries the session mark, set
 * by claim_session and released by set_tracova_idle.
 */
#include "shell/settings/options.h"

#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "records/tracer_config.h"

#include <array>
#include <utility>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr std::string_view kStatus = "Status";
constexpr std::string_view kOptions = "Options";
constexpr std::string_view kTraceWindowsKey = "TraceFileOpenType";

// read_options and SetUiOptions both walk this table, so an entry added here is loaded and saved
// alike. A missing key reads as on.
constexpr std::pair<std::string_view, bool UiOptions::*> kUiKeys[] = {
    {"SaveOnExit", &UiOptions::save_on_exit},
    {"ConnectDialog", &UiOptions::connect_dialog},
    {"SamplingStatus", &UiOptions::sampling_status},
    {"StatusLineLEDs", &UiOptions::status_line_leds},
};

using TraceWindows = std::array<OpenWindowKinds, 2 * kBusKindCount>;

/// Options are held here too, so that they last for the session also when the file cannot be written.
struct HeldOptions {
    UiOptions ui;
    bool explain_violations = true;
    bool violation_leds = true;
    bool maximize = true;
    TraceWindows trace_windows{};
};

HeldOptions read_options()
{
    const Profile profile(kSettingsFile);
    HeldOptions options;
    for (const auto& [key, member] : kUiKeys)
        options.ui.*member = profile.get_int(kOptions, key, 1) != 0;
    // Read as text, unlike its neighbours: only a value that starts with '0' turns it off, so an
    // empty one counts as on.
    options.explain_violations = !profile.get(kOptions, "VqzmExplain").starts_with('0');
    options.violation_leds = profile.get_int(kOptions, "VqzmLEDs", 1) != 0;
    options.maximize = profile.get_int(kOptions, "Maximize", 1) != 0;

    // Needs a name of its own, because the pieces from split are views into it.
    const std::string line = profile.get(kSlotSection, kTraceWindowsKey);
    const auto numbers = split(line, ',');
    // A short line leaves the remaining entries at 0, and surplus numbers are ignored.
    for (std::size_t i = 0; i < std::min(numbers.size(), options.trace_windows.size()); ++i)
        options.trace_windows[i] = static_cast<int>(leading_number(numbers[i]).value_or(0));
    return options;
}

HeldOptions& held()
{
    static HeldOptions options = read_options();
    return options;
}

std::string_view flag_text(bool on)
{
    return on ? "1" : "0";
}

void set_flag(bool& flag, std::string_view key, bool on)
{
    flag = on;
    write_profile(kSettingsFile, kOptions, key, flag_text(on));
}

// The entries for trace kind 0 come first, one for each bus, then those for kind 1. A nonzero
// trace_kind selects the second half.
OpenWindowKinds& trace_windows_entry(BusKind bus, int trace_kind)
{
    return held().trace_windows[(trace_kind != 0 ? kBusKindCount : 0) + bus_index(bus)];
}

} // namespace

UiOptions GetUiOptions()
{
    return held().ui;
}

void SetUiOptions(const UiOptions& options)
{
    held().ui = options;
    Profile profile(kSettingsFile);
    for (const auto& [key, member] : kUiKeys)
        profile.set(kOptions, key, flag_text(options.*member));
    profile.save();
}

bool get_save_on_exit_flag()
{
    return held().ui.save_on_exit;
}

void set_save_on_exit_flag(bool on)
{
    set_flag(held().ui.save_on_exit, "SaveOnExit", on);
}

bool GetVqzmExplainIni()
{
    return held().explain_violations;
}

void SetVqzmExplainIni(bool on)
{
    set_flag(held().explain_violations, "VqzmExplain", on);
}

bool GetVqzmLEDsIni()
{
    return held().violation_leds;
}

void SetVqzmLEDsIni(bool on)
{
    set_flag(held().violation_leds, "VqzmLEDs", on);
}

bool GetMaximizeButton()
{
    return held().maximize;
}

OpenWindowKinds GetTraceFileTypeOpen(BusKind bus, int trace_kind)
{
    return trace_windows_entry(bus, trace_kind);
}

void SetTraceFileTypeOpen(BusKind bus, int trace_kind, OpenWindowKinds kinds)
{
    // The file is written only on a change. The exchange stores the new value first, so the joined
    // line, which holds all entries under one key, already contains it.
    if (std::exchange(trace_windows_entry(bus, trace_kind), kinds) != kinds)
        write_profile(kSettingsFile, kSlotSection, kTraceWindowsKey,
                      fmt::format("{}", fmt::join(held().trace_windows, ",")));
}

// Read from the file at each call. Missing entries fall back to 'A' and 4, and only the first
// character of PCB counts.
BoardRevision GetPCB_ECO()
{
    const Profile profile(kSettingsFile);
    const BoardRevision usual;
    const std::string letter = profile.get(kOptions, "PCB");
    return {letter.empty() ? usual.pcb : letter[0], profile.get_int(kOptions, "ECO", usual.eco)};
}

void SetPCB_ECO(BoardRevision revision)
{
    Profile profile(kSettingsFile);
    // A lone char has no terminating zero, so its length must be given.
    profile.set(kOptions, "PCB", {&revision.pcb, 1});
    profile.set(kOptions, "ECO", std::to_string(revision.eco));
    profile.save();
}

void load_configuration()
{
    const Profile profile(kSettingsFile);
    // set_tracova_idle writes this version when a session ends. Without it the current
    // configuration is left untouched.
    if (profile.get(kStatus, "Version") != "1")
        return;
    set_piggy(static_cast<PiggybackFlags>(profile.get_int(kOptions, "Piggyback", 0)),
              static_cast<std::uint16_t>(profile.get_int(kOptions, "Piggyoption", 0)));
    set_mainproduct(static_cast<MainProduct>(profile.get_int(kOptions, "MainProduct", 0)));
    set_simp2(profile.get_int(kOptions, "SimP2", 1));
    set_tracerID(static_cast<std::uint8_t>(profile.get_int(kOptions, "TracerID", 0)));
}

void save_configuration()
{
    Profile profile(kSettingsFile);
    profile.set(kOptions, "SaveOnExit", flag_text(get_save_on_exit_flag()));
    // With the option off, only the flag itself is set and the configuration keys are not touched.
    if (get_save_on_exit_flag()) {
        profile.set(kOptions, "Piggyback", std::to_string(static_cast<std::int32_t>(get_piggy().flags)));
        // Written as a signed number: 65535 goes out as -1, and the cast in load_configuration
        // turns it back into 65535.
        profile.set(kOptions, "Piggyoption", std::to_string(static_cast<std::int16_t>(get_piggy().value)));
        profile.set(kOptions, "MainProduct", std::to_string(static_cast<int>(get_mainproduct())));
        profile.set(kOptions, "SimP2", std::to_string(get_simp2()));
        profile.set(kOptions, "TracerID", std::to_string(get_tracerID()));
    }
    profile.save();
}

// Writes nothing when the mark is already there. The mark stays until set_tracova_idle replaces
// it, so a session that ended without that call still reads as running.
bool claim_session()
{
    if (Profile(kSettingsFile).get(kStatus, "Tracova") == "Running")
        return true;
    write_profile(kSettingsFile, kStatus, "Tracova", "Running");
    return false;
}

void set_tracova_idle()
{
    Profile profile(kSettingsFile);
    profile.set(kStatus, "Version", "1");
    profile.set(kStatus, "Tracova", "Idle");
    profile.save();
}

} // namespace tracova
