#include "simulator/extension.h"

#include "simulator/boards.h"

namespace tracova::sim {

std::vector<std::unique_ptr<Extension>> make_extensions([[maybe_unused]] const Board& board)
{
    std::vector<std::unique_ptr<Extension>> extensions;
    return extensions;
}

} // namespace tracova::sim
