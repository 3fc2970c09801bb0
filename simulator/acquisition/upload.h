#pragma once

#include "simulator/acquisition/selection.h"
#include "simulator/wire/link_end.h"

namespace tracova::sim {

/// Nothing when the request is malformed.
std::optional<UploadRequest> read_upload_request(ByteView data);

/// The packets that answer it. A target without a trace answers with an empty one.
std::vector<Outgoing> write_upload(const Target& target, const UploadRequest& request, bool raw);

/// Ends the upload in `queue` at the first point where it can end. One that has not begun is
/// withdrawn; then the result is false.
bool cut_upload_short(std::deque<Outgoing>& queue);

} // namespace tracova::sim
