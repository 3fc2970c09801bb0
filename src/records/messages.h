#pragma once

#include <cstdint>

namespace tracova {

/// What an operation has to tell: `None` for success, else the number of a text in resources/messages.yaml.
enum class Msg : std::int32_t {
    None = 0,
    MissingReply = 500,
};

} // namespace tracova
