#pragma once

#include "platform/system/files.h"
#include "platform/toolkit/desktop.h"

#include <cstdlib>

namespace tracova {

/// Starts the toolkit off screen, once for the process, for code that shows a status or its progress.
inline void start_test_toolkit()
{
    [[maybe_unused]] static const bool started = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static char name[] = "test";
        static char* arguments[] = {name, nullptr};
        static int count = 1;
        WX_Start(count, arguments);
        std::atexit(WX_Stop);
        return RSRC_OpenResourceFile(get_path() + "TQTRUE.RSC");
    }();
}

} // namespace tracova
