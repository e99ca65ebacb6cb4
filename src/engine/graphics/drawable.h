#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace mt {

enum class Shadows {
    Off,
    On,
    Only,  ///< Casts its shadow and is itself unseen.
};

/// Any component that shows in the picture; `SetEnabled` hides and shows it. Drawables only hold data: all the work
/// is done when one is drawn, so they cost nothing where there is no picture.
class Drawable : public Component {
public:
    /// One for each submesh; the last one serves those that remain. Nothing is drawn for a null material.
    std::vector<MaterialPtr> materials;
    /// Transparent materials and effects never cast any.
    Shadows shadows = Shadows::On;

    void SetMaterial(MaterialPtr material) { materials = {std::move(material)}; }
    const MaterialPtr& MaterialOf(size_t submesh = 0) const;

    virtual Bounds WorldBounds() const = 0;
};

/// A drawable that shows a mesh.
class MeshDrawable : public Drawable {
public:
    MeshDrawable() = default;
    MeshDrawable(MeshPtr shape, MaterialPtr material);
    MeshDrawable(MeshPtr shape, std::vector<MaterialPtr> submeshMaterials);

    MeshPtr mesh;
    /// If set, a coarser mesh with the same materials (and bones), which stands in where it looks the same.
    MeshPtr distantMesh;
};

}  // namespace mt
