#pragma once

#include "simulator/tracer.h"

namespace tracova::sim {

void ask_clock(Tracer& tracer, ByteReader& data);

/// Sets the time, or sets or clears the alarm.
void set_clock(Tracer& tracer, ByteReader& data);

/// Reports the audible alarm when its time has come.
void sound_alarm(Tracer& tracer);

} // namespace tracova::sim
