#pragma once

namespace tracova {

/// Waveform scales; a scale of s gives s / 20 pixels to each sample.
inline constexpr int kMinWaveScale = 8;
inline constexpr int kMaxWaveScale = 1000;
inline constexpr int kDefaultWaveScale = 100;

/// Whether a scale that came from a file can be used.
constexpr bool is_valid_wave_scale(int scale)
{
    return scale >= kMinWaveScale && scale <= kMaxWaveScale;
}

/// The display settings that are saved with a trace.
struct DisplayOptions {
    int scale = kDefaultWaveScale; ///< The scale a waveform opens with; `GridState` holds the live one.
    bool decoding = false;         ///< The state list's global switch for symbolic decoding.
};

} // namespace tracova
