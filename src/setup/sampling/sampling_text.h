#pragma once

// A setup's sampling settings in the words of window titles, menus and the trigger description.

#include "records/model_record.h"
#include "records/setup_record.h"

#include <cstddef>
#include <string>

namespace tracova {

/// The name of timing speed `speed`, such as "50 MHz Timing"; empty when the model does not offer it.
std::string timing_speed_name(const ModelRecord& model, std::size_t speed);

/// The same without the word "Timing".
std::string timing_rate_name(const ModelRecord& model, std::size_t speed);

/// The sampling mode of the active program, such as "STATE mode".
std::string get_sampmodestring(const SetupRecord& setup, const ModelRecord& model);

/// The trigger position, such as "START"; empty for a code that is none.
std::string get_trigposstring(const SetupRecord& setup);

/// The duration filter as a comparison with nanoseconds, such as "> 15".
std::string get_durfilterstring(const SetupRecord& setup);

} // namespace tracova
