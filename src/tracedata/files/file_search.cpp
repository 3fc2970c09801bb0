/*
 * Loads a window of samples from a trace file while a search or an extraction is on. A scan reads
 * the file in blocks, in either direction, and shows the samples to a test: equality with a
 * pattern, or a level change for waveforms. A consecutive load finds the hit first and then places
 * and fills the window; an extraction collects matching samples and watches for the hit as it
 * goes. The search position comes in as a sample number and goes out as the hit's row, counted
 * from 1; it is written only after all reading has succeeded.
 */
#include "tracedata/files/file_search.h"

#include "records/sample_time.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace tracova {
namespace {

constexpr std::int64_t kSamplesPerBlock = 1000;

/// The bits that a pattern can cover, as two words so that a sample is judged in a few instructions.
struct Bits {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    explicit operator bool() const { return (low | high) != 0; }
    Bits operator&(Bits other) const { return {low & other.low, high & other.high}; }
    Bits operator^(Bits other) const { return {low ^ other.low, high ^ other.high}; }
    Bits operator~() const { return {~low, ~high}; }
};

// Reads 16 bytes whatever the model's width, so that many must be readable. Byte order doesn't
// matter, as the words are only combined bit by bit with others loaded the same way.
Bits bits_at(const std::uint8_t* bytes)
{
    Bits bits;
    std::memcpy(&bits.low, bytes, sizeof bits.low);
    std::memcpy(&bits.high, bytes + sizeof bits.low, sizeof bits.high);
    return bits;
}

// Care bytes past the width stay zero, so what lies behind a sample's own bytes can't decide a
// test. A pattern without care bits matches every sample and never gives an edge.
Bits care_bits(const EventRecord& pattern, int width)
{
    Plane care{};
    std::copy_n(pattern.care.begin(), width, care.begin());
    return bits_at(care.data());
}

Bits care_bits(const EventRecord& pattern, const ModelRecord& model)
{
    return care_bits(pattern, std::min(model.samplewidth, model.qtybyte));
}

/// Tells the samples that equal a pattern.
struct MatchTest {
    MatchTest(const EventRecord& pattern, const ModelRecord& model)
        : value(bits_at(pattern.value.data())), care(care_bits(pattern, model))
    {
    }

    bool operator()(const std::uint8_t* sample) const { return !((bits_at(sample) ^ value) & care); }

    Bits value;
    Bits care;
};

/// Tells the first sample that differs from a pattern. Edges of the unwanted kind only change the level
/// that the next one is judged from.
struct EdgeTest {
    EdgeTest(const SearchState& state, const ModelRecord& model)
        : levels(bits_at(state.search_pattern.value.data())), care(care_bits(state.search_pattern, model))
    {
        if (state.edge_option != EdgeOption::Falling && state.edge_option != EdgeOption::Rising)
            return;
        // Only care bits that are also in the negate mask are limited to one kind of edge; the
        // others count a change either way.
        const Bits tracked = care & bits_at(state.search_pattern.negate.data());
        // Read backwards, a falling edge rises.
        const bool wants_low =
            (state.edge_option == EdgeOption::Falling) == (state.direction == SearchDirection::Forward);
        (wants_low ? may_rise : may_fall) = tracked;
    }

    bool operator()(const std::uint8_t* sample)
    {
        const Bits now = bits_at(sample);
        const Bits changed = (now ^ levels) & care;
        levels = now;
        // A change that went the unwanted way is masked out: with a bit in may_rise, going from 0
        // to 1 is ignored and going from 1 to 0 still counts.
        return static_cast<bool>(changed & ~(may_rise & now) & ~(may_fall & ~now));
    }

