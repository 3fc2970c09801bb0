#include "../exerciser/console_rig.h"
#include "exerciser/console/transfers.h"
#include "records/bytes.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

// Whatever the file holds, nothing but the bytes asked for, or the mark that ends them, may go out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const auto file = parse_memory_file(text_of({data, size}));
    if (!file)
        return 0;
    ConsoleRig rig;
    const MemoryRange range = load_range(*file, size % 2 ? MemoryKind::Pci : MemoryKind::Local);
    begin_memory_load(rig.record, *file, range);
    rig.prompt('<', "");
    rig.idle();

    std::uint64_t bytes = 0;
    for (const std::string& line : rig.sent()) {
        bytes += line.size() / 2;
        if (line != "." &&
            (line.size() > 199 || line.find_first_not_of("0123456789abcdefABCDEF\n") != line.npos))
            std::abort();
    }
    if (bytes > byte_count(range))
        std::abort();
    return 0;
}
