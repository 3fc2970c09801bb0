/*
 * Plays the input as a run of console events and aborts when the cursor, caret, scroll position or
 * an end of the selection leaves the text. One byte picks the action and act reads its operands
 * from the same reader, so each event starts where the last one stopped. The settings built up on
 * the way go to two command builders at the end.
 */
#include "../exerciser/console_rig.h"
#include "exerciser/commands/command_line.h"
#include "exerciser/console/selection.h"
#include "exerciser/console/text.h"
#include "records/bytes.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

namespace {

void act(ConsoleRig& rig, ByteReader& in)
{
    ConsoleRecord& record = rig.record;
    const std::uint8_t action = in.u8();
    // Signed bytes also give negative positions, which the callee has to bring back into the text.
    const auto place = [&] { return ConsolePosition{in.be<std::int8_t>(), in.be<std::int8_t>()}; };
    const auto character = [&] { return static_cast<char>(in.u8()); };
    // The remainder picks the action and the rest of the byte varies it: 129 is action 3 with bit
    // 0x80 set, and 14 is action 0 with the terminator '\r'.
    switch (action % 14) {
    case 0: receive_text(rig.console, in.c_string(), "\n\rx"[action / 14 % 3]); break;
    case 1: {
        // Read on its own first, because C++ leaves open which function argument is evaluated
        // first and the text could otherwise take this byte.
        const char prompt = character();
        receive_prompt(rig.console, prompt, in.c_string());
        break;
    }
    case 2: apply_status_echo(in.c_string(), rig.settings, record.dma_running); break;
    case 3: rig.type(in.c_string(), action & 0x80); break;
    case 4: rig.press(Key{in.u8()}, action & 0x80, action & 0x40); break;
    case 5: place_caret(record, place()); break;
    case 6: drag_selection(record, place()); break;
    case 7: select_word(record, place()); break;
    case 8: paste_text(record, in.c_string(), action & 0x80); break;
    case 9: action & 0x80 ? cut_selection(record) : copy_selection(record); break;
    case 10: action & 0x80 ? clear_console(record) : select_all(record); break;
    case 11: resize_view(record, place().column, place().line); break;
    case 12: send_address(rig.console, in.be<std::uint64_t>()); break;
    default: end_pause(record); break;
    }
}

bool in_text(const ConsoleRecord& record, ConsolePosition place)
{
    // The line of the cursor is the last one that counts as text, so that bound is inclusive while
    // the column bound is not.
    return place.column >= 0 && place.column < kConsoleColumns && place.line >= 0 &&
           place.line <= record.cursor.line;
}

} // namespace

// Output, keys and the mouse in any order must keep every position within the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    ConsoleRig rig;
    const ConsoleRecord& record = rig.record;
    for (ByteReader in({data, size}); in.ok() && !in.at_end();) {
        act(rig, in);
        const ConsoleRange selection = record.selection.value_or(ConsoleRange{});
        for (const ConsolePosition place :
             {record.cursor, record.caret, record.scroll, selection.from, selection.to}) {
            if (!in_text(record, place))
                std::abort();
        }
    }
    drive_target_command(rig.settings.target);
    drive_opt_command(rig.settings.options);
    return 0;
}
