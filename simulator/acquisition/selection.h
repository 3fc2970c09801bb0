#pragma once

// Which samples an upload delivers: a plain window, the window round a search hit, or an extract.

#include "simulator/target.h"

namespace tracova::sim {

enum class Edge : std::uint8_t { Any = 1, Falling = 2, Rising = 3 };

struct Search {
    bool running = false; ///< Otherwise the matches are only marked.
    bool forward = true;
    bool waveform = false; ///< Looks for a change from `value`, not for a match.
    Edge edge = Edge::Any;
    std::int64_t position = 0; ///< The search starts beside this sample.
    Sample value{};
    Sample care{};
    Sample tracked{}; ///< The single signals to which `edge` applies.
};

struct Extract {
    Sample value{};
    Sample care{};
};

struct UploadRequest {
    std::size_t first = 0;
    std::size_t count = 0;
    std::optional<Search> search = {};
    std::optional<Extract> extract = {};
};

struct Selection {
    std::vector<std::size_t> numbers = {};
    std::optional<std::size_t> hit = {}; ///< The number of the sample that the search found.
    std::optional<std::size_t> previous =
        {}; ///< The last sample before the selected ones that would qualify.
    bool from_start = false;
    bool to_end = false;
};

Selection select_samples(const std::vector<Sample>& samples, const UploadRequest& request);

} // namespace tracova::sim
