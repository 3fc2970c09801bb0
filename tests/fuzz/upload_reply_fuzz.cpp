// An upload gives an error, or a buffer whose count is that of its samples.

#include "link/upload_codec.h"
#include "packet_input.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    // Built once and shared by all runs. The time positions 0 to 9 take up the 10 bytes given by
    // qtybyte.
    static const auto model = std::make_shared<ModelRecord>(ModelRecord{
        .id = ModelId::Vme, .qtybyte = 10, .reltime = {0, 1}, .abstime = {2, 3, 4, 5, 6, 7, 8, 9}});
    ByteReader input({data, size});
    const std::uint8_t switches = input.u8();
    // Bit 0 extracts and bit 1 searches, so 3 does both; the higher bits have no effect.
    SearchState search{.extract_on = (switches & 1) != 0, .search_on = (switches & 2) != 0};
    TraceInfo trace{.model = model, .setup = SetupRecord()};
    SampleBuffer buffer;
    const Msg result =
        parse_packets(input, [&](StreamReader& in) { return decode_upload(in, trace, buffer, &search); });
    // The last test works both ways: success needs at least one sample, and an error must leave
    // the buffer empty.
    if (buffer.count != std::ssize(buffer.samples) || buffer.count != std::ssize(buffer.numbers) ||
        (buffer.count > 0) != (result == Msg::None))
        std::abort();
    add_abs_times(trace, buffer);
    return 0;
}
