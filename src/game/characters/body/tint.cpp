/*
 * Recolours a model by walking through its drawables and matching material names; a name with both
 * words counts as cloth.
 */
#include "game/characters/body/tint.h"

#include "engine/base/text.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

Color TintOf(const Material& material, Color cloth, Color hair) {
    if (Text::Contains(material.name, "CLOTH")) return cloth;
    return Text::Contains(material.name, "HAIR") ? hair : Colors::White;
}

}  // namespace

void TintModel(Node* model, Color cloth, Color hair) {
    if (!model) return;
    for (Drawable* drawable : model->GetAllInChildren<Drawable>()) {
        for (MaterialPtr& material : drawable->materials) {
            const Color tint = material ? TintOf(*material, cloth, hair) : Colors::White;
            if (tint == Colors::White) continue;
            // Materials are shared between models, so the slot gets its own copy before the colour
            // changes; otherwise everyone with that material would change too.
            material = Copy(material);
            material->baseColor = tint;
        }
    }
}

}  // namespace mt
