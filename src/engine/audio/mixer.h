#pragma once

// Sound is made of `SoundSource`s playing `SoundClip`s to a `SoundListener`. They are scene data and work the same
// with or without a device; once a frame the mixer tells the device, if one is open, what should be heard.

#include <vector>

#include "engine/base/math.h"

namespace mt {

class Mixer {
public:
    static constexpr int LoopbackSampleRate = 44100;

    /// Opens the system's sound device. When there is none it logs a warning, and the game goes on in silence.
    static void Open();
    /// Opens a device that plays to nobody and mixes only when `RenderLoopback` asks. False if it cannot.
    static bool OpenLoopback();
    /// The loopback device's next samples, x for the left ear and y for the right.
    static std::vector<Vec2> RenderLoopback(float seconds);
    /// Stops every source and lets go of the device.
    static void Close();

    /// The listener's volume, 0..1, over everything.
    static float Volume() { return _volume; }
    static void SetVolume(float volume) { _volume = Clamp01(volume); }

    /// Once a frame, after everything has moved.
    static void Step();

private:
    static inline float _volume = 1;
};

}  // namespace mt
