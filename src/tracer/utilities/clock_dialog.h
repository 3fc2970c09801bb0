#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// Lets the user set the tracer's clock and alarm.
void timedate_fnc(const MenuCall& call);

/// The procedures of the dialog's menus of weekdays, months and operations.
void rtcdaymenu_itemproc(const MenuCall& call);
void rtcmonthmenu_itemproc(const MenuCall& call);
void rtcwhatmenu_itemproc(const MenuCall& call);

} // namespace tracova
