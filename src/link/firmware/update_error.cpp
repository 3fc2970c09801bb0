/*
 * Gives the message for the user that belongs to an update error, with the path worked into the
 * two messages about files and ignored by the others.
 */
#include "link/firmware/update_error.h"

#include "platform/system/text.h"

#include <fmt/core.h>

namespace tracova {

std::string update_error_text(UpdateError error, std::string_view path)
{
    switch (error) {
    // None leaves the switch and yields the empty text at the end. There is no default case, so a
    // compiler can warn when a new error has no message.
    case UpdateError::None: break;
    // Also shown for an image of up to one XMODEM block, which open_image refuses.
    case UpdateError::EmptyFile: return fmt::format("Binary update file '{}' is empty!", display_text(path));
    case UpdateError::Aborted:
        return "Upload protocol aborted by analyzer, XMODEM error!\nCheck the serial connection and retry!";
    case UpdateError::NotConnected:
        return "Tracer is not connected. \nCheck the port settings and the serial connection,\nand retry!";
    case UpdateError::TimeOut:
        return "Communication time out. \nCheck the port settings and the serial connection,\nand retry!";
    case UpdateError::Garbled:
        return "Error occured in communication!\nCheck the serial connection and retry!";
    case UpdateError::FileNotFound:
        return fmt::format("Binary update file '{}' not found!", display_text(path));
    case UpdateError::BadSettings:
        return "Your communication settings are invalid! \nCheck the port settings in the\n"
               "Utilities/Communication menu and retry!";
    case UpdateError::OldBootProm: return "The installed boot PROM is \nnot version 2.00 or higher!";
    }
    return {};
}

} // namespace tracova
