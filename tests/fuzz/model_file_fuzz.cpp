/*
 * Decodes two samples, one as constructed and one filled with 0xFF, by the model file in the
 * input, once under each of five model ids.
 */
#include "decode_everything.h"
#include "records/bytes.h"
#include "records/model_file.h"
#include "support/fresh_link.h"

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const Result<ModelRecord> parsed = parse_model(text_of({data, size}));
    if (!parsed)
        return 0;

    SampleBuffer buffer{.samples = {Sample(), Sample()}, .numbers = {0, 1}};
    buffer.samples[1].fill(0xFF);
    for (const ModelId id : {ModelId::Vme, ModelId::Vsb, ModelId::WqnVme, ModelId::Pci, ModelId::Pci752}) {
        const auto hub = windowhub_create();
        // Each hub gets its own copy, because the next line overwrites the id and parsed is needed
        // again in the next round.
        hub->trace->model = std::make_shared<ModelRecord>(*parsed);
        hub->trace->model->id = id;
        hub->trace->setup = default_setup(*hub->trace->model, parsed->seqevents);
        display_data_of(*hub).list_columns = parsed->state_columns[0];
        hub->data->wave_rows = parsed->wave_rows[0];
        decode_everything(*hub, buffer);
    }
    return 0;
}
