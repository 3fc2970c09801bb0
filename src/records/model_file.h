#pragma once

// Model files; docs/formats/model-file.md describes them.

#include "records/model_record.h"
#include "records/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The model that a file's text describes, with all its signals. The caller sets `id`.
Result<ModelRecord> parse_model(std::string_view text);

/// Reads "`file_name`.mod" from the program's directory, with all its signals.
Result<ModelRecord> read_model_file(std::string_view file_name);

/// Reads a model file and fits it to the connected hardware: trigger inputs take the names of the
/// fitted boards, and signals that the hardware lacks leave the default lists.
Result<ModelRecord> load_model(std::string_view file_name);

/// Gives the trigger-input wave signals of the models named "VME" and "QVSB" the names of the fitted boards.
void update_wave_names(ModelRecord& model);

} // namespace tracova
