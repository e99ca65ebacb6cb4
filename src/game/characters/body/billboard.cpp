#include "game/characters/body/billboard.h"

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace mt {

TextMesh& Billboard::AddLabel(Node& parent, std::string_view name, Vec3 position, TextMeshSettings text) {
    Node& label = parent.AddChild(name, position);
    label.Add<Billboard>();
    return label.Add<TextMesh>(std::move(text));
}

void Billboard::LateUpdate() {
    if (const Camera* camera = Camera::Main()) Owner().SetRotation(LookRotation(Position() - camera->Position()));
}

}  // namespace mt
