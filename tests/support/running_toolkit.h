#pragma once

#include "platform/system/files.h"
#include "platform/toolkit/desktop.h"
#include "support/scratch.h"

#include <cstdlib>

namespace tracova {

/// The toolkit off screen, with the resource file open and nothing bound, for tests that need a window but
/// not the whole program.
class RunningToolkit {
public:
    RunningToolkit()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_LOGGING_RULES", "default.warning=false", 1);
        WX_Start(argc_, argv_);
        RSRC_OpenResourceFile(get_path() + "TQTRUE.RSC");
        DESK_Show("", "", {});
    }
    ~RunningToolkit() { WX_Stop(); }

private:
    Scratch scratch_;
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
};

} // namespace tracova
