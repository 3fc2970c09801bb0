/*
 * Picks the numbers of the samples that an upload delivers. A running search first finds its hit
 * and moves the start of the window to suit; a search that is not running leaves the window alone
 * and marks the first match inside it. With an extract, one test decides which samples count for
 * the search, for the window and for the sample before the window.
 */
#include "simulator/acquisition/selection.h"

#include "simulator/acquisition/comparator.h"

#include <algorithm>

namespace tracova::sim {

namespace {

/// Edges that the search passes over move `search.value` along with the signal.
bool is_edge(Search& search, const Sample& sample)
{
    bool found = false;
    for (std::size_t i = 0; i < kMaxLanes; ++i) {
        const unsigned changed = (sample[i] ^ search.value[i]) & search.care[i];
        // Going backward, the remembered level is the later one in time, so a bit that turns from
        // 0 to 1 on the way back is a falling edge.
        const unsigned later = search.forward ? sample[i] : search.value[i];
        const unsigned wanted = search.edge == Edge::Rising    ? later
                                : search.edge == Edge::Falling ? ~later
                                                               : ~0u;
        // Bits that are not tracked count on any change, whatever `edge` asks for.
        found = found || (changed & (~search.tracked[i] | wanted)) != 0;
        search.value[i] ^= static_cast<std::uint8_t>(changed);
    }
    return found;
}

bool qualifies(const UploadRequest& request, const Sample& sample)
{
    return !request.extract || matches(request.extract->value, request.extract->care, sample);
}

/// The first hit among the samples from `begin` to before `end`, in the direction of the search.
std::optional<std::size_t> find_hit(const std::vector<Sample>& samples, const UploadRequest& request,
                                    std::int64_t begin, std::int64_t end)
{
    Search search = *request.search;
    const std::int64_t direction = search.forward ? 1 : -1;
    // The sample at `position` is left out, so a repeated search moves on: from 10 it starts at 11
    // forward and at 9 backward.
    std::int64_t number =
        search.forward ? std::max(search.position + 1, begin) : std::min(search.position, end) - 1;
    for (; number >= begin && number < end; number += direction) {
        const Sample& sample = samples[static_cast<std::size_t>(number)];
        // Samples outside the extract are skipped before is_edge sees them, so edges are found
        // between neighbouring extracted samples.
        if (qualifies(request, sample) &&
            (search.waveform ? is_edge(search, sample) : matches(search.value, search.care, sample)))
            return static_cast<std::size_t>(number);
    }
    return std::nullopt;
}

/// Puts the hit in the middle of the window, but does not move the window against the search for that.
std::size_t start_around_hit(std::int64_t total, const UploadRequest& request, std::int64_t hit)
{
    const auto count = std::max<std::int64_t>(static_cast<std::int64_t>(request.count), 1);
    const auto asked = static_cast<std::int64_t>(request.first);
    // With 100 samples, a window of 10 and the hit at 50, this is min(50 - 4, 90) = 46. If a
    // forward search was asked to start at 60, the clamp below brings that back to 50, which keeps
    // the hit inside the window.
    const std::int64_t centred = std::min(hit - std::max<std::int64_t>(count / 2 - 1, 0), total - count);
    const std::int64_t start = request.search->forward ? std::max(centred, asked) : std::min(centred, asked);
    return static_cast<std::size_t>(std::max<std::int64_t>(std::clamp(start, hit - count + 1, hit), 0));
}

/// Keeps at most half a window of extracted samples before the hit.
std::size_t start_of_extract(const std::vector<Sample>& samples, const UploadRequest& request,
                             std::size_t hit)
{
    std::size_t start = hit;
    // With a count of 10 the walk back stops at the sixth extracted sample before the hit, so five
    // are kept.
    for (std::size_t kept = 0; start > request.first; --start)
        if (qualifies(request, samples[start - 1]) && kept++ == request.count / 2)
            break;
    return start;
}

} // namespace

Selection select_samples(const std::vector<Sample>& samples, const UploadRequest& request)
{
    Selection selection;
    std::size_t start = std::min(request.first, samples.size());
    const bool running = request.search && request.search->running;
    if (running) {
        // A forward search in an extract is held to the samples from `first` on; other searches
        // may hit before it.
        const bool within_extract = request.extract && request.search->forward;
        selection.hit = find_hit(samples, request, within_extract ? static_cast<std::int64_t>(start) : 0,
                                 std::ssize(samples));
        if (selection.hit)
            start = request.extract ? start_of_extract(samples, request, *selection.hit)
                                    : start_around_hit(std::ssize(samples), request,
                                                       static_cast<std::int64_t>(*selection.hit));
    }
    for (std::size_t number = start; number-- > 0 && !selection.previous;)
        if (qualifies(request, samples[number]))
            selection.previous = number;
    std::size_t end = start;
    for (; end < samples.size() && selection.numbers.size() < request.count; ++end)
        if (qualifies(request, samples[end]))
            selection.numbers.push_back(end);
    if (request.search && !running)
        selection.hit =
            find_hit(samples, request, static_cast<std::int64_t>(start), static_cast<std::int64_t>(end));
    selection.from_start = start == 0;
    // `end` is one past the last sample looked at, so this can be false although no later sample
    // qualifies.
    selection.to_end = end == samples.size();
    return selection;
}

} // namespace tracova::sim
