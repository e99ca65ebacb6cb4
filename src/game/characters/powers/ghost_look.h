#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/ref.h"

namespace mt {

class MeshDrawable;
class Node;

/// Turns a model to glass and back. Glass casts no shadow, so the model's own shadow settings are left alone: a body
/// that first person hides stays hidden.
class GhostLook {
public:
    void PutOn(Node& model);
    void TakeOff();

private:
    struct Original {
        Ref<MeshDrawable> part;
        std::vector<MaterialPtr> materials;
    };

    std::vector<Original> _origMats;
};

}  // namespace mt
