/*
 * Holds what the exerciser's dialogs share: one static record of slave settings, and a flag that
 * is set while a VgxrExecution lives.
 */
#include "exerciser/vme/session.h"

#include "link/replies.h"

namespace tracova {
namespace {

// A flag and not a count: the first VgxrExecution to be destroyed clears it, so they must not be
// nested.
bool executing = false;

} // namespace

bool check_vgxrexecuting()
{
    return executing;
}

VgxrExecution::VgxrExecution()
{
    executing = true;
}

VgxrExecution::~VgxrExecution()
{
    executing = false;
}

VmeVariant fitted_variant()
{
    if (isPiggy(piggy::kStimuli))
        return VmeVariant::Stimuli;
    return isPiggy(piggy::kExerciserA) ? VmeVariant::A : VmeVariant::B;
}

VmeSlaveParams& vgxr_slave()
{
    static VmeSlaveParams slave;
    return slave;
}

Msg read_vgxr_slave()
{
    // The block starts out as the present settings, so if a failed read leaves it alone, decoding
    // it gives them back.
    SlaveBlock block = encode_slave_params(vgxr_slave());
    const Msg result = get_vgxr_slave(block);
    vgxr_slave() = decode_slave_params(block);
    return result;
}

Bytes await_report()
{
    const auto packet = wait_for_prompt_answer(TracerCommand::DriveReport);
    return packet ? (*packet)->data : Bytes{};
}

} // namespace tracova
