#pragma once

#include <cstdint>

namespace mt {

/// The frame's time, in seconds. Game time is scaled: it slows with the time scale and stands still at 0, while
/// updates, the interface and sound go on. Real time is unscaled. Both hold still within a frame, never reset in a
/// game, and follow the stepped clock when the application runs on one.
class Clock {
public:
    /// Game time since the last frame; inside a fixed update, the fixed step.
    static float Delta() { return _delta; }
    static float RealDelta() { return _realDelta; }
    static float Time() { return static_cast<float>(_time); }
    static float RealTime() { return static_cast<float>(_realTime); }
    /// For deadlines in a process that may run for weeks, where a float no longer tells frames apart.
    static double PreciseTime() { return _time; }
    static double PreciseRealTime() { return _realTime; }
    static int64_t Frame() { return _frame; }

    /// Takes effect from the next frame.
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);

    static constexpr float DefaultFixedStep = 0.02f;
    static float FixedStep() { return _fixedStep; }
    static void SetFixedStep(float seconds);
    /// How far game time has run past the last fixed step, as 0..1 of a step.
    static float FixedStepFraction();

    /// Begins a frame. After a long stall, game time skips what it cannot catch up on.
    static void Advance(double realSeconds);
    /// `while (Clock::NextFixedStep())` runs once for each fixed step that is due in this frame.
    static bool NextFixedStep();
    /// Game time starts again from 0, as in a new process, while real time and frames run on. Only for a process that
    /// starts over between frames, as tests do.
    static void RestartGameTime();

private:
    static inline float _delta = 0;
    static inline float _frameDelta = 0;
    static inline float _realDelta = 0;
    static inline double _time = 0;
    static inline double _realTime = 0;
    static inline double _unstepped = 0;  ///< Game time that no fixed step has covered yet.
    static inline int64_t _frame = 0;
    static inline float _timeScale = 1;
    static inline float _fixedStep = DefaultFixedStep;
};

}  // namespace mt
