#pragma once

#include "platform/toolkit/procedures.h"
#include "records/model_catalogue.h"
#include "records/status_field.h"

#include <span>

namespace tracova {

/// The current target's current setup; with no current target, the front setup window's record.
WindowHub* get_current_wndw();

/// Brings forward the window that shows a target's current setup.
void seltargetsetup_active(ModelId model);

/// Closes the current-setup windows of a model, or with `kNoTarget` of all.
void seltargetsetups_close(ModelId model);

/// Rebuilds the Target menu, and on line the table of targets, from the catalogue.
void update_targetmenu();

/// Shows each target's state in the Target menu.
void targetmenu_adjuststate();

/// The Target menu's procedure. A target's item carries its bus kind.
void targetmenu_itemproc(const MenuCall& call);

/// A click on a target's field of the status bar brings its setup forward; a double click its trace.
void target_field_click(const StatusField& field);
void target_field_dblclick(const StatusField& field);

/// The status-bar field of a bus kind's target.
constexpr int target_field(BusKind kind)
{
    return static_cast<int>(kind) + 1;
}

/// The bus kinds that report a state, and so have a field in the status bar.
inline constexpr auto kReportingBusKinds = std::span(kAllBusKinds).first<kBusKindCount - 1>();

/// The model of a window's record, if it has one.
std::optional<ModelId> model_of(const WindowHub* hub);

/// True for the record of a window that shows a target's current setup.
bool is_current_setup(const WindowHub* hub);

/// True for the record of a list or waveform window on the tracer's own trace.
bool shows_tracer_data(const WindowHub* hub);

/// True when the screen has no room for all that the bars can show.
bool is_narrow_screen();

} // namespace tracova
