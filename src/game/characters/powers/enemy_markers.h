#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace mt {

class TextMesh;

/// The mind power's glowing signs, which show every living enemy's health and state.
class EnemyMarkers {
public:
    void Update();
    void Clear() { KeepFirst(0); }

private:
    void KeepFirst(size_t count);

    std::vector<Ref<TextMesh>> _signs;
};

}  // namespace mt
