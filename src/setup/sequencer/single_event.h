#pragma once

// In single-event mode a setup triggers on one event of its table and has no program to edit.

#include "records/model_record.h"
#include "records/result.h"
#include "records/setup_record.h"

#include <string>

namespace tracova {

/// Makes the event with this index, from 0, the trigger event; an index beyond the list means the first.
/// The other program of a two-program setup follows while it is in single-event mode too.
void set_trigger_event(SetupRecord& setup, const ModelRecord& model, int index);

/// The trigger in the words of the sequencer language; `Msg::MissingText` without a trigger event.
Result<std::string> describe_single_event(const SetupRecord& setup, const ModelRecord& model);

/// True for the timing boards, which have a trigger condition in place of a sequencer.
bool lacks_sequencer(const ModelRecord& model);

} // namespace tracova