    Bits levels;
    Bits care;
    Bits may_rise;
    Bits may_fall;
};

/// The sample numbers from `begin` up to, but without, `end`.
struct Span {
    std::int64_t begin;
    std::int64_t end;
};

using Hit = std::optional<std::int64_t>;

/// Shows `stop_at(block, index, number)` the samples of a span, and gives the one that it stops at.
template <typename StopAt>
Result<Hit> scan(const FileSearch& search, Span span, SearchDirection direction, StopAt stop_at)
{
    // The result has three cases: an error, an empty hit when the span is used up, or the number
    // of the sample. Backward, a span from 0 up to 2500 is read as 1500 to 2499, 500 to 1499 and 0
    // to 499, each block from its end.
    const bool forward = direction == SearchDirection::Forward;
    span = {std::max(span.begin, search.file.begin()), std::min(span.end, search.file.end())};
    while (span.begin < span.end) {
        const std::int64_t count = std::min(span.end - span.begin, kSamplesPerBlock);
        const std::int64_t first = forward ? span.begin : span.end - count;
        const std::optional<SampleBlock> block = search.file.read(first, count);
        if (!block)
            return Msg::BeyondTrace;
        for (std::int64_t done = 0; done < count; ++done) {
            const std::int64_t index = forward ? done : count - 1 - done;
            if (stop_at(*block, index, first + index))
                return Hit(first + index);
        }
        span = forward ? Span{first + count, span.end} : Span{span.begin, first};
        // Asked only after a full block without a stop, so those 2500 samples ask twice and the
        // last 500 not at all.
        if (count == kSamplesPerBlock && search.keep_going && !search.keep_going())
            return Msg::Cancelled;
    }
    return Hit();
}

template <typename Test>
Result<Hit> find(const FileSearch& search, Span span, SearchDirection direction, Test test)
{
    // The lambda is mutable because an edge test carries its levels from sample to sample, across
    // blocks too.
    return scan(search, span, direction,
                [test](const SampleBlock& block, std::size_t index, std::int64_t) mutable {
                    return test(block.at(index));
                });
}

/// The first hit behind the search position; without `running`, only among the samples to be loaded.
Result<Hit> find_search_hit(const FileSearch& search, Span requested)
{
    const SearchState& state = search.state;
    Span span = state.running ? Span{search.file.begin(), search.file.end()} : requested;
    // The position itself is left out in both directions, so a search that starts at a hit doesn't
    // find it again. A span that becomes empty gives no hit.
    if (state.direction == SearchDirection::Forward)
        span.begin = std::max(span.begin, state.position + 1);
    else
        span.end = std::min(span.end, state.position);

    if (search.waveform)
        return find(search, span, state.direction, EdgeTest(state, search.model));
    return find(search, span, state.direction, MatchTest(state.search_pattern, search.model));
}

/// The first sample of a window that shows a hit in its middle row, but is not moved against the direction
/// of the search for that.
std::int64_t first_around_hit(const FileSearch& search, Span requested, std::int64_t hit)
{
    // With 20 rows requested from 100, a forward hit at 500 gives 500 - 9 = 491 and lands in row
    // 10. A file that ends at 505 pulls the start back to 485, which puts the hit in row 16.
    const std::int64_t count = requested.end - requested.begin;
    std::int64_t first = std::min(hit - std::max<std::int64_t>(count / 2 - 1, 0), search.file.end() - count);
    if (search.state.direction == SearchDirection::Forward)
        first = std::max(first, requested.begin);
    else
        first = std::min(first, requested.begin);
    // The clamp keeps the hit in the window where the direction rule would push it out: forward
    // from 100, a hit at 60 makes 60 the first sample. It needs a count of at least 1. The file's
    // start is applied last, for files shorter than the window.
    return std::max(std::clamp(first, hit - count + 1, hit), search.file.begin());
}

void mark_matches(const FileSearch& search, SampleBuffer& buffer)
{
    const std::optional<int> mark = find_field_bit(search.model, "search");
    if (!mark || search.waveform || !search.state.search_on)
        return;
    const MatchTest matches(search.state.search_pattern, search.model);
    for (Sample& sample : buffer.samples)
        set_sample_bit(sample, *mark, matches(sample.data()));
}

std::uint16_t window_edges(bool at_start, bool at_end)
{
    return (at_start ? kWindowAtTraceStart : 0) | (at_end ? kWindowAtTraceEnd : 0);
}

Msg load_consecutive(const FileSearch& search, SampleBuffer& buffer)
{
    SearchState& state = search.state;
    const Span requested{buffer.first, std::int64_t{buffer.first} + buffer.count};
    const Result<Hit> hit = state.search_on ? find_search_hit(search, requested) : Hit();
    if (!hit)
        return hit.error();

    // Only a running search moves the window; otherwise the hit was looked for among the requested
    // samples, and the window stays on them.
    const std::int64_t first =
        *hit && state.running ? first_around_hit(search, requested, **hit) : requested.begin;
    const std::int64_t end = std::min(first + buffer.count, search.file.end());
    if (const Msg result = search.file.fill(buffer, first, end - first); result != Msg::None)
        return result;
    // Comes after the fill, so a failed read leaves the state as it was. A hit at 500 in a window
    // from 491 is stored as row 10.
    state.position = *hit ? **hit - first + 1 : kNoSearchMatch;
    state.window_edges = window_edges(first == search.file.begin(), end == search.file.end());
    return Msg::None;
}

struct NumberedSample {
    std::int64_t number = 0;
    Sample sample{};
};

/// The samples that an extraction has kept so far.
struct Extraction {
    NumberedSample anchor; ///< The last match before them.
    std::deque<NumberedSample> kept;
    bool dropped = false;
    std::int64_t hit_row = kNoSearchMatch;
};

/// The last match before sample `first`. Without one, the trace's first number with the time of `first`.
Result<NumberedSample> find_anchor(const FileSearch& search, std::int64_t first)
{
    // The anchor's time later becomes the buffer's previous time, so the first kept sample shows
    // the interval since the match before it.
    const Result<Hit> match = find(search, {search.file.begin(), first}, SearchDirection::Backward,
                                   MatchTest(search.state.extract_pattern, search.model));
    if (!match)
        return match.error();
    const std::optional<SampleBlock> block = search.file.read(match->value_or(first), 1);
    if (!block)
        return Msg::BeyondTrace;
    return NumberedSample{match->value_or(search.file.begin()), block->sample(0)};
}

/// Takes one more extracted sample. While a search is still on its way, the window slides along.
void keep(Extraction& extraction, const NumberedSample& next, const FileSearch& search, std::size_t count)
{
    const SearchState& state = search.state;
    extraction.kept.push_back(next);
    if (!state.search_on || extraction.hit_row != kNoSearchMatch)
        return;
    // A running search slides with half a window: of 20 rows, the eleventh sample without a hit
    // pushes out the oldest, which becomes the anchor. The hit thus lands in row 11 at the latest,
    // and nothing is dropped after it, so its row stays right.
    if (next.number > state.position && MatchTest(state.search_pattern, search.model)(next.sample.data())) {
        extraction.hit_row = std::ssize(extraction.kept);
    } else if (state.running && extraction.kept.size() > count / 2) {
        extraction.anchor = extraction.kept.front();
        extraction.kept.pop_front();
        extraction.dropped = true;
    }
}

Msg load_extracted(const FileSearch& search, SampleBuffer& buffer)
{
    const Result<NumberedSample> anchor = find_anchor(search, buffer.first);
    if (!anchor)
        return anchor.error();

    Extraction extraction{.anchor = *anchor};
    const std::size_t count = buffer.count;
    const MatchTest matches(search.state.extract_pattern, search.model);
    const Result<Hit> last = scan(search, {buffer.first, search.file.end()}, SearchDirection::Forward,
                                  [&](const SampleBlock& block, std::size_t index, std::int64_t number) {
                                      if (!matches(block.at(index)))
                                          return false;
                                      keep(extraction, {number, block.sample(index)}, search, count);
                                      return extraction.kept.size() == count;
                                  });
    if (!last)
        return last.error();

    // A sliding window never fills up, so this case means that the scan has reached the end of the
    // file. With running off nothing is dropped, so the second pass can't get here again.
    if (extraction.dropped && extraction.hit_row == kNoSearchMatch) {
        // The search has slid to the end in vain, so load what was asked for.
        search.state.running = false;
        const Msg result = load_extracted(search, buffer);
        search.state.running = true;
        return result;
    }

    search.state.position = extraction.hit_row;
    search.state.extract_anchor = extraction.anchor.number;
    // Must come before buffer.first is changed below, since the requested start is what counts.
    // The end is reached when the scan ran out of samples or when the one that filled the window
    // is the file's last.
    search.state.window_edges = window_edges(buffer.first == search.file.begin() && !extraction.dropped,
                                             !*last || **last + 1 == search.file.end());
    for (const NumberedSample& kept : extraction.kept) {
        // These are appended, so the buffer must come in without samples and numbers.
        buffer.samples.push_back(kept.sample);
        buffer.numbers.push_back(static_cast<std::uint32_t>(kept.number));
    }
    buffer.first = buffer.numbers.empty() ? buffer.first : buffer.numbers.front();
    buffer.count = static_cast<int>(buffer.samples.size());
    buffer.lanes = search.model.qtybyte;
    buffer.previous_time = read_absolute_time(search.model, extraction.anchor.sample);
    return Msg::None;
}

} // namespace

bool index_pattern_bytes(const EventRecord& pattern, int samplewidth)
{
    return static_cast<bool>(care_bits(pattern, samplewidth));
}

bool is_extracting(const FileSearch& search)
{
    // Waveforms and backward searches get a consecutive load even while extraction is on.
    return search.state.extract_on && !search.waveform && search.state.direction == SearchDirection::Forward;
}

Msg load_searching(const FileSearch& search, SampleBuffer& buffer)
{
    const Msg result =
        is_extracting(search) ? load_extracted(search, buffer) : load_consecutive(search, buffer);
    mark_matches(search, buffer);
    return result;
}

} // namespace tracova
