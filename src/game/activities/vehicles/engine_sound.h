#pragma once

#include "engine/scene/ref.h"

namespace mt {

class Node;
class SoundSource;

/// The drone of a running engine, which rises with the speed.
class EngineSound {
public:
    void Start(Node& vehicle);
    void Stop();
    void Rev(float shareOfTopSpeed);

private:
    Ref<SoundSource> _source;  ///< Made at the first start.
};

}  // namespace mt
