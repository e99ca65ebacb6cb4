/*
 * Picks the material for a submesh and builds mesh drawables from one material or a list.
 */
#include "engine/graphics/drawable.h"

namespace mt {

const MaterialPtr& Drawable::MaterialOf(size_t submesh) const {
    // Static, so that the reference returned for an empty list stays valid.
    static const MaterialPtr none;
    return materials.empty() ? none : materials[std::min(submesh, materials.size() - 1)];
}

MeshDrawable::MeshDrawable(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) {
    SetMaterial(std::move(material));
}

MeshDrawable::MeshDrawable(MeshPtr shape, std::vector<MaterialPtr> submeshMaterials) : mesh(std::move(shape)) {
    materials = std::move(submeshMaterials);
}

}  // namespace mt
