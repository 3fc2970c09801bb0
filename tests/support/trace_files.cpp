/*
 * Builds samples and whole trace files in memory from a model's layout. make_sample places the
 * address/data bytes and the named fields; counting_vme_trace strings such samples together with
 * times, and trace_file_bytes puts a text header of fixed length before them.
 */
#include "support/trace_files.h"

#include "records/bytes.h"
#include "records/model_catalogue.h"
#include "records/sample_time.h"

#include <fmt/format.h>

namespace tracova {

Sample make_sample(const ModelRecord& model, std::uint64_t adda, const FieldValues& fields)
{
    Sample sample{};
    // Walks the positions backwards, so the lowest byte lands in the last one: 0x1122 puts 0x22
    // last and 0x11 before it. Positions beyond the eighth get zero.
    for (auto position = model.adda.positions.rbegin(); position != model.adda.positions.rend(); ++position) {
        sample[*position] = static_cast<std::uint8_t>(adda);
        adda >>= 8;
    }
    // Fields are written in the order given, so a later entry for the same name wins. A name the
    // model lacks makes value() throw.
    for (const auto& [name, value] : fields)
        set_field_value(model.fields.at(find_field_index(model, name).value()), sample, value);
    return sample;
}

ModelRecord test_model(ModelId id)
{
    ModelRecord model = *read_model_file(model_info(id).file_name);
    model.id = id;
    return model;
}

std::string trace_file_header(const TestTrace& trace, std::size_t count)
{
    constexpr int kDataOffset = 1024;
    const ModelRecord model = test_model(trace.model);
    const bool pci = is_pci_model(trace.model);
    const bool timing = trace.sampling & 1;
    // The second set of columns and rows is taken just for timing samples of a PCI state model;
    // otherwise the index is 0.
    const std::size_t set = timing && is_pci_state_model(trace.model);

    // A total of 0 is replaced by first + count, so 8 samples from number 0 on give 8.
    std::string text = fmt::format(
        "Tracova TRACE V1.9{}{:07} {} {} {} {}{}none {} 0 {} 0 1 {} 100 1 ", '\0', kDataOffset, trace.first,
        count, static_cast<std::uint32_t>(trace.trigger), trace.total ? trace.total : trace.first + count,
        static_cast<char>(trace.model), pci ? 0 : 1, pci ? 30000 : 20000, trace.sampling);
    for (const IndexList& list :
         {timing ? model.timing_columns[set] : model.state_columns[0], model.wave_rows[set]}) {
        for (const IndexNode& node : list)
            text += fmt::format("{} 5 ", node.code);
    }
    // Pads with zero bytes up to the offset that the header itself states, so that the samples
    // start exactly there.
    text.resize(kDataOffset);
    return text;
}

std::string trace_file_bytes(const TestTrace& trace)
{
    std::string bytes = trace_file_header(trace, trace.samples.size());
    const int size = test_model(trace.model).qtybyte;
    // A Sample has room for more than a model may use; the file gets the first qtybyte bytes of
    // each.
    for (const Sample& sample : trace.samples)
        bytes += text_of(std::span(sample).first(size));
    return bytes;
}

TestTrace counting_vme_trace(std::uint32_t first, std::uint32_t count, std::int32_t trigger)
{
    const ModelRecord model = test_model(ModelId::Vme);
    Sample pattern = make_sample(model, 0,
                                 {{"sync", 1},
                                  {"AM", 0x09},
                                  {"Cycle", 0x13},
                                  {"Status", 6},
                                  {"Master", 7},
                                  {"IRQ7:1*", 0x7F},
                                  {"BR3:0*", 0xF}});
    pattern[model.reltime[1]] = 10;

    TestTrace trace{.first = first, .trigger = trigger};
    for (std::uint64_t number = first; number < first + count; ++number) {
        // For number 3 the value is 0xC00000003, address 12 and data 3. The constant fields come
        // from the pattern, which was built with no address or data and can be merged by OR.
        Sample& sample = trace.samples.emplace_back(make_sample(model, number * 4 << 32 | number));
        for (std::size_t i = 0; i < sample.size(); ++i)
            sample[i] |= pattern[i];
        // Written after the merge, so no pattern bits mix into the time. With trigger 2, sample 0
        // gets -500 ns and sample 2 gets zero.
        write_absolute_time(model, sample,
                            time_from_picoseconds((static_cast<std::int64_t>(number) - trigger) * 250'000));
    }
    return trace;
}

} // namespace tracova
