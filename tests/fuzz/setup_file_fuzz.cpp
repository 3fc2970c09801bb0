/*
 * Decodes the input as a stored setup, checks that it survives saving, and then decodes one sample
 * filled with 0xA5 by its model and setup. A setup that cannot be encoded skips only the saving
 * check.
 */
#include "decode_everything.h"
#include "link/connection.h"
#include "support/fresh_link.h"
#include "tracedata/files/setup_format.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const Result<StoredSetup> stored = decode_setup({data, size}, connect_model);
    if (!stored)
        return 0;

    // What was read can be saved, and comes back the same.
    if (const Result<Bytes> saved = encode_setup(stored->setup, *stored->model)) {
        // Compares the two encodings with each other and not with the input, which may store the
        // same setup differently.
        const Result<StoredSetup> again = decode_setup(*saved, connect_model);
        if (!again || *encode_setup(again->setup, *again->model) != *saved)
            std::abort();
    }

    const auto hub = windowhub_create();
    *hub->trace = {.model = stored->model, .setup = stored->setup};
    display_data_of(*hub).list_columns = stored->model->state_columns[0];
    SampleBuffer buffer{.first = 1, .samples = {Sample()}, .numbers = {1}};
    buffer.samples[0].fill(0xA5);
    decode_everything(*hub, buffer);
    return 0;
}
