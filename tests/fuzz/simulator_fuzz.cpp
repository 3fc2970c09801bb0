// No request and no byte on the line may crash the simulator or keep it from returning.
// An input is a board number, then records of type, length and data; type 0 is raw bytes for the line.

#include "simulator/tracer.h"
#include "support/fresh_link.h"

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    ByteReader in({data, size});
    const sim::Board& board = sim::all_boards()[in.u8() % sim::all_boards().size()];
    const auto tracer = std::move(*sim::make_tracer(board, {.depth = 64}));
    tracer->script = {{sim::write_cycle(0x1000, 1), {.address = 1ull << 40, .bytes = 8}},
                      sim::AfterScript::Quiet};
    sim::Time now{};
    while (in.ok() && !in.at_end()) {
        const std::uint8_t type = in.u8();
        const ByteView bytes = in.take(in.u8());
        now += std::chrono::milliseconds(250);
        if (type == 0)
            sim::receive_bytes(*tracer, bytes, now);
        else
            sim::handle_request(*tracer, {type, Bytes(bytes.begin(), bytes.end())});
        sim::advance(*tracer, now);
    }
    return 0;
}
