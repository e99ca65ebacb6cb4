/*
 * Runs three timers on the seconds given to `Advance`: the current spell, the wait for lightning
 * and the fading flash. A spell that runs out flips the rain through `SetRain`, which draws the
 * next length.
 */
#include "game/world/atmosphere/weather.h"

#include "engine/base/random.h"

namespace mt {
namespace {
constexpr float ShortestSpell = 90, LongestSpell = 200;
constexpr float ShortestLightningGap = 12, LongestLightningGap = 35;
constexpr float EasingSeconds = 6;
constexpr float FlashFadeRate = 3.5f;
}  // namespace

void Weather::SetRain(bool on, bool instant) {
    _raining = on;
    if (instant) _strength = on ? 1 : 0;
    _spellLeft = Random::Range(ShortestSpell, LongestSpell);
}

bool Weather::Advance(float seconds) {
    _spellLeft -= seconds;
    if (_spellLeft <= 0) SetRain(!_raining, false);
    _strength = MoveTowards(_strength, _raining ? 1 : 0, seconds / EasingSeconds);

    // The wait stands still in dry weather and resumes with the next rain.
    if (_raining) _untilLightning -= seconds;
    const bool struck = _untilLightning <= 0;
    if (struck) {
        _untilLightning = Random::Range(ShortestLightningGap, LongestLightningGap);
        _flash = 1;
    }
    _flash = MoveTowards(_flash, 0, FlashFadeRate * seconds);
    return struck;
}

float Weather::Flash() const {
    // The sine flickers as `_flash` falls from 1 to 0, which takes about 0.29 s.
    return _flash * (0.6f + 0.4f * std::sin(40 * _flash));
}

}  // namespace mt
