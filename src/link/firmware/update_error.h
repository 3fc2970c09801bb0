#pragma once

#include <string>
#include <string_view>

namespace tracova {

/// What can go wrong in a talk with the tracer's boot monitor.
enum class UpdateError {
    None,
    EmptyFile,
    Aborted,
    NotConnected,
    TimeOut,
    Garbled,
    FileNotFound,
    BadSettings,
    OldBootProm
};

/// The text of an error. Those about a file name it by `path`.
std::string update_error_text(UpdateError error, std::string_view path = {});

} // namespace tracova
