#pragma once

// The commands of the PCI exerciser. Each ends in a prompt, at once or when its job is over.

#include "simulator/exerciser/pci_session.h"

namespace tracova::sim {

// Those that talk with the user.
void display_memory(PciSession& session, const PciArguments& arguments);
void modify_memory(PciSession& session, const PciArguments& arguments);
void write_memory(PciSession& session, const PciArguments& arguments);
void scan_configuration(PciSession& session, const PciArguments& arguments);

// Those that go through a range of addresses.
void fill_memory(PciSession& session, const PciArguments& arguments);
void test_memory(PciSession& session, const PciArguments& arguments);
void compare_memory(PciSession& session, const PciArguments& arguments);
void run_cycle_sequence(PciSession& session, const PciArguments& arguments);
void exercise_bus(PciSession& session, const PciArguments& arguments);
void load_memory(PciSession& session, const PciArguments& arguments);
void save_memory(PciSession& session, const PciArguments& arguments);
void start_dma(PciSession& session, const PciArguments& arguments);
void abort_dma(PciSession& session, const PciArguments& arguments);

} // namespace tracova::sim
