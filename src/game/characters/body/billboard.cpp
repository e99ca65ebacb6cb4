#include "game/characters/body/billboard.h"

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// Nearer than this, a label shrinks with the distance, so that it never grows beyond the size it has here and stays
/// whole and readable even beside the camera.
constexpr float NearestFullSize = 5;

}  // namespace

TextMesh& Billboard::AddLabel(Node& parent, std::string_view name, Vec3 position, TextMeshSettings text) {
    Node& label = parent.AddChild(name, position);
    label.Add<Billboard>();
    return label.Add<TextMesh>(std::move(text));
}

TextMeshSettings Billboard::NameText(std::string_view name, Color color) {
    return {.text = std::string(name), .characterSize = 0.05f, .fontSize = 48, .color = color};
}

void Billboard::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Owner().SetRotation(LookRotation(Position() - camera->Position()));
    Owner().SetLocalScale(Vec3{std::min(1.0f, Distance(Position(), camera->Position()) / NearestFullSize)});
}

}  // namespace mt
