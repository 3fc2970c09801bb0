#pragma once

// Where the ticks and labels above a printed waveform go.

#include "records/grid_state.h"

#include <string>
#include <vector>

namespace tracova {

/// The value is the length in 1/75 inch.
enum class TickLength { Short = 4, Middle = 7, Long = 10 };

struct PrintedTick {
    int x = 0; ///< From the first sample of the page.
    TickLength length = TickLength::Short;
    bool grid_line = false; ///< A dotted line runs from it down through the rows.
    std::string label;
    int label_x = 0;
};

struct PrintedRuler {
    std::string unit;
    std::vector<PrintedTick> ticks;
};

/// The stretch of a trace that one page shows.
struct RulerPage {
    SampleNo first_line = 0; ///< Counted from the trigger.
    int samples = 0;
    int full_page_samples = 0;
    double pixels_per_sample = 0;
    int char_width = 0;
};

/// A ruler that counts the samples of a trace of `total` ones.
PrintedRuler sample_ruler(const RulerPage& page, std::uint32_t total);

/// A ruler in the time unit that suits the page, for samples that lie `period` picoseconds apart.
PrintedRuler time_ruler(const RulerPage& page, std::int64_t period);

} // namespace tracova
