#pragma once

#include "platform/toolkit/desktop.h"

#include <string>
#include <vector>

namespace tracova {

enum class FileMode { Open, SaveAs };

struct FileRequest {
    FileMode mode = FileMode::Open;
    std::string title;
    std::vector<FileDialog::Filter> filters;
    /// The name proposed, and then the full path chosen; empty after Cancel.
    std::string file_name;
    /// Without its dot. Added when the user types none; a filter for one extension gives its own.
    std::string default_extension;
    /// After Open: where the extension starts in `file_name`, behind the dot; its length when there is none.
    std::size_t extension_offset = 0;
    /// After Save As: the filter chosen, counted from 1.
    int chosen_filter = 1;
};

/// Runs the Open or Save As dialog, which asks before a file is replaced; false on Cancel.
/// The filter last chosen is preselected where it exists.
bool fileopendlog_create(FileRequest& request);

} // namespace tracova
