#pragma once

// Music is written as text. A note is its pitch and its length in beats, "F#4:1.5"; "G3+Bb3+D4:4" is a chord and "-:2"
// a rest. A "|" marks a bar for the reader and means nothing else.

#include <span>
#include <string_view>

#include "sounds/instruments.h"

namespace mt::assets {

/// What one player plays.
struct Line {
    Instrument instrument;
    float gain;
    float pan = 0;      ///< -1 left to 1 right. The notes of a chord spread out from it.
    float sustain = 0;  ///< Beats that each note rings on under the next ones.
    std::string_view notes;
    int times = 1;
};

/// The lines together, in stereo, with the small unevenness of living players. Throws on a note it cannot read.
Recording Perform(std::span<const Line> lines, float beatsPerMinute);

}  // namespace mt::assets
