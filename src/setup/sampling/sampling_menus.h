#pragma once

// The menus of a setup's sampling mode, timing speed and trigger position. The toolbar's buttons call the
// same procedures with the position of their item.

#include "platform/toolkit/procedures.h"
#include "records/model_record.h"
#include "records/seq_data.h"
#include "records/window_hub.h"

#include <array>

namespace tracova {

/// The order of the trigger menu and of the toolbar's buttons.
inline constexpr std::array kTriggerPositionsInOrder{TriggerPosition::Start, TriggerPosition::Quarter,
                                                     TriggerPosition::Middle, TriggerPosition::ThreeQuarters,
                                                     TriggerPosition::End};

/// Whether the model sits on the VMEbus tracer that has no timing mode.
bool is_state_only(const ModelRecord& model);

/// Fills the menu of timing speeds with those of the window's model.
void adapt_edit_menu(const WindowHub& hub);

/// State or timing sampling.
void samplingmodemenu_itemproc(const MenuCall& call);

/// The timing speed of a setup, or of the statistics when their window is in front.
void samplingoptionsmenu_itemproc(const MenuCall& call);

/// Which of the two programs of a PCI setup is active.
void pcisamplingmodemenu_itemproc(const MenuCall& call);

/// Where in the trace the trigger is.
void triggermenu_itemproc(const MenuCall& call);

/// Sets how a program samples; in single-event mode its first state follows.
void set_sampling_mode(SeqData& seq, SamplingModeFlags sampling);

} // namespace tracova
