// A setup from the tracer is refused, or is sound enough to be sent back.

#include "link/setup_codec.h"
#include "packet_input.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    ByteReader input({data, size});
    const ModelRecord model{.modelflag = static_cast<std::uint16_t>(input.u8() & kModelTwoPrograms),
                            .samplewidth = 16};
    SetupRecord setup;
    if (parse_packets(input, [&](StreamReader& in) { return decode_setup(in, model, setup); }) != Msg::None)
        return 0;
    if (!is_sound(setup.seq) || setup.events.empty() || encode_setup(setup, model, setup.options).empty())
        std::abort();
    return 0;
}
