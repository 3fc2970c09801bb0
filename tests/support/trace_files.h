#pragma once

// Samples and trace files for tests, put together from the layout and not by the program's own writer.

#include "records/model_file.h"
#include "records/sample_buffer.h"

#include <string>
#include <utility>
#include <vector>

namespace tracova {

using FieldValues = std::vector<std::pair<std::string_view, std::uint32_t>>;

/// A sample with these fields, and with `adda` in the bytes of the address/data column.
Sample make_sample(const ModelRecord& model, std::uint64_t adda, const FieldValues& fields = {});

/// A trace file of version 1.9 with the model's own lists.
struct TestTrace {
    ModelId model = ModelId::Vme;
    std::uint32_t first = 0;
    std::int32_t trigger = 0;
    std::uint32_t total = 0; ///< 0 stands for "up to the last of `samples`".
    int sampling = 0;
    std::vector<Sample> samples;
};

/// The model's description with all its signals.
ModelRecord test_model(ModelId id);

/// Everything up to the samples, for a file that holds `count` of them.
std::string trace_file_header(const TestTrace& trace, std::size_t count);

std::string trace_file_bytes(const TestTrace& trace);

/// VMEbus reads that follow each other at 250 ns. Sample n has the address 4 * n and the data n.
TestTrace counting_vme_trace(std::uint32_t first, std::uint32_t count, std::int32_t trigger);

} // namespace tracova
