#pragma once

#include <span>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "game/world/generation/scatter.h"

namespace mt {

struct TreeModel {
    MeshPtr near;
    MeshPtr far;  ///< A four-sided trunk and at most one crown.
    std::vector<MaterialPtr> materials;
};

/// Made on first use and shared from then on. Main thread only.
const TreeModel& ModelOf(TreeSpecies species);

/// A whole wood as one mesh of a few triangles a tree, coloured by vertex, for where a tree is some pixels high.
/// Relative to `origin`; null without trees. Safe on any thread.
MeshPtr WoodSilhouette(std::span<const ScatteredTree> trees, Vec3 origin);
const MaterialPtr& SilhouetteMaterial();

}  // namespace mt
