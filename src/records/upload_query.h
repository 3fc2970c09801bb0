#pragma once

namespace tracova {

struct SearchState;

/// Set by the user interface, while a load waits for it, to end the load with `Cancelled`.
struct CancelToken {
    bool cancelled = false;
};

/// What a load of samples asks besides their numbers.
struct UploadQuery {
    /// The window's search and extract, with their direction and patterns; null for the samples as they
    /// are. The load leaves in it where it has found the match.
    SearchState* search = nullptr;
    /// Null when the load cannot be cancelled. With a token the user interface runs while the load waits.
    const CancelToken* cancel = nullptr;
};

} // namespace tracova
