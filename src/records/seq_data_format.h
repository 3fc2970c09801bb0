#pragma once

// The byte form in which setup files keep a sequencer program.

#include "records/bytes.h"
#include "records/seq_data.h"

#include <span>

namespace tracova {

/// Appends `seq`, its slots written as positions in `events`. False when a slot's event is not in the list.
[[nodiscard]] bool save_program_block(ByteWriter& out, const SeqData& seq,
                                      std::span<const EventRecord> events);

/// Mode and last line open a block from version 1.5 on; older files keep them elsewhere.
enum class ProgramHead { InBlock, AlreadyRead };

/// Reads a program over `seq`, whose slots then refer to `events`. False, with `seq` unchanged, when
/// the bytes run out, a position lies beyond the list or the program is not `is_sound`.
[[nodiscard]] bool load_program_block(ByteReader& in, SeqData& seq, std::span<const EventRecord> events,
                                      ProgramHead head = ProgramHead::InBlock);

} // namespace tracova
