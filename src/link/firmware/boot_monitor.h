#pragma once

// The talks with the boot monitor of a tracer that has just been reset.

#include "link/comm_settings.h"
#include "platform/system/serial_port.h"

namespace tracova {

/// The speed at which the boot monitor starts.
inline constexpr int kBootSpeed = 9600;

/// What an update is to replace.
struct FirmwareParts {
    bool analyzer = true;
    bool exerciser = false;
};

/// Who follows an update.
struct UpdateObserver {
    std::function<FirmwareParts()> choose_parts;  ///< Asked only when the board has an exerciser.
    std::function<void(std::string_view)> notice; ///< An empty text takes the notice away.
    std::function<void(std::string_view title, int percent)> progress;
};

/// Why a talk has ended before its goal.
struct UpdateFailure {
    std::string text;      ///< Empty when the user wanted nothing replaced.
    bool hardware = false; ///< The text asks for a change to the board.
};

/// Replaces the firmware by the image files in `directory`, which ends with a '/'.
std::optional<UpdateFailure> update_firmware(SerialPort& port, const CommSettings& settings,
                                             const std::string& directory, const UpdateObserver& observer);

/// Has the tracer clear its non-volatile memory.
std::optional<UpdateFailure> clear_memory_at_boot(SerialPort& port);

} // namespace tracova
