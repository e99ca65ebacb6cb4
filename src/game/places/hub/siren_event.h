#pragma once

#include "engine/scene/component.h"

namespace mt {

/// The story's siren. From the end of the first quest until the signal is shut off, it sounds every few minutes and
/// gives away a player who stands under the open sky.
class SirenEvent : public Component {
public:
    static inline bool Active = false;

    /// Whether there is a roof over someone who stands there.
    static bool IsSheltered(Vec3 feet);

private:
    void Update() override;
    void OnDisable() override { Active = false; }

    void Wait();
    void Sound();

    float _untilNext = 240;
    float _secondsLeft = 0;  ///< Above 0 while it sounds.
};

}  // namespace mt
