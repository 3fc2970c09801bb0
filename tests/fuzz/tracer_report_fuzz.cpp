// Reports, each a type and a packet, and then the list of stored setups.

#include "link/link_events.h"
#include "link/reports.h"
#include "link/status_load.h"
#include "packet_input.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const auto read_text = [](std::string_view text) {
        if (text.find('\0') != text.npos)
            std::abort();
    };
    link_events().console_status = read_text;
    link_events().console_text = [=](std::string_view text, char) { read_text(text); };
    link_events().console_prompt = [=](char, auto arguments) { read_text(arguments.value_or("")); };

    ByteReader input({data, size});
    for (TracerCommand type{input.u8()}; type != TracerCommand::StoredSetups;
         type = TracerCommand{input.u8()}) {
        const auto packet = next_packet(input);
        if (!packet)
            return 0;
        dispatch_packet({type, *packet});
    }
    // Only a crash or a sanitizer's report is a finding; a refusal is an answer.
    ignore(parse_packets(input, read_stored_setups));
    return 0;
}
