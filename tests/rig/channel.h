#pragma once

// The line between a test and the agent inside the program: lists of strings over a socket.

#include <optional>
#include <string>
#include <vector>

namespace tracova {

using Words = std::vector<std::string>;

/// The environment variable that tells the agent its end of the socket.
constexpr const char* kAgentSocketVariable = "TRACOVA_AGENT_SOCKET";

/// The first word of a reply. A refusal gives its reason as the second.
constexpr const char* kDone = "done";
constexpr const char* kRefused = "refused";

bool send_words(int socket, const Words& words);

/// Nothing when the other end has gone or has not spoken in time.
std::optional<Words> receive_words(int socket, int timeout_ms);

} // namespace tracova
