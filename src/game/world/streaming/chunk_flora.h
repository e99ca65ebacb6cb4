#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/world/generation/scatter.h"

namespace mt {

class InstancedRenderer;
class MeshRenderer;
class Node;
struct ChunkData;

/// Draws one chunk's trees and rocks, which have no nodes of their own.
class ChunkFlora {
public:
    enum class Trees {
        Fine,        ///< Instances that show their near mesh when they are close.
        Coarse,      ///< Instances of the far mesh.
        Silhouette,  ///< One mesh for the whole wood.
    };

    struct Look {
        Trees trees = Trees::Silhouette;
        bool rocks = false;
        bool shadows = false;

        bool operator==(const Look&) const = default;
    };

    void Plant(Node& chunk, const ChunkData& data);
    void Show(Look look);

private:
    struct Stand {
        TreeSpecies species;
        Ref<InstancedRenderer> renderer;
    };

    void PlantTrees(Node& node, const Scatter& scatter, TreeSpecies species);
    void PlantRocks(Node& node, const Scatter& scatter, int shape);
    void Apply() const;

    Look _look;
    std::vector<Stand> _stands;
    std::vector<Ref<InstancedRenderer>> _rocks;
    Ref<MeshRenderer> _silhouette;
};

}  // namespace mt
