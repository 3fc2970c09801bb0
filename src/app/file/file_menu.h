#pragma once

// The File menu and its toolbar buttons. Every command works on the front window and reports its own
// failures.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Sets the states of the items, or reopens a recently used window.
void filemenu_itemproc(const MenuCall& call);

/// Sets the New, Save and Print buttons.
void file_toolbar_adjust(Window* front);

/// Opens a window on the default setup of the model that an item of the New menu stands for.
void filenewmenu_itemproc(const MenuCall& call);

/// The same for the model in front, or else for the one that suits the tracer.
void filenewmenu_toolproc(const MenuCall& call);

/// Asks for a setup, trace or exerciser file and opens a window on it.
void open_fnc(const MenuCall& call);

void filesave_fnc(const MenuCall& call);
void filesaveas_fnc(const MenuCall& call);

/// Saves a range of a trace as a trace file or as text.
void filedump_fnc(const MenuCall& call);

void fileprint_fnc(const MenuCall& call);
void fileprintsetup_fnc(const MenuCall& call);

/// Switches the saving of settings at exit on or off.
void savesettings_fnc(const MenuCall& call);

int dumpdlog_filterproc(Window& dialog, Event& event);
int printdlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
