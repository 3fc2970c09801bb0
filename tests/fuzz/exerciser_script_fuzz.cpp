/*
 * Plays a parsed script on the console rig, one prompt a round, until the script is used up, and
 * checks what each round sends.
 */
#include "../exerciser/console_rig.h"
#include "exerciser/files/script_file.h"
#include "records/bytes.h"
#include "support/fresh_link.h"

#include <cstdlib>

using namespace tracova;

// A line of a script is at most one command, and a comment is none.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tracova::FreshLink link;
    const auto lines = parse_script(text_of({data, size}));
    if (!lines)
        return 0;
    ConsoleRig rig;
    rig.record.playing_script = LineFeed{*lines};
    rig.record.loops_left = 1;
    for (std::size_t step = 0; rig.record.playing_script; ++step) {
        rig.prompt(static_cast<char>('0' + step % 9));
        drive_idle_feeder(rig.console);
        if (rig.record.pause_pending)
            end_pause(rig.record);
        const Texts sent = rig.sent();
        // A '\r' may only be the last character. Without one, find returns npos, which is never
        // below size() - 1, so the text passes.
        if (sent.size() > 1 ||
            (!sent.empty() && (sent[0].starts_with('#') || sent[0].find('\r') < sent[0].size() - 1)))
            std::abort();
    }
    return 0;
}
