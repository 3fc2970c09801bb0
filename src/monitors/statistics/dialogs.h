#pragma once

// The dialogs of the statistics options. They keep the link served, as a run goes on behind them.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Lets the user pick the full scale of the front graph.
void statscale_itemproc(const MenuCall& call);
int FltProcStatScale(Window& dialog, Event& event);

/// Lets the user choose the markers that the histograms show.
void statmarkershow_fnc(const MenuCall& call);
int markershow_filterproc(Window& dialog, Event& event);

/// Resets markers, now or at intervals.
void statmarkerreset_fnc(const MenuCall& call);
int markerreset_filterproc(Window& dialog, Event& event);

/// Choosing a unit for the interval chooses the automatic reset.
void resetautotimeunit_itemproc(const MenuCall& call);

/// Lets the user set what event counting shows, and how often.
void countoptions_fnc(const MenuCall& call);
int countoptions_filterproc(Window& dialog, Event& event);

/// Choosing a number of samples or of seconds chooses that kind of limit.
void updatecountsamp_itemproc(const MenuCall& call);
void updatetimesec_itemproc(const MenuCall& call);

/// Lets the user choose the four counted events.
void selectevents_fnc(const MenuCall& call);
int selecteventsdlog_filterproc(Window& dialog, Event& event);

/// Puts the event chosen into the field whose digit opened the menu.
void selecteventsmenu_itemproc(const MenuCall& call);

} // namespace tracova
