/*
 * Swaps the mesh parts of a model to one shared glass material, keeping each part's own materials
 * so that they can be put back.
 */
#include "game/characters/powers/ghost_look.h"

#include "engine/graphics/drawable.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"

namespace mt {
namespace {

MaterialPtr MakeGhostMaterial() {
    MaterialPtr ghost = Copy(Mats::Get("staklo"));
    ghost->blend = Blend::Alpha;  // Also when the glass is missing and a plain grey stands in.
    ghost->baseColor = {0.45f, 0.75f, 1, 0.16f};
    ghost->emission = {0.05f, 0.18f, 0.3f};
    return ghost;
}

}  // namespace

void GhostLook::PutOn(Node& model) {
    static const MaterialPtr ghost = MakeGhostMaterial();
    for (MeshDrawable* part : model.GetAllInChildren<MeshDrawable>()) {
        _origMats.push_back({part, part->materials});
        part->SetMaterial(ghost);
    }
}

void GhostLook::TakeOff() {
    // The list is emptied before anything is restored, so a second call finds nothing to do. A
    // part whose reference has gone empty is skipped.
    for (Original& original : std::exchange(_origMats, {})) {
        if (original.part) original.part->materials = std::move(original.materials);
    }
}

}  // namespace mt
