#pragma once

#include "sounds/synthesis.h"

namespace mt::assets {

/// Plays one note for about `seconds`, with its release after that. The seed makes each playing a little different.
using Instrument = Signal (*)(float hertz, float seconds, int seed);

/// The long-necked lute of sevdah: two thin steel strings, never quite in tune, struck with a plectrum.
Signal Saz(float hertz, float seconds, int seed);
/// A shepherd's wooden flute, breathy, with a vibrato that grows through the note.
Signal Frula(float hertz, float seconds, int seed);
/// An old upright piano with the soft pedal down.
Signal Piano(float hertz, float seconds, int seed);
/// A few muted strings that swell slowly.
Signal Strings(float hertz, float seconds, int seed);
Signal Bass(float hertz, float seconds, int seed);
/// A large frame drum, struck softly.
Signal Drum(float hertz, float seconds, int seed);
/// A length of steel pipe, struck somewhere far off in the works.
Signal Pipe(float hertz, float seconds, int seed);

}  // namespace mt::assets
