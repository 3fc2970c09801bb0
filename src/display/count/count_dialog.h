#pragma once

// Count: the analyzer counts the transfers between two lines of the trace that it holds.

#include "platform/toolkit/procedures.h"
#include "records/messages.h"

namespace tracova {

/// Puts Count into a menu bar, enabled or not, or takes it out, as suits the front window.
/// Gives the reason why the command cannot be used.
Msg ShowOnlineMenuItemProc(Window* window, MenuId bar);

/// Runs the Count dialog for the front state list.
void FncDlgCount(const MenuCall& call);

int FltProcDlgCount(Window& dialog, Event& event);
int FltProcDlg2Count(Window& dialog, Event& event);

} // namespace tracova
