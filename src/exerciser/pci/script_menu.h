/*
 * Declares the handlers that load, run, stop and record a console's script, the procedure that
 * enables the menu's items to suit the console's state, and the event filters of two of the menu's
 * dialogs.
 */
#pragma once

// The console's Script menu: playing and recording.

#include "platform/toolkit/procedures.h"

namespace tracova {

void scriptmenu_itemproc(const MenuCall& call);

void drivescriptload_fnc(const MenuCall& call);
void drivescriptrun_fnc(const MenuCall& call);
void drivescriptrunloop_fnc(const MenuCall& call);
void drivescriptstop_fnc(const MenuCall& call);

void drivescriptrecord_fnc(const MenuCall& call);
void drivescriptpause_fnc(const MenuCall& call);
void drivescriptcomment_fnc(const MenuCall& call);
void drivescriptstoprecord_fnc(const MenuCall& call);

int scriptloopdlog_filterproc(Window& dialog, Event& event);
int scriptcommentdlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
