/*
 * Carries out the self test, the choice of hardware and the display of versions, which touch
 * windows and the exerciser as well as the link.
 */
#include "app/tracer/utilities.h"

#include "exerciser/pci/console_host.h"
#include "exerciser/vme/status_line.h"
#include "link/tracer_status.h"
#include "setup/window/tracer_windows.h"
#include "shell/dialogs/dialog.h"
#include "shell/documents.h"
#include "shell/messages.h"
#include "tracer/utilities/board_data.h"
#include "tracer/utilities/hardware_simulation.h"
#include "tracer/utilities/self_test.h"

namespace tracova {

void selftest_fnc(const MenuCall&)
{
    // The closure is handed over, so run_self_test() decides whether and when the tracer's windows
    // close.
    run_self_test([] {
        tracerwindows_close(true);
        set_stat_cant_cont();
    });
}

void piggyback_fnc(const MenuCall&)
{
    // An empty result leaves the present hardware settings untouched.
    const auto hardware = piggybackdlog_create();
    if (!hardware)
        return;
    dlog_dispose(find_window(WindowKind::ViolationMonitor));
    vgxr_remove_status_line();
    set_mainproduct(hardware->product);
    set_simp2(hardware->sim_p2);
    set_piggy(hardware->options.flags, hardware->options.value);
    menubar_onoffline();
    // Tests the options that set_piggy() has just stored, so it must follow that call.
    if (isPiggy(piggy::kAnyVmeExerciser))
        show_failure(update_vgxr_slave(), MessageKind::Box);
}

void fw_fnc(const MenuCall&)
{
    show_versions(exerciser_version());
}

} // namespace tracova
