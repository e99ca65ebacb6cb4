#pragma once

namespace mt {

/// Spells of rain and dry weather, with lightning while it rains. Their lengths are drawn from `Random`.
class Weather {
public:
    /// Starts a spell. Unless `instant`, the rain's strength takes some seconds to follow.
    void SetRain(bool on, bool instant);
    /// Returns whether lightning struck.
    bool Advance(float seconds);

    bool IsRaining() const { return _raining; }
    /// 0..1.
    float RainStrength() const { return _strength; }
    /// 0..1: the flickering brightness of the last lightning.
    float Flash() const;

private:
    bool _raining = false;
    float _strength = 0;
    float _spellLeft = 0;
    float _untilLightning = 20;
    float _flash = 0;
};

}  // namespace mt
