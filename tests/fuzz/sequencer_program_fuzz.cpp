// Whatever program a setup file holds must print, and what then compiles must be sound and lose no line.

#include "records/seq_data_format.h"
#include "setup/sequencer/compiler.h"
#include "setup/sequencer/printer.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    // The names differ by id, so a name in the printed program leads back to one event when the
    // text is compiled.
    EventList events = eventlist_create(kSeqEventSlots);
    for (EventRecord& event : events)
        event.name = "Event" + std::to_string(event.id);
    const std::vector<std::string> speed_names{"50 MHz", "25 MHz"};
    const SeqVocabulary vocabulary{events, speed_names};

    ByteReader in({data, size});
    SeqData seq = default_seq_data();
    if (!load_program_block(in, seq, events))
        return 0;
    const ProgramText text = PrintSeqData(seq, vocabulary);
    get_sequencer_string(text);

    // A refusal to compile is accepted. Only the number of lines is compared, so compiling may
    // change how a line is written but may not drop one.
    const auto compiled = SeqSyntaxCheckAndCompile(program_source(text), seq, vocabulary);
    if (compiled && (!is_sound(*compiled) || PrintSeqData(*compiled, vocabulary).size() != text.size()))
        std::abort();
    return 0;
}
