#pragma once

#include "link/firmware/update_error.h"
#include "platform/system/serial_port.h"
#include "records/bytes.h"

namespace tracova {

/// The data bytes of one block. A file that fits into one counts as empty.
inline constexpr std::size_t kXmodemBlock = 128;

/// Sends a file with XMODEM, with the check sum or the CRC as the receiver asks. The last block is
/// always padded, also when that makes it all padding.
UpdateError xmSendFile(SerialPort& port, ByteView file, const std::function<void(int percent)>& progress);

} // namespace tracova
