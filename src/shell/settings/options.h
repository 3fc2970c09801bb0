#pragma once

// The user's options in the settings file.

#include "records/model_catalogue.h"

#include <string_view>

namespace tracova {

constexpr std::string_view kSettingsFile = "TRACOVA.INI";
constexpr std::string_view kSlotSection = "Settings";

struct UiOptions {
    bool save_on_exit = true;
    bool connect_dialog = true;
    bool sampling_status = true;  ///< Run opens the sampling-status window.
    bool status_line_leds = true; ///< LEDs are shaded pictures, not plain discs.
};

UiOptions GetUiOptions();
void SetUiOptions(const UiOptions& options);

bool get_save_on_exit_flag();
void set_save_on_exit_flag(bool on);

bool GetVqzmExplainIni();
void SetVqzmExplainIni(bool on);
bool GetVqzmLEDsIni();
void SetVqzmLEDsIni(bool on);

/// Whether document windows get a maximize box.
bool GetMaximizeButton();

/// The kinds of window that showed a target's last trace.
using OpenWindowKinds = int;
constexpr OpenWindowKinds kWaveformWasOpen = 1;
constexpr OpenWindowKinds kListWasOpen = 2;

/// They are remembered apart for each of the two kinds of trace, 0 and 1.
OpenWindowKinds GetTraceFileTypeOpen(BusKind bus, int trace_kind);
void SetTraceFileTypeOpen(BusKind bus, int trace_kind, OpenWindowKinds kinds);

struct BoardRevision {
    char pcb = 'A';
    int eco = 4;
};

BoardRevision GetPCB_ECO();
void SetPCB_ECO(BoardRevision revision);

/// Restores the configuration that was last connected, so that menus are right while off line.
void load_configuration();

/// Writes the save-on-exit option and, when it is on, the connected configuration.
void save_configuration();

/// Marks the session as running, and tells whether another one was marked so already.
bool claim_session();

/// Marks the session as ended.
void set_tracova_idle();

} // namespace tracova
