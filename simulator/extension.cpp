/*
 * Chooses a board's extensions from its features and option flags, with statistics present on
 * every board. The caller owns the result.
 */
#include "simulator/extension.h"

#include "simulator/boards.h"
#include "simulator/exerciser/exercisers.h"
#include "simulator/monitors/statistics.h"
#include "simulator/monitors/violation_monitor.h"

namespace tracova::sim {

std::vector<std::unique_ptr<Extension>> make_extensions(const Board& board)
{
    std::vector<std::unique_ptr<Extension>> extensions;
    extensions.push_back(std::make_unique<Statistics>());
    if (has_violation_monitor(board))
        extensions.push_back(std::make_unique<ViolationMonitor>(board));
    if (board.option_flags & option::kPciExerciser)
        extensions.push_back(make_pci_exerciser());
    // One exerciser serves all three VME options, so a board with several of them still gets just
    // one.
    if (board.option_flags & (option::kVmeExerciser | option::kVmeMemoryExerciser | option::kVmeStimuli))
        extensions.push_back(make_vme_exerciser(board));
    return extensions;
}

} // namespace tracova::sim
