#pragma once

// The dialogs for the sampling options that only some models have.

#include "platform/toolkit/procedures.h"

namespace tracova {

/// VMEbus and VSB: signal stretching and the range of the time tag. They are kept by the tracer, not the
/// setup.
void statesampopt_fnc(const MenuCall& call);

/// PCI state analyzers: bus width, transfer details and the options P and T.
void pcisampopt_fnc(const MenuCall& call);

/// PCI timing boards: the group of extra signals.
void pwqnsampopt_fnc(const MenuCall& call);

/// Timing boards: how long the trigger event must last.
void wqnduration_fnc(const MenuCall& call);

} // namespace tracova
