#pragma once

#include <string_view>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/component.h"

namespace mt {

/// Keeps its node's forward pointing away from the main camera, so that text on it reads from everywhere.
class Billboard : public Component {
public:
    /// A child of `parent` with a text that faces the camera: a name, a speech bubble, a price.
    static TextMesh& AddLabel(Node& parent, std::string_view name, Vec3 position, TextMeshSettings text);
    /// The text of a name over somebody's head, in the size that every such name has.
    static TextMeshSettings NameText(std::string_view name, Color color);

private:
    void LateUpdate() override;
};

}  // namespace mt
