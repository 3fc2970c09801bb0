#pragma once

#include "simulator/extension.h"

namespace tracova::sim {

/// The command interpreter of a PCI board's exerciser.
std::unique_ptr<Extension> make_pci_exerciser();

/// Either VMEbus exerciser, or the stimuli generator.
std::unique_ptr<Extension> make_vme_exerciser(const Board& board);

} // namespace tracova::sim
