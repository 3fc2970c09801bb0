#pragma once

// For figures about drawing: the program's windows without a display, and the yardstick to hold them against.

#include "figure.h"

#include "app/program.h"
#include "platform/toolkit/desktop.h"
#include "records/model_catalogue.h"
#include "shell/frame/status_bar.h"

namespace tracova {

inline constexpr Size kFullHd{1920, 1080};

/// Brings up an off-line desktop with room for a window of `kFullHd`.
inline void start_desktop(int& argc, char** argv)
{
    constexpr int kRoomForFrames = 200;
    WX_Start(argc, argv);
    TRACOVA_Init();
    reset_model_catalogue();
    statusbar_create();
    DESK_Show("Tracova", "TRACOVAICON", {});
    DESK_SetRect(Rect::sized(0, 0, kFullHd.width + kRoomForFrames, kFullHd.height + kRoomForFrames));
    EVNT_FlushAll();
}

/// Makes a document window `kFullHd` large and lays it out.
inline void enlarge_to_full_hd(Window& window)
{
    WND_SetClientSize(window, kFullHd);
    WND_Procs(window).resize(window);
    WND_Invalidate(window);
    EVNT_FlushAll();
}

/// The time of a plain fill and present of the window.
inline double fill_and_present_seconds(Window& window)
{
    constexpr int kRuns = 50;
    return best_seconds_of(
        [&] {
            Canvas(window).fill(WND_ClientRect(window), kWhite);
            EVNT_FlushAll();
        },
        kRuns);
}

} // namespace tracova
