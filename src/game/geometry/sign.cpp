#include "game/geometry/sign.h"

#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"

namespace mt {

TextMesh& Signs::Add(Node& parent, const SignPlan& plan) {
    // Text reads along its node's forward, so the node looks away from the reader.
    Node& node = parent.AddChild(plan.name, plan.position, YawRotation(plan.yaw + 180));
    return node.Add<TextMesh>(TextMeshSettings{
        .text = std::string(plan.text), .characterSize = plan.size, .color = plan.color, .bold = plan.bold});
}

}  // namespace mt
