#pragma once

// The wire form of a setup; docs/formats/tracer-commands.md describes it.

#include "link/delimited_stream.h"
#include "records/model_record.h"
#include "records/setup_record.h"

namespace tracova {

/// The packets of a setup for a model, with `options` in place of the setup's own.
std::vector<Bytes> encode_setup(const SetupRecord& setup, const ModelRecord& model, std::uint32_t options);

/// Reads the tracer's answer over `setup`, which is of no use after a failure.
Msg decode_setup(StreamReader& in, const ModelRecord& model, SetupRecord& setup);

} // namespace tracova
