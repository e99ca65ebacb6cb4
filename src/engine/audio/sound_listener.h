#pragma once

#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

/// The ears: placed sounds are heard from this node, usually the camera's. Of several, the one enabled last listens;
/// with none, placed sounds are silent.
class SoundListener : public Component {
public:
    static inline Registry<SoundListener> All;

private:
    void OnEnable() override { All.Add(*this); }
    void OnDisable() override { All.Remove(*this); }
};

}  // namespace mt
