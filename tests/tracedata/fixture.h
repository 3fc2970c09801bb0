/*
 * Gives file tests a running toolkit, a scratch folder and a window record, and lets a test make
 * writes fail at a chosen file size. A test writes its input through open(), passes the hub to the
 * code it checks, and looks at the folder afterwards.
 */
#pragma once

#include "link/connection.h"
#include "platform/system/files.h"
#include "records/display_data.h"
#include "records/display_options.h"
#include "records/search_state.h"
#include "records/trace_info.h"
#include "support/running_toolkit.h"
#include "support/scratch.h"
#include "support/trace_files.h"
#include "tracedata/loading.h"

#include <csignal>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace tracova {

/// A folder of files, and the record of a window that shows one of them.
class FileTest : public ::testing::Test {
protected:
    WindowHub& open(std::string_view name, std::string_view contents, WindowKind kind = WindowKind::Undecided)
    {
        // The hub of an earlier open() is destroyed here, so references to it end.
        hub = windowhub_create();
        hub->kind = kind;
        hub->trace->name = scratch.write(name, contents);
        return *hub;
    }

    std::string contents(std::string_view name) const
    {
        return read_file(scratch.path(name)).value_or("missing");
    }

    std::set<std::string> file_names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
            if (entry.is_regular_file())
                names.insert(entry.path().filename());
        }
        return names;
    }

    // The toolkit comes first so that it is stopped last, after the hub is gone.
    RunningToolkit toolkit;
    Scratch scratch;
    std::unique_ptr<WindowHub> hub;
};

/// While it lives, writing fails once a file has reached this size.
class FullDisk {
public:
    explicit FullDisk(std::size_t size)
    {
        // By default this signal would kill the process; ignored, it turns into a failed write.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again.
        const rlimit limit{size, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

inline std::vector<int> codes_of(const IndexList& list)
{
    std::vector<int> codes;
    for (const IndexNode& node : list)
        codes.push_back(node.code);
    return codes;
}

} // namespace tracova
