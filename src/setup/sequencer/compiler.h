#pragma once

#include "setup/sequencer/language.h"

#include <optional>
#include <string_view>

namespace tracova {

/// Compiles a program text; nothing when it is malformed or needs more than the sequencer has.
/// What the text does not decide (mode, last line, an unnamed speed, idle timers' units) comes from `base`.
std::optional<SeqData> SeqSyntaxCheckAndCompile(std::string_view source, const SeqData& base,
                                                const SeqVocabulary& vocabulary);

} // namespace tracova
